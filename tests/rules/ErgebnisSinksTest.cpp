/*
 * Checks the sinks that rule findings and log lines end up in. A small helper sends findings
 * through the IErgebnis interface, first straight into an ErgebnisFacade that stores and counts
 * them, then through a PamoErgebnisImpl, which drops one key and hands the rest to the sink behind
 * it. The logger tests write one line per level to a PamoLoggerImpl, once with no delegate, where
 * it writes to a stream, and once with a mock delegate, where the stream must stay empty. Each
 * test builds its own sinks, so no findings carry over.
 */
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/meta/ErgebnisFacade.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/PamoErgebnisImpl.h"
#include "rules/meta/PamoLoggerImpl.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "tests/rules/MockLogger.h"

namespace sarvekrules_42_0 {
namespace {

using ::testing::Ref;
using ::testing::Return;

// One shared empty set stands in for all three field-set arguments, since most tests here don't
// look at them.
const IErgebnis::FeldMenge KEINE;

// The text is derived from the key, so "feldLeer" is stored with "Text feldLeer". The flag picks
// the rule or the formal entry point, which also fixes the category.
void melde(IErgebnis& ergebnis, const std::string& key, const IIdentifier* feld, unsigned int art,
           bool regel = false) {
    if (regel) {
        ergebnis.addRegelErgebnis("Regel", key, feld, "Text " + key, art, KEINE, KEINE, KEINE);
    } else {
        ergebnis.addFormalesErgebnis("formalePruefung", key, feld, "Text " + key, art, KEINE, KEINE, KEINE);
    }
}

// Three findings have art 1 and one has art 0, with a rule finding placed between formal ones so
// that order and kind are both visible in the stored list.
TEST(ErgebnisFacadeTest, HaeltDieBefundeInReihenfolgeUndZaehltNachArt) {
    ErgebnisFacade facade;
    const RtExternalIdentifier feld("/V/F", {2, 3}, 1);
    melde(facade, "feldLeer", &feld, 1);
    melde(facade, "R1", &feld, 1, true);
    melde(facade, "wertZuLang", nullptr, 0);
    melde(facade, "feldUnbekannt", &feld, 1);

    // The text argument doesn't filter: an empty string, a key that occurs once and an unrelated
    // word all give the counts 3, 1 and 0 of the whole list.
    for (const std::string text : {"", "feldLeer", "beliebig"}) {
        EXPECT_EQ(facade.getAnzahlFuer(text, 1), 3u) << text;
        EXPECT_EQ(facade.getAnzahlFuer(text, 0), 1u) << text;
        EXPECT_EQ(facade.getAnzahlFuer(text, 2), 0u) << text;
    }
    EXPECT_EQ(facade.getAnzahl(1), 3u);
    EXPECT_EQ(facade.getAnzahl(0), 1u);
    EXPECT_EQ(facade.getAnzahl(2), 0u);

    const std::vector<PruefErgebnis> ergebnisse = facade.getErgebnisse();
    ASSERT_EQ(ergebnisse.size(), 4u);
    EXPECT_EQ(ergebnisse[0].fehlerKey, "feldLeer");
    // 0 marks a formal finding; the rule finding that follows carries 1.
    EXPECT_EQ(ergebnisse[0].regelErgebnis, 0);
    EXPECT_EQ(ergebnisse[0].kategorie, "formalePruefung");
    EXPECT_EQ(ergebnisse[0].text, "Text feldLeer");
    // The finding was reported with an RtExternalIdentifier but compares equal to an
    // RtInternalIdentifier built from the same name, indices and art.
    EXPECT_EQ(ergebnisse[0].feld, RtInternalIdentifier("/V/F", {2, 3}, 1));
    EXPECT_EQ(ergebnisse[0].art, 1u);
    EXPECT_EQ(ergebnisse[1].regelErgebnis, 1);
    EXPECT_EQ(ergebnisse[1].kategorie, "Regel");
    // A finding without a field names none.
    EXPECT_EQ(ergebnisse[2].feld, RtInternalIdentifier("", {}, -2));
    EXPECT_EQ(ergebnisse[3].fehlerKey, "feldUnbekannt");
}

class MockErgebnis : public IErgebnis {
public:
    MOCK_METHOD(void, addRegelErgebnis,
                (const std::string&, const std::string&, const IIdentifier*, const std::string&, unsigned int,
                 const FeldMenge&, const FeldMenge&, const FeldMenge&),
                (override));
    MOCK_METHOD(void, addFormalesErgebnis,
                (const std::string&, const std::string&, const IIdentifier*, const std::string&, unsigned int,
                 const FeldMenge&, const FeldMenge&, const FeldMenge&),
                (override));
    MOCK_METHOD(unsigned int, getAnzahl, (unsigned int), (override));
};

// The dropped key is recognised on the formal and on the rule path alike, so of three reports one
// reaches the facade, and the count asked through the wrapper is 1 as well.
TEST(PamoErgebnisImplTest, LaesstTestIdNummernFallenUndReichtAllesAndereWeiter) {
    ErgebnisFacade facade;
    PamoErgebnisImpl pamo(&facade);
    const RtExternalIdentifier feld("F", {1}, -2);
    melde(pamo, "testIDNummer", &feld, 1);
    melde(pamo, "testIDNummer", &feld, 1, true);
    melde(pamo, "feldLeer", &feld, 1);
    ASSERT_EQ(facade.getErgebnisse().size(), 1u);
    EXPECT_EQ(facade.getErgebnisse()[0].fehlerKey, "feldLeer");
    EXPECT_EQ(pamo.getAnzahl(1), 1u);

    MockErgebnis ziel;
    PamoErgebnisImpl weiter(&ziel);
    // This set and weitere2 have equal contents on purpose: only their addresses tell them apart,
    // so swapped arguments would be noticed.
    const IErgebnis::FeldMenge betroffen{&feld};
    const IErgebnis::FeldMenge weitere1;
    const IErgebnis::FeldMenge weitere2{&feld};
    // Ref compares addresses, not contents. The wrapper has to pass on the very sets it was given;
    // an equal copy would fail the expectation.
    EXPECT_CALL(ziel,
                addRegelErgebnis("K", "R1", &feld, "T", 7u, Ref(betroffen), Ref(weitere1), Ref(weitere2)));
    EXPECT_CALL(ziel, addFormalesErgebnis("K", "feldLeer", &feld, "T", 1u, Ref(betroffen), Ref(weitere1),
                                          Ref(weitere2)));
    EXPECT_CALL(ziel, getAnzahl(4u)).WillOnce(Return(9u));
    weiter.addRegelErgebnis("K", "R1", &feld, "T", 7u, betroffen, weitere1, weitere2);
    weiter.addFormalesErgebnis("K", "feldLeer", &feld, "T", 1u, betroffen, weitere1, weitere2);
    EXPECT_EQ(weiter.getAnzahl(4u), 9u);

    // A wrapper needs a target, so a null one is refused in the constructor.
    EXPECT_THROW(PamoErgebnisImpl(nullptr), std::invalid_argument);
}

// The message letters are the initials of the levels, so the output shows which call produced
// which line.
void schreibeAlle(ILogger& logger) {
    logger.debug("d");
    logger.info("i");
    logger.trace("t");
    logger.warn("w");
    logger.error("e");
    logger.fatal("f");
}

// The flags come in the same order as the calls in schreibeAlle: debug, info, trace, warn, error,
// fatal.
std::vector<bool> stufen(const ILogger& logger) {
    return {logger.isDebugEnabled(), logger.isInfoEnabled(),  logger.isTraceEnabled(),
            logger.isWarnEnabled(),  logger.isErrorEnabled(), logger.isFatalEnabled()};
}

// With no delegate, debug, info and trace leave no output and report themselves as disabled. The
// other three are written as level name, two colons, message and newline.
TEST(PamoLoggerImplTest, OhneDelegateNurWarnungenUndFehlerMitPraefix) {
    std::ostringstream ausgabe;
    PamoLoggerImpl logger(nullptr, ausgabe);
    schreibeAlle(logger);
    EXPECT_EQ(ausgabe.str(), "WARN::w\nERROR::e\nFATAL::f\n");
    EXPECT_EQ(stufen(logger), (std::vector<bool>{false, false, false, true, true, true}));

    // Standard error unless a stream is handed in.
    std::ostringstream fehlerStrom;
    // The old buffer is kept and put back before the local stream is destroyed, because std::cerr
    // would otherwise go on pointing at a dead buffer.
    std::streambuf* vorher = std::cerr.rdbuf(fehlerStrom.rdbuf());
    PamoLoggerImpl(nullptr).warn("Achtung");
    std::cerr.rdbuf(vorher);
    EXPECT_EQ(fehlerStrom.str(), "WARN::Achtung\n");
}

TEST(PamoLoggerImplTest, MitDelegateAllesWeiterUndDieStufenVomAnfang) {
    MockLogger delegate;
    // WillOnce allows a single query per level, so a second one would fail the test. The
    // expectations stand before the constructor, and the alternating values reveal neighbouring
    // levels that are mixed up.
    EXPECT_CALL(delegate, isDebugEnabled()).WillOnce(Return(true));
    EXPECT_CALL(delegate, isInfoEnabled()).WillOnce(Return(false));
    EXPECT_CALL(delegate, isTraceEnabled()).WillOnce(Return(true));
    EXPECT_CALL(delegate, isWarnEnabled()).WillOnce(Return(false));
    EXPECT_CALL(delegate, isErrorEnabled()).WillOnce(Return(true));
    EXPECT_CALL(delegate, isFatalEnabled()).WillOnce(Return(false));
    std::ostringstream ausgabe;
    PamoLoggerImpl logger(&delegate, ausgabe);

    // Every line goes on, whatever the levels say; they are not asked again.
    EXPECT_CALL(delegate, debug("d"));
    EXPECT_CALL(delegate, info("i"));
    EXPECT_CALL(delegate, trace("t"));
    EXPECT_CALL(delegate, warn("w"));
    EXPECT_CALL(delegate, error("e"));
    EXPECT_CALL(delegate, fatal("f"));
    schreibeAlle(logger);
    // The answers given at the start come back here, even though the mock would not accept another
    // query.
    EXPECT_EQ(stufen(logger), (std::vector<bool>{true, false, true, false, true, false}));
    EXPECT_EQ(ausgabe.str(), "");
}

}  // namespace
}  // namespace sarvekrules_42_0

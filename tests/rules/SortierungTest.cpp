/*
 * Tests sorting through getWertParams("SortedData", ...), which checks the data formally, arranges
 * them as a tree of group occurrences, orders these by the configured fields and returns data with
 * new indices. datenAus and eintraegeVon translate between readable tuples and IDaten, so that
 * results can be compared as lists. SortierDatenart supplies a small data type and wraps the call.
 * Ownership depends on the outcome: a sorted result is a block of its own, whereas data returned
 * unsorted are the very pointer passed in. The later tests call baueDatenBaum directly to reach
 * its refusals and the tree itself.
 */
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "rules/check/DatenBaum.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/interfaces/ILogger.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/WertParamsDienste.h"
#include "tests/rules/FehlerText.h"
#include "tests/support/KleineDatenartSaetze.h"

using namespace sarvekrules_42_0;

namespace {

using Eintrag = std::tuple<std::string, std::vector<int>, std::string>;
using Eintraege = std::vector<Eintrag>;

// Builds the data block for a list of tuples, with one art for the whole block.
std::unique_ptr<DatenImpl> datenAus(const Eintraege& eintraege, int art = -2) {
    auto daten = std::make_unique<DatenImpl>();
    for (const auto& [name, indizes, wert] : eintraege) {
        // The identifier ends with the loop pass, so its address is valid for the setWert call and
        // no longer.
        const RtExternalIdentifier id(name, indizes, art);
        daten->setWert(&id, wert);
    }
    return daten;
}

// Every entry, ordered by name and indices; every art must be -2.
Eintraege eintraegeVon(const IDaten& daten) {
    Eintraege ergebnis;
    // createIterator returns a raw pointer that the caller has to delete, which the unique_ptr
    // does.
    const std::unique_ptr<IDatenIterator> it(daten.createIterator());
    for (; it->isValid(); it->next()) {
        // The art is checked here because the tuple has no place for it and a deviation would
        // otherwise go unnoticed.
        EXPECT_EQ(it->getIdentifier()->getArt(), -2);
        ergebnis.emplace_back(it->getIdentifier()->getName(), it->getIdentifier()->getIndexListe(),
                              it->getWert());
    }
    return ergebnis;
}

// Tuples sort by name bytes, then indices, then value. Expected lists are written in reading order
// with "/A/G/X" ahead of "/A/G/H/Y", but "H" is less than "X", so they need this step before they
// can equal the output of eintraegeVon.
Eintraege geordnet(Eintraege eintraege) {
    std::sort(eintraege.begin(), eintraege.end());
    return eintraege;
}

// An entry with a null name ends the list, and the tables of groups below end the same way.
const SortFeldDeskriptor NACH_X_AUF[] = {{"X", SORT_AUFSTEIGEND}, {nullptr, {}}};
const SortFeldDeskriptor NACH_X_AB[] = {{"X", SortOrder{3}}, {nullptr, {}}};
const SortFeldDeskriptor NACH_Y[] = {{"Y", SORT_AUFSTEIGEND}, {nullptr, {}}};
const SortInfoDeskriptor AUFSTEIGEND[] = {{"/A/G", NACH_X_AUF}, {"/A/G/H", NACH_Y}, {nullptr, nullptr}};
// Differs from AUFSTEIGEND in the order of X alone; the nested group stays ascending by Y, so the
// cases show that each level follows its own setting.
const SortInfoDeskriptor ABSTEIGEND[] = {{"/A/G", NACH_X_AB}, {"/A/G/H", NACH_Y}, {nullptr, nullptr}};

// Form /A holds the field T of five lines, the group /A/G sorted by its X
// with a further field Z and the nested group /A/G/H sorted by Y, and the
// group /A/K without sort fields.
class SortierDatenart {
public:
    explicit SortierDatenart(const SortInfoDeskriptor* sortInfo) {
        // Has to be set before the constructor call below receives the address of satz.
        satz.sortInfo = sortInfo;
        // These two pointer lists live until the constructor returns, whereas the tables they
        // point to are members and last as long as the object.
        const FeldDeskriptor* const feldGruppen[] = {felder, nullptr};
        const RegelDeskriptor* const regelGruppen[] = {regeln, nullptr};
        datenart = std::make_unique<MetaDatenartVZApp>(&satz, feldGruppen, regelGruppen, container, nullptr);
        datenart->setWertParamsDienste(&wertParamsDienste());
        datenart->getMetaDataValidierung()->setErlaubteZeichen(testsupport::druckbaresAscii());
    }

    // The parameter types matter: boost::any keeps the exact static type, so the data must go in
    // as const IDaten* and the sink as IErgebnis*, not as a derived or non-const pointer.
    boost::any sortiere(const IDaten* daten, IErgebnis* ergebnis) const {
        return datenart->getWertParams("SortedData", {boost::any(daten), boost::any(ergebnis)});
    }

    DatenartDeskriptor satz = testsupport::kleinerDatenartSatz();
    // The empty last entry ends the table. A new container goes before it, and the array size has
    // to grow with it.
    const ContainerDeskriptor container[5] = {{"/A", 2, nullptr, -1, ""},
                                              {"/A/G", 9, nullptr, -1, nullptr},
                                              {"/A/G/H", 9, nullptr, -1, nullptr},
                                              {"/A/K", 9, nullptr, -1, nullptr},
                                              {}};
    const FeldDeskriptor felder[6] = {
        testsupport::zahlFeld(1, "T", "/A/T", 5), testsupport::zahlFeld(2, "X", "/A/G/X"),
        testsupport::zahlFeld(3, "Z", "/A/G/Z"),  testsupport::zahlFeld(4, "Y", "/A/G/H/Y"),
        testsupport::zahlFeld(5, "W", "/A/K/W"),  testsupport::FELD_ENDE};
    const RegelDeskriptor regeln[1] = {testsupport::REGEL_ENDE};
    // Declared last and therefore destroyed first, while the descriptors it was given still exist.
    std::unique_ptr<MetaDatenartVZApp> datenart;
};

// X of 5, 3 and none, each occurrence with a Z and the first two with
// nested occurrences; /A/K with gaps; T on line 3.
const Eintraege EINGABE{{"/A/G/X", {1, 1, 1}, "5"},
                        {"/A/G/X", {1, 2, 1}, "3"},
                        {"/A/G/Z", {1, 1, 1}, "51"},
                        {"/A/G/Z", {1, 2, 1}, "31"},
                        {"/A/G/Z", {1, 3, 1}, "7"},
                        {"/A/G/H/Y", {1, 1, 1, 1}, "9"},
                        {"/A/G/H/Y", {1, 1, 2, 1}, "8"},
                        {"/A/G/H/Y", {1, 2, 1, 1}, "30"},
                        {"/A/K/W", {1, 3, 1}, "1"},
                        {"/A/K/W", {1, 5, 1}, "2"},
                        {"/A/T", {1, 3}, "4"}};

TEST(Sortierung, OrdnetNummeriertNeuUndNimmtVerschachteltesMit) {
    // Descending is not the ascending order reversed: the occurrence without X stays last. The
    // third case has X 3, 3 and 1 at occurrences 2, 4 and 7. Occurrence 7 becomes 1, and the two
    // equal ones keep their input order as 2 and 3, which their Z values 1 and 2 make visible.
    const struct {
        const char* fall;
        const SortInfoDeskriptor* sortInfo;
        Eintraege eingabe;
        Eintraege ergebnis;
    } faelle[] = {
        {"aufsteigend, ohne Wert zuletzt",
         AUFSTEIGEND,
         EINGABE,
         {{"/A/G/X", {1, 1, 1}, "3"},
          {"/A/G/X", {1, 2, 1}, "5"},
          {"/A/G/Z", {1, 1, 1}, "31"},
          {"/A/G/Z", {1, 2, 1}, "51"},
          {"/A/G/Z", {1, 3, 1}, "7"},
          {"/A/G/H/Y", {1, 1, 1, 1}, "30"},
          {"/A/G/H/Y", {1, 2, 1, 1}, "8"},
          {"/A/G/H/Y", {1, 2, 2, 1}, "9"},
          {"/A/K/W", {1, 3, 1}, "1"},
          {"/A/K/W", {1, 5, 1}, "2"},
          {"/A/T", {1, 1}, "4"}}},
        {"absteigend, ohne Wert weiter zuletzt",
         ABSTEIGEND,
         EINGABE,
         {{"/A/G/X", {1, 1, 1}, "5"},
          {"/A/G/X", {1, 2, 1}, "3"},
          {"/A/G/Z", {1, 1, 1}, "51"},
          {"/A/G/Z", {1, 2, 1}, "31"},
          {"/A/G/Z", {1, 3, 1}, "7"},
          {"/A/G/H/Y", {1, 1, 1, 1}, "8"},
          {"/A/G/H/Y", {1, 1, 2, 1}, "9"},
          {"/A/G/H/Y", {1, 2, 1, 1}, "30"},
          {"/A/K/W", {1, 3, 1}, "1"},
          {"/A/K/W", {1, 5, 1}, "2"},
          {"/A/T", {1, 1}, "4"}}},
        {"Gleiche in Eingabefolge, Luecken geschlossen",
         AUFSTEIGEND,
         {{"/A/G/X", {1, 2, 1}, "3"},
          {"/A/G/X", {1, 4, 1}, "3"},
          {"/A/G/X", {1, 7, 1}, "1"},
          {"/A/G/Z", {1, 2, 1}, "1"},
          {"/A/G/Z", {1, 4, 1}, "2"}},
         {{"/A/G/X", {1, 1, 1}, "1"},
          {"/A/G/X", {1, 2, 1}, "3"},
          {"/A/G/X", {1, 3, 1}, "3"},
          {"/A/G/Z", {1, 2, 1}, "1"},
          {"/A/G/Z", {1, 3, 1}, "2"}}},
    };
    for (const auto& fall : faelle) {
        const SortierDatenart datenart(fall.sortInfo);
        ErgebnisFacade ergebnis;
        auto eingabe = datenAus(fall.eingabe);
        // The test gives up the input before the call and owns whatever comes back, so there is
        // one owner afterwards. The cast throws boost::bad_any_cast if the result holds another
        // type.
        const std::unique_ptr<const IDaten> sortiert(
            boost::any_cast<const IDaten*>(datenart.sortiere(eingabe.release(), &ergebnis)));
        // A finding would mean that the data came back unsorted, so this helps to explain a failed
        // comparison below.
        EXPECT_TRUE(ergebnis.getErgebnisse().empty()) << fall.fall;
        EXPECT_EQ(eintraegeVon(*sortiert), geordnet(fall.ergebnis)) << fall.fall;
    }
}

// Three ways to get the input back. Without sort information the "x" is not even checked and gives
// no finding; with it, the same "x" in a number field gives one. In the third case the data are
// formally fine, but the sink already holds an entry, which is enough to prevent sorting.
TEST(Sortierung, UnsortiertZurueck) {
    const SortierDatenart ohneSortierung(testsupport::KEINE_SORTIERUNG);
    const SortierDatenart sortierend(AUFSTEIGEND);
    const struct {
        const char* fall;
        // A reference, since the datenart cannot be copied into the row; both objects are declared
        // above and outlive the array.
        const SortierDatenart& datenart;
        Eintraege eingabe;
        bool vorbelegt;
        std::size_t befunde;
    } faelle[] = {
        {"ohne SortInfo ungeprueft", ohneSortierung, {{"/A/G/X", {1, 1, 1}, "x"}}, false, 0},
        {"formaler Befund", sortierend, {{"/A/G/X", {1, 1, 1}, "x"}, {"/A/G/X", {1, 2, 1}, "1"}}, false, 1},
        {"Senke mit frueherem Eintrag",
         sortierend,
         {{"/A/G/X", {1, 2, 1}, "3"}, {"/A/G/X", {1, 1, 1}, "4"}},
         true,
         1},
    };
    for (const auto& fall : faelle) {
        ErgebnisFacade ergebnis;
        if (fall.vorbelegt) {
            ergebnis.addFormalesErgebnis("frueher", "k", nullptr, "t", 0, {}, {}, {});
        }
        // Ownership stays here, unlike in the sorting test: the call returns this same pointer,
        // and a second owner would delete it twice.
        const std::unique_ptr<const IDaten> eingabe(datenAus(fall.eingabe));
        EXPECT_EQ(boost::any_cast<const IDaten*>(fall.datenart.sortiere(eingabe.get(), &ergebnis)),
                  eingabe.get())
            << fall.fall;
        // In the second and third case sorting would change the order, so unchanged entries show
        // that nothing was moved.
        EXPECT_EQ(eintraegeVon(*eingabe), geordnet(fall.eingabe)) << fall.fall;
        // The count includes the entry added beforehand, so the third case expects 1 although
        // sorting added none.
        EXPECT_EQ(ergebnis.getErgebnisse().size(), fall.befunde) << fall.fall;
    }
}

TEST(Sortierung, Parameter) {
    const SortierDatenart datenart(AUFSTEIGEND);
    const std::unique_ptr<const IDaten> daten(datenAus({}));
    ErgebnisFacade ergebnis;
    // The casts fix the type stored in the any. Passing &ergebnis without one would store an
    // ErgebnisFacade*, which is a different type to boost::any.
    const boost::any d(static_cast<const IDaten*>(daten.get()));
    const boost::any e(static_cast<IErgebnis*>(&ergebnis));
    const std::string zuWenige =
        "To sort data, at least 2 parameters have to be specified (IDaten *, IErgebnis *). Additionally an "
        "optional Logger can be specified.";
    const std::string ersterText = "The first parameter for sorting must be the data to sort (IDaten*).";
    const std::string zweiterText =
        "The second parameter for sorting must be an IErgebnis* taking possible errors.";
    const std::string dritterText = "The third parameter for sorting must be a logger (ILogger*).";
    // A null pointer of the right type gives the same message as a wrong type for data and sink.
    // For the logger the type counts: a null ILogger* is refused here, while a null const ILogger*
    // is accepted below.
    const struct {
        const char* fall;
        std::vector<boost::any> params;
        std::string meldung;
    } faelle[] = {
        {"keiner", {}, zuWenige},
        {"einer", {d}, zuWenige},
        {"Daten als IDaten*", {boost::any(static_cast<IDaten*>(nullptr)), e}, ersterText},
        {"Daten null", {boost::any(static_cast<const IDaten*>(nullptr)), e}, ersterText},
        {"Senke als Text", {d, boost::any(std::string("x"))}, zweiterText},
        {"Senke null", {d, boost::any(static_cast<IErgebnis*>(nullptr))}, zweiterText},
        {"Logger nicht const", {d, e, boost::any(static_cast<ILogger*>(nullptr))}, dritterText},
    };
    for (const auto& fall : faelle) {
        // Calls getWertParams directly, because sortiere passes exactly two parameters and could
        // not produce these lists.
        EXPECT_EQ(fehlerText([&] { datenart.datenart->getWertParams("SortedData", fall.params); }),
                  fall.meldung)
            << fall.fall;
    }
    // A null logger is allowed; empty data are sorted into a new block.
    const std::unique_ptr<const IDaten> leer(boost::any_cast<const IDaten*>(datenart.datenart->getWertParams(
        "SortedData", {boost::any(static_cast<const IDaten*>(datenAus({}).release())), e,
                       boost::any(static_cast<const ILogger*>(nullptr))})));
    EXPECT_TRUE(eintraegeVon(*leer).empty());
}

// The refusals guard against silent loss. T at {1, 1} and {1, 2} lies twice in form occurrence 1,
// and since lines are renumbered to 1, one value would replace the other. "/A" with {1, 2, 3}
// leaves two indices without the last, but the path has a single step to hold them.
TEST(Sortierung, BaumVerweigertWasErVerlierenWuerde) {
    const SortierDatenart datenart(AUFSTEIGEND);
    const std::string anfang = "Die Daten koennen nicht sortiert werden: '";
    const struct {
        const char* fall;
        Eintraege eingabe;
        int art;
        std::string meldung;
    } faelle[] = {
        {"USB-Index",
         {{"/A/T", {1, 1}, "4"}},
         1,
         anfang + "/A/T' hat einen USB-Index; sortiert werden nur Daten ohne USB-Index."},
        {"ein Indexwert", {{"/A/T", {1}, "4"}}, -2, anfang + "/A/T' hat weniger als zwei Indexwerte."},
        {"kein Indexwert", {{"/A/G", {}, "g"}}, -2, anfang + "/A/G' hat weniger als zwei Indexwerte."},
        {"zu wenige Pfadschritte",
         {{"/A", {1, 2, 3}, "a"}},
         -2,
         anfang + "/A' hat weniger Pfadschritte als Indexwerte ohne den letzten."},
        {"zweite Zeile",
         {{"/A/T", {1, 1}, "4"}, {"/A/T", {1, 2}, "5"}},
         -2,
         anfang + "/A/T' hat in einem Gruppenvorkommen mehr als eine Zeile."},
        {"unbekannt", {{"/A/Q", {1, 1}, "4"}}, -2, "Entity '/A/Q' was not found in the generated code."},
    };
    for (const auto& fall : faelle) {
        // A fresh tree for each row, so that nodes left behind by a refused build cannot affect
        // the next one.
        DataGroupMap baum;
        const auto daten = datenAus(fall.eingabe, fall.art);
        // Calls the tree builder without the formal check that sortiere runs first, so these
        // messages come from the builder's side.
        EXPECT_EQ(
            fehlerText([&] { baueDatenBaum(*daten, *datenart.datenart->getMetaDataValidierung(), baum); }),
            fall.meldung)
            << fall.fall;
    }
    // Past the formal check the refused data stay the caller's, unchanged.
    ErgebnisFacade ergebnis;
    const Eintraege zweiZeilen{{"/A/T", {1, 1}, "4"}, {"/A/T", {1, 2}, "5"}};
    // The test remains the owner, because a call that throws returns no block that could take the
    // place of the input.
    const std::unique_ptr<const IDaten> daten(datenAus(zweiZeilen));
    EXPECT_EQ(fehlerText([&] { datenart.sortiere(daten.get(), &ergebnis); }),
              anfang + "/A/T' hat in einem Gruppenvorkommen mehr als eine Zeile.");
    // The list is already in sorted order, {1, 1} before {1, 2}, so it needs no geordnet.
    EXPECT_EQ(eintraegeVon(*daten), zweiZeilen);
}

// A group can have a value of its own besides its fields. For the entry "/A/G" with {1, 2} the
// last index is the occurrence itself, while for "/A/G/X" with {1, 2, 1} it is the line; both
// therefore meet in occurrence 2 of /A/G.
TEST(DatenBaum, ContainerEintragTraegtSeinenWertUndSeineFelder) {
    const SortierDatenart datenart(AUFSTEIGEND);
    DataGroupMap baum;
    const auto daten = datenAus({{"/A/G", {1, 2}, "g"}, {"/A/G/X", {1, 2, 1}, "7"}});
    baueDatenBaum(*daten, *datenart.datenart->getMetaDataValidierung(), baum);
    // Sizes are asserted before element 0 is taken; a missing path makes at() throw and fails the
    // test as well.
    ASSERT_EQ(baum.at("/A").size(), 1u);
    const std::vector<DataGroupNode>& gruppen = baum.at("/A")[0].getKinder().at("/A/G");
    ASSERT_EQ(gruppen.size(), 1u);
    // Building the tree keeps the original index 2 although there is no occurrence 1; closing gaps
    // belongs to sorting.
    EXPECT_EQ(gruppen[0].getIndex(), 2);
    EXPECT_EQ(gruppen[0].getWert(), "g");
    EXPECT_EQ(gruppen[0].getFelder().at("/A/G/X").getWert(), "7");
    // The way back must restore the same entries. The node for /A was created as a parent and has
    // no value, so it must not appear as an entry of its own.
    EXPECT_EQ(eintraegeVon(*erzeugeDatenAusBaum(baum)), eintraegeVon(*daten));
}

}  // namespace

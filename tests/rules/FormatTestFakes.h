/*
 * Replaces the collaborators of a field format check with fakes, so that a test can call
 * checkValue on an IFormatDefinition and look at what it reported. FormatPruefung owns one fake of
 * each kind and builds a FormatCheckContext from their addresses; findings arrive in
 * RecordingErgebnis, where key() and text() read them back. The display converter is the shared
 * state of this arrangement: setzeDarstellung replaces it, so the settings have to be in place
 * before a context is built. Calls that a format is not expected to make either mark the test as
 * failed or throw.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <vector>

#include <gtest/gtest.h>

#include "rules/base/DarstellungsInformation.h"
#include "rules/base/ITableCache.h"
#include "rules/base/ValidationLogger.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/ILogger.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/values/DarstellungsKonverter.h"
#include "tests/support/TabellenQuelle.h"

// Small recording stand-ins for what the field formats call, and a fixture
// helper that runs one check.
namespace formattest {

using namespace sarvekrules_42_0;

// One formal finding as the sink received it.
struct Befund {
    std::string kategorie;
    std::string fehlerKey;
    // Borrowed pointer, kept so that a test can compare identity with the field it passed in; it
    // is valid no longer than that identifier.
    const IIdentifier* feld;
    std::string text;
    unsigned int art;
    IErgebnis::FeldMenge betroffen;
    IErgebnis::FeldMenge weitere1;
    IErgebnis::FeldMenge weitere2;
};

// Keeps findings in the order of arrival, so front() is the first one reported. Nothing is
// filtered or merged: a format that reports the same problem twice leaves two entries, which
// FormatPruefung::key() then turns into a test failure.
class RecordingErgebnis : public IErgebnis {
public:
    std::vector<Befund> befunde;

    void addRegelErgebnis(const std::string&, const std::string&, const IIdentifier*, const std::string&,
                          unsigned int, const FeldMenge&, const FeldMenge&, const FeldMenge&) override {
        // ADD_FAILURE marks the test as failed but does not leave the function, so the check under
        // test runs on to its end and its return value can still be examined.
        ADD_FAILURE() << "formats report formal findings only";
    }
    void addFormalesErgebnis(const std::string& kategorie, const std::string& fehlerKey,
                             const IIdentifier* feld, const std::string& text, unsigned int art,
                             const FeldMenge& betroffen, const FeldMenge& weitere1,
                             const FeldMenge& weitere2) override {
        befunde.push_back({kategorie, fehlerKey, feld, text, art, betroffen, weitere1, weitere2});
    }
    // The argument is ignored: the count covers findings of whatever kind, not those of one kind.
    unsigned int getAnzahl(unsigned int) override { return static_cast<unsigned int>(befunde.size()); }
};

class FakeIdentifier : public IIdentifier {
public:
    explicit FakeIdentifier(std::string name) : name_(std::move(name)) {}
    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndexListe() const override { return indizes_; }
    int getArt() const override { return -2; }
    // The copy is allocated with new and handed out as a raw pointer, so whoever calls clone has
    // to delete it.
    IIdentifier* clone() const override { return new FakeIdentifier(*this); }

private:
    std::string name_;
    std::vector<int> indizes_{1};
};

// Answers one path for every identifier; holds no values.
class FakeDaten : public IDaten {
public:
    explicit FakeDaten(std::string pfad) : pfad_(std::move(pfad)) {}
    std::string getWert(const IIdentifier*) const override { return std::string(); }
    // A null identifier gives an empty path instead of the test path, so a finding text built
    // without its field would not match the expected text.
    std::string getFeldPfad(const IIdentifier* feld) const override { return feld != nullptr ? pfad_ : ""; }
    IDatenIterator* createIterator() const override { return nullptr; }

private:
    std::string pfad_;
};

class RecordingLogger : public ILogger {
public:
    bool debugAn = false;
    std::vector<std::string> zeilen;

    void debug(const std::string& text) override { zeilen.push_back(text); }
    void info(const std::string& text) override { zeilen.push_back(text); }
    void trace(const std::string& text) override { zeilen.push_back(text); }
    void warn(const std::string& text) override { zeilen.push_back(text); }
    void error(const std::string& text) override { zeilen.push_back(text); }
    void fatal(const std::string& text) override { zeilen.push_back(text); }
    bool isDebugEnabled() const override { return debugAn; }
    bool isInfoEnabled() const override { return false; }
    bool isTraceEnabled() const override { return false; }
    bool isWarnEnabled() const override { return false; }
    bool isErrorEnabled() const override { return false; }
    bool isFatalEnabled() const override { return false; }
};

// Only the three questions that formats ask are answered; the rest is not
// theirs to ask.
class FakeMetaDataValidierung : public IMetaDataValidierung {
public:
    // FormatPruefung reads the separator and the year below at the moment it builds its converter.
    // A test that changes either one on an existing fixture has to call setzeDarstellung again, or
    // the converter keeps working with the former value.
    char dezimaltrenner = ',';
    int vzFuerDatumsErgaenzung = 2000;
    bool quelldatenart = false;

    char getDezimaltrenner() const override { return dezimaltrenner; }
    int getVZFuerDatumsErgaenzung() const override { return vzFuerDatumsErgaenzung; }
    bool istQuelldatenart() const override { return quelldatenart; }

    const std::unordered_set<unsigned short>& setErlaubteZeichen(
        const std::unordered_set<unsigned short>&) override {
        throw nichtGefragt();
    }
    const std::unordered_set<unsigned short>& getErlaubteZeichen() const override { throw nichtGefragt(); }
    const std::vector<std::string>& getUsbIndexFelder() const override { throw nichtGefragt(); }
    const boost::posix_time::ptime& getDatum() const override { throw nichtGefragt(); }
    const std::string& getAnwendung() const override { throw nichtGefragt(); }
    const std::string& getDatenart() const override { throw nichtGefragt(); }
    bool isVZbasiert() const override { throw nichtGefragt(); }
    const std::string& getVZ() const override { throw nichtGefragt(); }
    const std::string& getAppVersion() const override { throw nichtGefragt(); }
    const std::string& getVersion() const override { throw nichtGefragt(); }
    const std::string& getPfadName(const std::string&) const override { throw nichtGefragt(); }
    const std::string& getUniqueName(const std::string&) const override { throw nichtGefragt(); }
    bool hatMetaFeld(const std::string&) const override { throw nichtGefragt(); }
    bool hatMetaContainer(const std::string&) const override { throw nichtGefragt(); }
    const std::vector<long>& getMaxIndices(const IMetaEntity*) const override { throw nichtGefragt(); }
    const std::vector<long>& getMaxIndicesFuerFeld(const std::string&) const override {
        throw nichtGefragt();
    }
    const std::vector<long>& getMaxIndicesContainer(const std::string&) const override {
        throw nichtGefragt();
    }
    int getValidierung(const std::string&) const override { throw nichtGefragt(); }
    bool hatMetaFeldEindeutig(const std::string&) const override { throw nichtGefragt(); }
    bool isFeldnamenEindeutig() const override { throw nichtGefragt(); }
    const std::vector<const IMetaFeld*>* getIndexFields(const std::string&) const override {
        throw nichtGefragt();
    }
    bool isIndexField(const std::string&) const override { throw nichtGefragt(); }
    bool getIndexFieldsDatenart() const override { throw nichtGefragt(); }
    const std::set<const RtInternalIdentifier*>& getReferenzierteFeldIdentifier(
        const std::string&) const override {
        throw nichtGefragt();
    }
    bool isExplicitlyMandatory(const std::string&) const override { throw nichtGefragt(); }
    const IMetaFeld* getMetaFeld(const std::string&) const override { throw nichtGefragt(); }
    std::set<std::string>& getFelderUndContainer(std::set<std::string>&, const std::string&) const override {
        throw nichtGefragt();
    }
    std::set<std::string> getContainerListe(const std::string&) const override { throw nichtGefragt(); }
    std::set<std::string> getFelderListe(const std::string&) const override { throw nichtGefragt(); }
    int getMaxUsbFuerVordruck(const std::string&) const override { throw nichtGefragt(); }
    const IFormatDefinition* getFormatDefinition(const std::string&) const override { throw nichtGefragt(); }
    int getMaxZeile(const std::string&) const override { throw nichtGefragt(); }
    const SortInfo& getSortInfo() const override { throw nichtGefragt(); }

private:
    // Throwing lets the overrides that return references get by without a dummy object to refer
    // to. A format that starts to ask one of these questions ends its check with this exception,
    // so the new dependency shows up at once instead of working on an invented answer.
    static std::logic_error nichtGefragt() { return std::logic_error("formats do not ask this"); }
};

// The path that every finding of these tests names.
inline const char PFAD[] = "/A[1]/B";

// One field, its data block, sink and logger, and the display settings of
// the checks; pruefe runs one check and keeps the findings.
class FormatPruefung {
public:
    // The members are declared in the order they depend on one another: validationLogger takes the
    // address of logger, and the constructor body reads meta, which is complete by then.
    RecordingErgebnis ergebnis;
    FakeIdentifier feld{"A/B"};
    FakeDaten daten{PFAD};
    RecordingLogger logger;
    ValidationLogger validationLogger{&logger};
    FakeMetaDataValidierung meta;

    // Builds a converter from empty settings, so getKonverter() can be dereferenced even if a test
    // sets no display of its own. The separator then comes from meta, which is a comma by default.
    FormatPruefung() { setzeDarstellung(DarstellungsInformation()); }

    // Destroys the previous converter. References from getKonverter() and contexts built earlier
    // must not be used after this call.
    void setzeDarstellung(const DarstellungsInformation& info) {
        konverter =
            std::make_unique<DarstellungsKonverter>(meta.dezimaltrenner, info, meta.vzFuerDatumsErgaenzung);
    }
    // Display settings given as key/value pairs.
    void setzeDarstellung(std::initializer_list<std::pair<const char*, const char*>> eintraege) {
        DarstellungsInformation info;
        for (const auto& [key, wert] : eintraege) {
            info.putLeer(key, wert);
        }
        setzeDarstellung(info);
    }

    // The null pointer sits where a check of predefined types passes its tax data, so formats that
    // need such data have to be run with a context of the test's own. The context refers to
    // members of this fixture and must not outlive it.
    FormatCheckContext kontext(const std::string& wert, bool silent = false, bool pamo = false) {
        return FormatCheckContext(wert, &feld, &ergebnis, silent, konverter.get(), nullptr, &validationLogger,
                                  &daten, pamo);
    }

    int pruefe(const IFormatDefinition& format, const std::string& wert, bool silent = false,
               bool pamo = false) {
        // Without this, findings of an earlier check would remain, and key() would return the old
        // first one.
        ergebnis.befunde.clear();
        return format.checkValue(kontext(wert, silent, pamo), &meta);
    }

    // The key of the one finding of the last check; "" when there was none.
    std::string key() const {
        // front() alone would hide a second finding; the expectation makes it visible while the
        // first key is still returned. text() has no such check, so call key() as well when the
        // number of findings matters.
        EXPECT_LE(ergebnis.befunde.size(), 1u);
        return ergebnis.befunde.empty() ? "" : ergebnis.befunde.front().fehlerKey;
    }
    std::string text() const { return ergebnis.befunde.empty() ? "" : ergebnis.befunde.front().text; }

    // One value checked as the formal check does and again silently: an
    // empty key means 0 and no finding, else 1 and one finding of the field
    // with that key and text; the silent check gives the same result and
    // sends nothing.
    void erwarte(const IFormatDefinition& format, const std::string& wert, const std::string& erwarteterKey,
                 const std::string& erwarteterText) {
        // The expected result is 0 or 1. A check that returns another code, such as the 2 for a
        // test identification number, cannot be tested through this method.
        const int erwartet = erwarteterKey.empty() ? 0 : 1;
        EXPECT_EQ(pruefe(format, wert), erwartet);
        EXPECT_EQ(key(), erwarteterKey);
        EXPECT_EQ(text(), erwarteterText);
        // front() on an empty vector is undefined behaviour, hence the guard for valid values.
        if (!ergebnis.befunde.empty()) {
            EXPECT_EQ(ergebnis.befunde.front().feld, &feld);
        }
        // pruefe empties the list before it checks, so the findings of the first run cannot leak
        // into the expectation that the silent run left none.
        EXPECT_EQ(pruefe(format, wert, true), erwartet);
        EXPECT_TRUE(ergebnis.befunde.empty());
    }

    const DarstellungsKonverter& getKonverter() const { return *konverter; }

private:
    std::unique_ptr<DarstellungsKonverter> konverter;
};

// Names the cases of a parameterised test by their `name` member.
struct NachName {
    // GoogleTest demands unique names of ASCII letters, digits and underscores, so the name member
    // of a case must keep to that.
    template <typename Fall>
    std::string operator()(const ::testing::TestParamInfo<Fall>& info) const {
        return info.param.name;
    }
};

// A text with every "$<fieldName>$" standing for the test path.
inline std::string mitPfad(const std::string& vorlage) {
    // Replaces the placeholder but leaves the dollar signs around it: '$<fieldName>$' becomes
    // '$/A[1]/B$'. A template without the placeholder comes back unchanged.
    std::string text = vorlage;
    const std::string platzhalter = "<fieldName>";
    for (std::size_t pos = text.find(platzhalter); pos != std::string::npos;
         pos = text.find(platzhalter, pos)) {
        text.replace(pos, platzhalter.size(), PFAD);
        // PFAD is an array, so sizeof counts its terminating zero: 8 - 1 = 7 characters to skip.
        // The search then resumes behind the inserted path, so inserted text is not scanned again.
        pos += sizeof(PFAD) - 1;
    }
    return text;
}

using testsupport::TabellenQuelle;

}  // namespace formattest

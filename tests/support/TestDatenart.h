#pragma once

#include <memory>
#include <string>
#include <vector>

#include "rules/base/ITableCache.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/interfaces/IXMLReader.h"
#include "rules/interfaces/IXMLWriter.h"
#include "rules/meta/MetaDatenartVZApp.h"
#include "rules/meta/QuelldatenartDeskriptor.h"
#include "tests/support/TabellenQuelle.h"
#include "tests/support/TestZuordnungsQuelle.h"

// A small hand-written Datenart in the style of generated rule code, for
// the tests of the meta model and of what builds on it.
//
// Form /V (MaxIndex 3, no USB) holds a field of each format kind and the
// group /V/G (MaxIndex 4), keyed by the enumeration index field /V/G/Art,
// whose /V/G/Betrag has an SbKz table selected by that field. Form /W
// (MaxUSB 2, no MaxIndex) has the numeric USB index field /W/Nr. Rules: a
// literal semantic index (/V/R1), a key from another reference (/V/G/R2)
// and a reference to an unknown field number, which is skipped.
namespace testsupport {

// A reader or writer that counts its deletions.
template <class Schnittstelle>
class Zaehlend : public Schnittstelle {
public:
    explicit Zaehlend(int& geloescht) : geloescht(geloescht) {}
    ~Zaehlend() override { ++geloescht; }

private:
    int& geloescht;
};

using ZaehlenderXMLReader = Zaehlend<sarvekrules_42_0::IXMLReader>;
using ZaehlenderXMLWriter = Zaehlend<sarvekrules_42_0::IXMLWriter>;

class TestDatenart {
public:
    // With `quelldatenart` the model is a take-over source, so its checks
    // take the PaMo texts.
    explicit TestDatenart(bool quelldatenart = false);

    sarvekrules_42_0::MetaDatenartVZApp& datenart() { return *modell; }
    const sarvekrules_42_0::MetaDatenartVZApp& datenart() const { return *modell; }
    const sarvekrules_42_0::IMetaDataValidierung& meta() const { return *modell->getMetaDataValidierung(); }

    // Deletions of the reader and writer handed to the model.
    int geloeschteReader = 0;
    int geloeschteWriter = 0;

private:
    TabellenQuelle tabellen;
    std::unique_ptr<sarvekrules_42_0::ITableCache> cache;
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> modell;
};

// A Datenart as faulty generated code gives it: its only field, /V/Ohne,
// has no format.
class DatenartOhneFormat {
public:
    DatenartOhneFormat();

    const sarvekrules_42_0::IMetaDataValidierung& meta() const { return *modell->getMetaDataValidierung(); }

private:
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> modell;
};

// The source Datenart of a take-over into a TestDatenart, built by the
// model's second constructor over the fields of form /V.
class QuellTestDatenart {
public:
    explicit QuellTestDatenart(const sarvekrules_42_0::IMetaDatenartVZApp& ziel);

    sarvekrules_42_0::MetaDatenartVZApp& datenart() { return *modell; }
    const sarvekrules_42_0::QuelldatenartDeskriptor& deskriptor() const { return quelle; }

private:
    sarvekrules_42_0::QuelldatenartDeskriptor quelle;
    TestZuordnungsQuelle zuordnungsQuelle;
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> modell;
};

// A take-over between two Datenarten. The target has one form /Z
// (MaxIndex 5) with the number fields /Z/Summe and /Z/Zweit (two
// decimals, at most five before the separator) and the text /Z/Text (at
// most 6 characters). The source is built by the second constructor over
// /V/Betrag, /V/Text and the keyed group's /V/G/Art and /V/G/Betrag of the
// test Datenart, with decimal separator ","; its take-over source object
// owns the rules a test adds with `neueRegel`.
class UebernahmeDatenarten {
public:
    UebernahmeDatenarten();

    sarvekrules_42_0::MetaDatenartVZApp& ziel() { return *zielModell; }
    sarvekrules_42_0::MetaDatenartVZApp& quelle() { return *quellModell; }
    TestZuordnungsQuelle& zuordnungsQuelle() { return uebernahmeQuelle; }

    // A rule of the source object, given its source meta model: one group
    // per text, per variant one ZielVorschrift per group.
    sarvekrules_42_0::ZuordnungsRegel& neueRegel(
        int regelId, const std::vector<const char*>& quellTexte,
        const std::vector<std::vector<sarvekrules_42_0::ZielVorschrift>>& varianten,
        std::vector<int32_t> wiederholungsarten, std::vector<int64_t> indexPositionen,
        bool werteFuerAlleIndizes = false, const std::string& zielText = "",
        const std::string& weitererZielText = "");

private:
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> zielModell;
    sarvekrules_42_0::QuelldatenartDeskriptor deskriptor;
    TestZuordnungsQuelle uebernahmeQuelle;
    std::unique_ptr<sarvekrules_42_0::MetaDatenartVZApp> quellModell;
};

}  // namespace testsupport

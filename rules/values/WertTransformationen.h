#pragma once

#include <set>
#include <string>

#include "rules/values/WertTransformation.h"

namespace sarvekrules_42_0 {

// The transformations per kind of source field. Each accepts its own set of
// kinds; the meta model reaches them through getWertTransformation.

// TRUNCATE cuts to the target's "MaxLaenge" characters.
class WertTransformationString : public WertTransformation {
public:
    WertTransformationString();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Rounding and sign changes, written with the target's decimals and
// decimal separator.
class WertTransformationZahl : public WertTransformation {
public:
    WertTransformationZahl();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// A date written in the target's date format, FOLGE_JAHR one year later.
class WertTransformationDatum : public WertTransformation {
public:
    WertTransformationDatum();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Both dates of a range written in the target's range format.
class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    WertTransformationDatumBereich();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return bereichsArten_; }

private:
    std::set<int> bereichsArten_;
};

// The source's text of yes becomes the target's.
class WertTransformationJa : public WertTransformation {
public:
    WertTransformationJa();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// The source's texts of yes and no become the target's.
class WertTransformationJaNein : public WertTransformation {
public:
    WertTransformationJaNein();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// WERTE_ZUORDNUNG maps the value by the Datenart's assignment table.
class WertTransformationEnumeration : public WertTransformation {
public:
    WertTransformationEnumeration();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Values of predefined types pass unchanged.
class WertTransformationVordefiniert : public WertTransformation {
public:
    WertTransformationVordefiniert();
    void transform(std::string& out, const std::string& wert, const KonvertierungsInformation& info,
                   const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<int>& getErlaubteKonvertierungsArten() const override { return arten_; }

private:
    std::set<int> arten_;
};

// Helpers shared by the transformations.
bool isZahlFeld(const IMetaFeld& feld);
// Pads the decimals to n places; a text without '.' or ',' gets the given
// separator first. n < 1 leaves the text unchanged.
std::string mitNachkommastellen(const std::string& text, int n, char trenner = '.');
// The date of wert (laid out as formatQuelle, letters T, M and J) written
// as formatZiel.
std::string konvertiereDatum(const std::string& wert, const KonvertierungsInformation& info,
                             const std::string& formatQuelle, const std::string& formatZiel);

}  // namespace sarvekrules_42_0

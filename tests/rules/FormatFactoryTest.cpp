#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "rules/base/ITableCache.h"
#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/FormatDefinitionFactory.h"
#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/formats/ZahlAusFeldwert.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/values/ZUVString.h"
#include "tests/rules/FehlerText.h"
#include "tests/rules/FormatTestFakes.h"

using namespace sarvekrules_42_0;
using namespace formattest;

namespace {

const char* const CODES[] = {"A", nullptr};
const char* const KEINE[] = {nullptr};

const ZahlFormatSatz ZAHL{false, true, true, -1, -1, -1, -1, -1, -1, -1, false, "", ""};
const StringFormatSatz TEXT{-1, -1, -1, -1, "", "", false, false};
const DatumFormatSatz DATUM{"dd.MM.yyyy", false, 0};
const DatumBereichFormatSatz BEREICH{"dd.MM.yyyy", false, "-", 0};
const JaFormatSatz JA{"X"};
const JaNeinFormatSatz JA_NEIN{"J", "N"};
const EnumerationFormatSatz ENUMERATION{"", CODES, nullptr, nullptr, nullptr, ""};
const OffeneEnumerationFormatSatz OFFEN{5, CODES};
const TabellenEnumerationFormatSatz TABELLE{"", "T", "K", KEINE};
const VordefiniertFormatSatz VORDEFINIERT{-1, -1, "IBAN"};

// A Datenart that answers only what the factory asks: its table cache.
class CacheDatenart : public IMetaDatenartVZApp {
public:
    explicit CacheDatenart(const ITableCache* cache) : cache(cache) {}
    const std::set<std::string>& getSchluessel() const override { throw std::logic_error("not asked"); }
    const std::string& getName() const override { throw std::logic_error("not asked"); }
    const boost::any& getWert(const std::string&) const override { throw std::logic_error("not asked"); }
    boost::any getWertParams(const std::string&, const std::vector<boost::any>&) const override {
        throw std::logic_error("not asked");
    }
    const ITableCache& getTableCache() const override {
        return cache != nullptr ? *cache : IMetaDatenartVZApp::getTableCache();
    }

private:
    const ITableCache* cache;
};

std::string feldtyp(const IFormatDefinition& format) {
    return boost::any_cast<std::string>(format.getProperty("Feldtyp"));
}

}  // namespace

TEST(FormatFactory, BuildsTheFormatOfEachKind) {
    TabellenQuelle quelle;
    quelle.add("T", "K\na\n");
    const ITableCache cache(quelle.get());
    const CacheDatenart datenart(&cache);
    const struct {
        int art;
        const void* satz;
        int typId;
        const char* feldtyp;
    } faelle[] = {
        {0, &ZAHL, 0, "Zahl"},
        {1, &TEXT, 1, "String"},
        {2, &DATUM, 2, "Datum"},
        {3, &BEREICH, 3, "DatumBereich"},
        {4, &JA, 4, "Ja"},
        {5, &JA_NEIN, 5, "JaNein"},
        {6, &VORDEFINIERT, 6, "IBAN"},
        {7, &ENUMERATION, 1, "Enumeration"},
        {8, &OFFEN, 1, "NichtAbgeschlosseneEnumeration"},
        {9, &TABELLE, 1, "Enumeration"},
    };
    for (const auto& fall : faelle) {
        const std::unique_ptr<IFormatDefinition> format =
            erzeugeFormatDefinition(fall.art, fall.satz, &datenart);
        ASSERT_NE(format, nullptr) << fall.art;
        EXPECT_EQ(format->getTypeId(), fall.typId) << fall.art;
        EXPECT_EQ(feldtyp(*format), fall.feldtyp) << fall.art;
    }
}

TEST(FormatFactory, UnknownKindsGiveNoFormat) {
    for (int art : {-1, 10}) {
        EXPECT_EQ(erzeugeFormatDefinition(art, &TEXT, nullptr), nullptr) << art;
    }
    for (int art : {1, 6}) {
        EXPECT_THROW(erzeugeFormatDefinition(art, nullptr, nullptr), std::invalid_argument) << art;
    }
    // Without tables, and without a Datenart to ask, the same message.
    const CacheDatenart ohneTabellen(nullptr);
    for (const IMetaDatenartVZApp* datenart : {static_cast<const IMetaDatenartVZApp*>(nullptr),
                                               static_cast<const IMetaDatenartVZApp*>(&ohneTabellen)}) {
        EXPECT_EQ(fehlerText([datenart] { erzeugeFormatDefinition(9, &TABELLE, datenart); }),
                  "MetaDatenartVZApp::getTableCache() has been called although the generated code has not "
                  "provided any ITableCache. This should not happen.");
    }
}

TEST(FormatFactory, APredefinedTypeWithoutNameReadsAsEmpty) {
    const VordefiniertFormatSatz ohneName{3, 9, nullptr};
    const std::unique_ptr<IFormatDefinition> format = erzeugeFormatDefinition(6, &ohneName, nullptr);
    ASSERT_NE(format, nullptr);
    EXPECT_EQ(feldtyp(*format), "");
    EXPECT_EQ(boost::any_cast<int>(format->getProperty("MinLaenge")), 3);
    EXPECT_EQ(boost::any_cast<int>(format->getProperty("MaxLaenge")), 9);
}

TEST(ZahlAusFeldwert, AMissingValueOfAFieldWithoutSignCannotBeSmaller) {
    const FormatDefinitionZahl ohneVorzeichen(ZAHL);
    ZahlFormatSatz mitVorzeichenSatz = ZAHL;
    mitVorzeichenSatz.vorzeichen = true;
    const FormatDefinitionZahl mitVorzeichen(mitVorzeichenSatz);
    const FormatDefinitionString text(TEXT);
    const struct {
        const char* name;
        const ZUVString& wert;
        const IFormatDefinition* format;
        const char* zahl;
        bool ungueltig, groesser, kleiner, ohneWert;
    } faelle[] = {
        {"fehlt, ohne Vorzeichen", ZUVString::UNVOLLSTAENDIG, &ohneVorzeichen, "0", false, true, false, true},
        {"fehlt, mit Vorzeichen", ZUVString::UNVOLLSTAENDIG, &mitVorzeichen, "0", false, true, true, true},
        {"fehlt, kein Zahlformat", ZUVString::UNVOLLSTAENDIG, &text, "0", false, true, true, true},
        {"fehlt, ohne Format", ZUVString::UNVOLLSTAENDIG, nullptr, "0", false, true, true, true},
        {"ungueltig", ZUVString::UNGUELTIG, &ohneVorzeichen, "0", true, false, false, true},
    };
    for (const auto& fall : faelle) {
        const ZUVRationalNumber zahl = zahlAusFeldwert(fall.wert, fall.format);
        EXPECT_EQ(zahl.getWert().toBruchString(), fall.zahl) << fall.name;
        EXPECT_EQ(zahl.isUngueltig(), fall.ungueltig) << fall.name;
        EXPECT_EQ(zahl.getFlag2(), fall.groesser) << fall.name;
        EXPECT_EQ(zahl.getFlag3(), fall.kleiner) << fall.name;
        EXPECT_EQ(zahl.hasWert(), !fall.ohneWert) << fall.name;
    }
}

TEST(ZahlAusFeldwert, APresentValueIsParsed) {
    const FormatDefinitionZahl format(ZAHL);
    const ZUVRationalNumber zahl = zahlAusFeldwert(ZUVString("12,5", false, false), &format);
    EXPECT_EQ(zahl.getWert().toBruchString(), "25/2");
    EXPECT_FALSE(zahl.isUngueltig() || zahl.isUnvollstaendig());
    EXPECT_TRUE(zahl.hasWert());
    EXPECT_FALSE(zahlAusFeldwert(ZUVString("", false, false), &format).hasWert());
    EXPECT_FALSE(zahlAusFeldwert(ZUVString::UNVOLLSTAENDIG, &format).getFlag3());
}

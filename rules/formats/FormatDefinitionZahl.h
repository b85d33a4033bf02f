#pragma once

#include <array>
#include <cstdint>
#include <string>

#include <boost/any.hpp>

#include "rules/base/RationalNumber.h"
#include "rules/formats/FormatEigenschaften.h"
#include "rules/formats/FormatMuster.h"
#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

// Generated record of a number or money field. Counts and lengths of -1
// mean "not given".
struct ZahlFormatSatz {
    bool vorzeichen;       // a negative sign is allowed
    bool nullErlaubt;      // the value 0 is allowed
    bool fuehrendeNullen;  // leading zeros are allowed
    int32_t vorkommastellen;
    int32_t nachkommastellen;
    int32_t maxNachkommastellen;
    int32_t minimumLaenge;  // applied by the check, in bytes
    int32_t minLaenge;      // answered as "MinLaenge"
    int32_t maximumLaenge;  // applied by the check, in bytes
    int32_t maxLaenge;      // answered as "MaxLaenge"
    bool geldBetrag;
    const char* minimumWert;  // empty for none
    const char* maximumWert;  // empty for none
};

// What a number check found.
enum class ZahlFehler : int {
    UNGUELTIGE_ZEICHEN = 1,
    ZU_LANG = 2,
    MIT_VORZEICHEN = 3,
    MIT_PLUS = 4,
    IST_NULL = 5,
    FUEHRENDE_NULLEN = 6,
    HAT_DEZIMALTRENNER = 7,
    OHNE_DEZIMALTRENNER = 8,
    ZUVIELE_VORKOMMASTELLEN = 9,
    FALSCHE_NACHKOMMASTELLEN = 10,
    NULL_MIT_VORZEICHEN = 11,
    ZU_KURZ = 12,
    ZU_KLEIN = 13,
    ZU_GROSS = 14,
};

// The format of plain numbers and money amounts ("Zahl",
// "GeldBetragMitCent", "GeldBetragOhneCent"). Values are written with the
// display decimal separator.
class FormatDefinitionZahl : public IFormatDefinition {
public:
    explicit FormatDefinitionZahl(const ZahlFormatSatz& satz);

    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getProperty(const std::string& key) const override;
    // "0", with the decimals as zeros when their number is fixed: 0,00.
    std::string getFormatText(const IMetaDataValidierung* meta,
                              const DarstellungsInformation& info) const override;
    int getTypeId() const override { return FORMAT_ZAHL; }
    // Swaps internal and display decimal separator when the display
    // information sets one.
    std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const override;
    // By value; texts that are no numbers compare equal.
    int compareValues(const std::string& a, const std::string& b) const override;

    // The complete text of a finding, the field's path filled in.
    std::string getFehlertext(ZahlFehler fehler, const FormatCheckContext& kontext) const;
    bool isVorzeichen() const { return vorzeichen_; }

private:
    // Per separator kind: 0 for '.', 1 for ','.
    using MusterJeTrenner = std::array<FormatMuster, 2>;

    bool vorzeichen_;
    bool nullErlaubt_;
    bool fuehrendeNullen_;
    int32_t vorkommastellen_;
    int32_t nachkommastellen_;
    int32_t maxNachkommastellen_;
    int32_t minimumLaenge_;
    int32_t maximumLaenge_;
    bool geldBetrag_;
    std::string minimumText_;
    std::string maximumText_;
    RationalNumber minimum_;
    RationalNumber maximum_;
    std::string nullen_;
    MusterJeTrenner genaueNachkommastellen_;
    MusterJeTrenner optionaleNachkommastellen_;
    MusterJeTrenner nachkommastellenBereich_;
    FormatMuster vorkommaMuster_;
    FormatEigenschaften eigenschaften_;

    int fehlerId(ZahlFehler fehler) const;
    int melde(ZahlFehler fehler, const char* errorKey, const FormatCheckContext& kontext) const;
};

}  // namespace sarvekrules_42_0

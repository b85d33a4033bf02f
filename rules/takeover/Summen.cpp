#include "rules/takeover/Summen.h"

#include "rules/base/RationalNumber.h"
#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

std::string summiereWerte(const IMetaFeld* feld, const std::vector<std::string>& werte) {
    if (feld == nullptr) {
        throw fehlerhafteCodeerzeugung("eine Summe ohne Feld");
    }
    const char trenner = liesEigenschaft<MetaFeldTypen::DezimalTrenner>(*feld, "DezimalTrenner");
    const int nachkommastellen = liesEigenschaft<int>(*feld, "Nachkommastellen");
    RationalNumber summe(0);
    for (const std::string& wert : werte) {
        if (!isNullOrEmpty(wert)) {
            summe += RationalNumber(replaceChar(wert, trenner, '.'));
        }
    }
    const std::string text =
        entferneNachkommaNullen(summe.toString(4, RationalNumber::HALB_AUF), nachkommastellen);
    return replaceChar(text, ',', trenner);
}

}  // namespace sarvekrules_42_0

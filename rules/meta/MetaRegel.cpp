#include "rules/meta/MetaRegel.h"

#include <boost/lexical_cast.hpp>

#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/MetaDatenartVZApp.h"

namespace sarvekrules_42_0 {

namespace {

using Typen = MetaRegelTypen;

// Pieces that are no int are left out.
std::vector<int> indizesAusText(const std::string& text) {
    std::vector<int> indizes;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        std::size_t ende = text.find(',', anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        int wert = 0;
        if (boost::conversion::try_lexical_convert(text.substr(anfang, ende - anfang), wert)) {
            indizes.push_back(wert);
        }
        anfang = ende + 1;
    }
    return indizes;
}

// The occurrence a reference names; its key may come from another
// reference, which must name a field and must not lead back.
RtInternalIdentifier identifierVon(const MetaDatenartVZApp& datenart, const IMetaFeld& feld,
                                   const RegelFeldReferenz& referenz,
                                   std::set<const RegelFeldReferenz*>& besucht) {
    if (!besucht.insert(&referenz).second) {
        throw fehlerhafteCodeerzeugung("die Feldreferenzen einer Regel bilden einen Kreis");
    }
    SemanticIndexSpec spec;
    if (referenz.semantischerIndex != nullptr && *referenz.semantischerIndex != '\0') {
        spec = SemanticIndexSpec(std::string(referenz.semantischerIndex));
    } else if (referenz.semantischeReferenz != nullptr) {
        const RegelFeldReferenz& andere = *referenz.semantischeReferenz;
        const IMetaFeld* anderesFeld = datenart.getMetaFeldNachValidierung(andere.feldNummer);
        if (anderesFeld == nullptr) {
            throw fehlerhafteCodeerzeugung("die Feldreferenz einer Regel nennt das unbekannte Feld " +
                                           std::to_string(andere.feldNummer));
        }
        spec = SemanticIndexSpec(identifierVon(datenart, *anderesFeld, andere, besucht));
    }
    return RtInternalIdentifier(
        liesEigenschaft<std::string>(feld, "UniqueName"),
        indizesAusText(pflichtText(referenz.indexListe, "Indexliste einer Feldreferenz")), referenz.usbIndex,
        std::string(), spec);
}

}  // namespace

MetaRegel::MetaRegel(const MetaDatenartVZApp* datenart, const RegelDeskriptor& rec)
    : eigenschaften(SCHLUESSEL_TABELLE) {
    const auto text = [](const char* wert) { return std::string(pflichtText(wert, "Text einer Regel")); };
    eigenschaften.setWert(KEY_Name, Typen::Name(text(rec.name)));
    eigenschaften.setWert(KEY_PfadName, Typen::PfadName(text(rec.pfadName)));
    eigenschaften.setWert(KEY_Fehlercode, Typen::Fehlercode(text(rec.fehlercode)));
    eigenschaften.setWert(KEY_Fehlertext, Typen::Fehlertext(text(rec.fehlertext)));
    eigenschaften.setWert(KEY_Regelart, Typen::Regelart(text(rec.regelart)));
    std::vector<const IMetaFeld*> felder;
    Typen::ReferenzierteFeldIdentifierIntern identifier;
    for (uint64_t i = 0; rec.referenzen != nullptr && i < rec.anzahlReferenzen; ++i) {
        const RegelFeldReferenz& referenz = rec.referenzen[i];
        const IMetaFeld* feld = datenart->getMetaFeldNachValidierung(referenz.feldNummer);
        if (feld == nullptr) {
            continue;
        }
        std::set<const RegelFeldReferenz*> besucht;
        referenzen.push_back(
            std::make_unique<RtInternalIdentifier>(identifierVon(*datenart, *feld, referenz, besucht)));
        identifier.insert(referenzen.back().get());
        felder.push_back(feld);
    }
    eigenschaften.setWert(KEY_RefFelder, Typen::RefFelder{{std::string(), felder}});
    eigenschaften.setWert(KEY_ReferenzierteFeldIdentifierIntern, identifier);
    eigenschaften.setWert(KEY_Fehlerfeld, Typen::Fehlerfeld(datenart->getMetaFeld(text(rec.fehlerfeld))));
}

const std::set<std::string>& MetaRegel::getSchluessel() const {
    return eigenschaften.getSchluessel();
}

const std::string& MetaRegel::getName() const {
    return liesEigenschaft<Typen::Name>(eigenschaften, KEY_Name);
}

const boost::any& MetaRegel::getWert(const std::string& key) const {
    return eigenschaften.getWert(key);
}

boost::any MetaRegel::getWertKopie(const std::string& key) const {
    return getWert(key);
}

}  // namespace sarvekrules_42_0

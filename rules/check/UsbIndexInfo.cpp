#include "rules/check/UsbIndexInfo.h"

#include <algorithm>

#include <boost/lexical_cast.hpp>

#include "rules/base/ZahlText.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

UsbIndexInfo::UsbIndexInfo(const IMetaDataValidierung* meta, const FeldAngabenCache& angaben)
    : hatUsbIndexFelder(!meta->getUsbIndexFelder().empty()), meta(meta), angaben(angaben) {}

UsbIndexInfo::UsbIndexInfo(const IMetaDataValidierung* meta)
    : hatUsbIndexFelder(!meta->getUsbIndexFelder().empty()),
      meta(meta),
      eigeneAngaben(std::make_unique<FeldAngabenCache>(meta)),
      angaben(*eigeneAngaben) {}

std::string UsbIndexInfo::usbSchluessel(const RtInternalIdentifier& id, bool nullAlsEins) const {
    return usbSchluessel(id, nullAlsEins, angaben.fuer(id.getName()));
}

std::string UsbIndexInfo::usbSchluessel(const RtInternalIdentifier& id, bool nullAlsEins,
                                        const FeldAngaben& feld) const {
    std::string s = feld.vordruck;
    if (hatUsbIndexFelder) {
        int erster = id.getIndexListe().empty() ? 0 : id.getIndexListe().front();
        if (nullAlsEins && erster == 0) {
            erster = 1;
        }
        s += "$" + toString(erster);
    }
    return s;
}

bool UsbIndexInfo::istUsbIndexFeld(const std::string& name) const {
    const std::vector<std::string>& felder = meta->getUsbIndexFelder();
    return std::find(felder.begin(), felder.end(), name) != felder.end();
}

void UsbIndexInfo::registriereWert(const RtInternalIdentifier& id, const std::string& intern) {
    registriereWert(id, intern, angaben.fuer(id.getName()));
}

void UsbIndexInfo::registriereWert(const RtInternalIdentifier& id, const std::string& intern,
                                   const FeldAngaben& feld) {
    if (!hatUsbIndexFelder) {
        // Numbers the art itself; the values of one form and art, which
        // mostly follow each other, all give the same entries.
        std::string s = usbSchluessel(id, false, feld);
        if (!istZuletztZugeordnet(s, id.getArt())) {
            zuordnen(s, id.getArt(), id.getArt());
            zuletztZugeordnet.emplace(std::move(s), id.getArt());
        }
        return;
    }
    if (!istUsbIndexFeld(id.getName())) {
        return;
    }
    const int w = boost::lexical_cast<int>(intern);
    const std::string s = usbSchluessel(id, false, feld);
    if (istBelegt(s, w)) {
        fehlerhaft = true;
    } else {
        zuordnen(s, id.getArt(), w);
    }
}

int UsbIndexInfo::nummerFuer(int w) {
    auto gefunden = nummern.find(w);
    if (gefunden != nummern.end()) {
        return gefunden->second;
    }
    const int z = ++zaehler;
    nummern[w] = z;
    eintraege[z] = w;
    return z;
}

void UsbIndexInfo::zuordnen(const std::string& s, int art, int w) {
    const int z = nummerFuer(w);
    vonSchluessel[s][z] = art;
    nachSchluessel[s][art] = z;
}

bool UsbIndexInfo::istBelegt(const std::string& s, int w) const {
    auto nummer = nummern.find(w);
    auto von = vonSchluessel.find(s);
    return nummer != nummern.end() && von != vonSchluessel.end() && von->second.count(nummer->second) != 0;
}

int UsbIndexInfo::getInternenUsbIndex(const RtInternalIdentifier& id) {
    const int art = id.getArt();
    if (art == 0 || art == -2) {
        return art;
    }
    return getInternenUsbIndex(id, angaben.fuer(id.getName()));
}

int UsbIndexInfo::getInternenUsbIndex(const RtInternalIdentifier& id, const FeldAngaben& feld) {
    const int art = id.getArt();
    if (art == 0 || art == -2 || feld.maxUsb == -2) {
        return art;
    }
    std::string s = usbSchluessel(id, true, feld);
    if (!hatUsbIndexFelder && istZuletztZugeordnet(s, art)) {
        return nummerFuer(art);
    }
    std::map<int, int>& nach = nachSchluessel[s];
    auto bekannt = nach.find(art);
    int z = 0;
    if (hatUsbIndexFelder) {
        if (bekannt != nach.end()) {
            z = bekannt->second;
        } else {
            fehlerhaft = true;
            z = ++zaehler;
        }
    } else {
        z = nummerFuer(art);
    }
    if (bekannt == nach.end()) {
        vonSchluessel[s][z] = art;
        nach[art] = z;
    }
    if (!hatUsbIndexFelder) {
        zuletztZugeordnet.emplace(std::move(s), art);
    }
    return z;
}

bool UsbIndexInfo::istZuletztZugeordnet(const std::string& s, int art) const {
    return zuletztZugeordnet && zuletztZugeordnet->second == art && zuletztZugeordnet->first == s;
}

int UsbIndexInfo::getExternenUsbIndex(const RtInternalIdentifier& id) const {
    const int z = id.getArt();
    if (z == 0 || z == -2) {
        return z;
    }
    if (hatUsbIndexFelder) {
        auto von = vonSchluessel.find(usbSchluessel(id, false));
        if (von != vonSchluessel.end()) {
            auto art = von->second.find(z);
            if (art != von->second.end()) {
                return art->second;
            }
        }
        return 1;
    }
    auto eintrag = eintraege.find(z);
    return eintrag == eintraege.end() ? 1 : eintrag->second;
}

std::string UsbIndexInfo::getUsbWertText(int nummer) const {
    auto eintrag = eintraege.find(nummer);
    return eintrag == eintraege.end() ? "0" : toString(eintrag->second);
}

void UsbIndexInfo::uebersetze(const std::set<RtInternalIdentifier>& in, std::set<RtInternalIdentifier>& out) {
    for (const RtInternalIdentifier& id : in) {
        RtInternalIdentifier kopie(id);
        kopie.setArt(getInternenUsbIndex(id));
        out.insert(std::move(kopie));
    }
}

}  // namespace sarvekrules_42_0

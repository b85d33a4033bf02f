#include <memory>
#include <stdexcept>
#include <string>

#include "xarcapi/StandInObjects.h"

namespace xarcapi {

namespace {

using xarc::plugin2::iface::IPrintDaten;
using xarc::plugin2::iface::IPrintDatenIterator;
using xarc::plugin2::iface::IPrintIdentifier;

std::string indizes(const IPrintIdentifier& id) {
    std::string text;
    for (int i : id.getIndexListe()) {
        text += (text.empty() ? "" : ",") + std::to_string(i);
    }
    return "[" + text + "]@" + std::to_string(id.getArt());
}

std::string codeTexte(IPrintDaten& daten, const IPrintIdentifier* id) {
    return " sbKzText='" + daten.getSbKzText(id) + "' sbKz='" + daten.getSbKzSchluessel(id) + "'";
}

std::string feldZeile(IPrintDaten& daten, const IPrintIdentifier* id, const std::string& wert) {
    const std::string& name = id->getName();
    std::shared_ptr<IPrintDatenIterator> gefunden;
    const bool finde = daten.findeFeld(name, gefunden);
    std::string pfad;
    const bool pfadZuName = daten.getPfadZuFeldname(name, pfad);
    return "feld " + name + indizes(*id) + " wert='" + wert + "' getWert='" + daten.getWert(id) + "' pfad='" +
           daten.getFeldPfad(id) + "'" + codeTexte(daten, id) + " typ='" + daten.getFeldtyp(id) +
           "' oberflaeche='" + daten.getOberflaechenwert(name, wert) + "' sonderdruck='" +
           daten.getSonderdruck(id) + "' format='" + daten.getFormat(id) +
           "' nachkomma=" + std::to_string(daten.getNachkommastellen(id)) +
           " ersteSeite=" + std::to_string(daten.isErsteSeiteFeld(id)) +
           " hat=" + std::to_string(daten.hatFeld(name)) + " finde=" +
           (finde && gefunden->isValid()
                ? gefunden->getIdentifier()->getName() + indizes(*gefunden->getIdentifier())
                : std::string("-")) +
           " pfadZuName=" + (pfadZuName ? pfad : std::string("-"));
}

}  // namespace

int Drucker::druckeBlock(xarc::plugin2::iface::IVorgang* vorgang, IPrintDaten* daten, std::int64_t a,
                         std::int64_t c, bool mehrereBloecke, int reserviert, bool option) {
    const int block = aufrufe_++;
    protokoll.push_back("block " + std::to_string(block) + " vorgang=" + std::to_string(vorgang != nullptr) +
                        " a=" + std::to_string(a) + " c=" + std::to_string(c) +
                        " mehrere=" + std::to_string(mehrereBloecke) +
                        " reserviert=" + std::to_string(reserviert) + " option=" + std::to_string(option));
    if (block == wirftBeiBlock) {
        throw std::runtime_error("Druckkomponente gescheitert");
    }
    std::unique_ptr<IPrintDatenIterator> it(daten->createPrintIterator());
    for (; it->isValid(); it->next()) {
        protokoll.push_back(feldZeile(*daten, it->getIdentifier(), it->getWert()));
    }
    protokoll.push_back(
        "index=" + std::to_string(daten->getBlockIndex()) + " anzahl=" +
        std::to_string(daten->getBlockAnzahl()) + " kontext=" + std::to_string(daten->getKontext()) +
        " pdf=" + daten->getPdfDateiname() + " false=" + std::to_string(daten->getFalse()) +
        " eindeutig=" + std::to_string(daten->isFeldnamenEindeutig()) +
        " steuerdaten=" + std::to_string(daten->getControlData() != nullptr) + " ticket=" +
        (daten->getNutzdatenblock() != nullptr ? daten->getNutzdatenblock()->getNutzdatenTicket()
                                               : std::string("-")));
    daten->setOhneSbKz(true);
    for (it.reset(daten->createPrintIterator()); it->isValid(); it->next()) {
        protokoll.push_back("ohneSbKz " + it->getIdentifier()->getName() +
                            codeTexte(*daten, it->getIdentifier()));
    }
    return block < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(block)] : 0;
}

}  // namespace xarcapi

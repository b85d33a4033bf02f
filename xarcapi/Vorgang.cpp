#include "xarcapi/StandInObjects.h"

namespace xarcapi {

bool ControlData::anreichernA(const std::string& key) {
    anreicherungenA.push_back(key);
    return true;
}

bool ControlData::anreichernB(const std::string& key) {
    anreicherungenB.push_back(key);
    return true;
}

Vorgang::Vorgang(std::string xml) : xml_(std::move(xml)) {}

Vorgang::~Vorgang() {
    delete nutzdaten_;
}

void Vorgang::setNutzdaten(xarc::plugin2::iface::INutzdaten* nutzdaten) {
    // The caller that replaces a list deletes the old one.
    nutzdaten_ = nutzdaten;
}

void Vorgang::setXmlAusschnitt(const xarc::plugin2::iface::XmlAusschnitt& ausschnitt) {
    ausschnitt_ = ausschnitt;
    hasAusschnitt_ = true;
}

std::string Vorgang::ausschnittText() const {
    const char* begin = xml_.data();
    const char* end = begin + xml_.size();
    const char* first = ausschnitt_.anfang;
    if (first == nullptr || first < begin || first > end ||
        ausschnitt_.laenge > static_cast<std::size_t>(end - first)) {
        return std::string();
    }
    return std::string(first, ausschnitt_.laenge);
}

}  // namespace xarcapi

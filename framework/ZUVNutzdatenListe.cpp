#include "framework/ZUVNutzdatenListe.h"

#include <stdexcept>

#include "framework/HostLogger.h"

namespace xarc::zuv2 {

void ZUVNutzdatenListe::dump() {
    logHost(LogLevel::Info, "ZUVNutzdatenListe  Nutzdatenliste mit ", bloecke_.size(), " Nutzdatensaetzen:");
    for (std::size_t i = 0; i < bloecke_.size(); ++i) {
        logHost(LogLevel::Debug, "ZUVNutzdatenListe  - ", i + 1, ". Nutzdatensatz:");
        bloecke_[i]->dump();
    }
}

ZUVDaten* ZUVNutzdatenListe::at(std::size_t i) const {
    if (i >= bloecke_.size()) {
        throw std::out_of_range("invalid vector<T> subscript");
    }
    return bloecke_[i].get();
}

void ZUVNutzdatenListe::add(std::unique_ptr<ZUVDaten>&& block) {
    if (block != nullptr) {
        bloecke_.push_back(std::move(block));
    }
}

}  // namespace xarc::zuv2

#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "framework/ZUVDaten.h"
#include "host/INutzdaten.h"

namespace xarc::zuv2 {

// The request's list of data blocks; owns them.
class ZUVNutzdatenListe : public plugin2::iface::INutzdaten {
public:
    ZUVNutzdatenListe() = default;
    ~ZUVNutzdatenListe() override = default;

    ZUVNutzdatenListe(const ZUVNutzdatenListe&) = delete;
    ZUVNutzdatenListe& operator=(const ZUVNutzdatenListe&) = delete;

    void dump() override;

    std::size_t size() const { return bloecke_.size(); }
    // std::out_of_range at or beyond the end.
    ZUVDaten* at(std::size_t i) const;
    void add(std::unique_ptr<ZUVDaten>&& block);

private:
    std::vector<std::unique_ptr<ZUVDaten>> bloecke_;
};

}  // namespace xarc::zuv2

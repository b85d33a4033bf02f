#pragma once

#include "framework/ZUVNutzdatenListe.h"
#include "host/IVorgang.h"

namespace xarc::zuv2 {

// The request's data-block list as the reader set it; null, with an error
// logged, when it is missing or of a foreign type.
ZUVNutzdatenListe* requireNutzdatenListe(plugin2::iface::IVorgang* vorgang);

}  // namespace xarc::zuv2

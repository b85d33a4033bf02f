#pragma once

#include <cstddef>
#include <vector>

namespace sarvekrules_42_0 {

// A layer mask selects the layers a walk narrows to the indices met in the
// data; its last bit stands for the last layer of a walk with a USB layer,
// and layers past it are always selected.
using EbenenMaske = std::vector<bool>;

bool sindMaskenGleich(const EbenenMaske& a, const EbenenMaske& b);
bool istMaskeGesetzt(const EbenenMaske& maske);
bool istEbeneAusgewaehlt(const EbenenMaske& maske, std::size_t k);
bool istLetzteEbeneAusgewaehlt(const EbenenMaske& maske);

}  // namespace sarvekrules_42_0

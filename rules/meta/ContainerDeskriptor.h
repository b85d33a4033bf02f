#pragma once

#include <cstdint>

namespace sarvekrules_42_0 {

// The generated record of one repeating group; arrays of them end with a
// record whose pfad is null, and parents come before their children.
struct ContainerDeskriptor {
    const char* pfad;
    // 0: none.
    int32_t maxIndex;
    // Names or paths joined by ","; null or empty: none.
    const char* indexFields;
    // -1: none.
    int32_t maxUSB;
    // The path of the USB index field; read for top-level groups only, null
    // for none.
    const char* usbIndexFeld;
};

}  // namespace sarvekrules_42_0

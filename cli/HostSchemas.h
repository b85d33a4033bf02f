#pragma once

// The header schemas that the host itself supplies for the envelope's
// includes, compressed at build time like the plugin's.

#include <cstdint>

namespace xarc::check {

struct SchemaTables {
    const void* const* data;                 // zlib streams; ended by nullptr
    const char* const* names;                // file names; ended by nullptr
    const std::uint32_t* compressedSizes;    // ended by 0
    const std::uint32_t* uncompressedSizes;  // ended by 0
};

extern const SchemaTables HOST_SCHEMAS;

}  // namespace xarc::check

#pragma once

// The request-document schemas that the plugin carries, zlib-compressed at
// build time, in the shape the schema resolver registers them: four parallel
// columns, the data column ended by a null pointer.

#include <cstdint>

namespace xarc::datenabholung {

struct SchemaTables {
    const void* const* data;                 // zlib streams; ended by nullptr
    const char* const* names;                // file names; ended by nullptr
    const std::uint32_t* compressedSizes;    // bytes of each stream; ended by 0
    const std::uint32_t* uncompressedSizes;  // bytes of each schema; ended by 0
};

// Version-12 payloads: the envelope, then the payload schema it includes.
extern const SchemaTables SCHEMA_TABLES_12;
// Version-16 payloads: the payload schema, then the envelope that imports it.
extern const SchemaTables SCHEMA_TABLES_16;

inline constexpr char ENTRY_SCHEMA_NAME_12[] = "sarvek11_datenabholung_12_extern.xsd";
inline constexpr char ENTRY_SCHEMA_NAME_16[] = "sarvek11_datenabholung_16.xsd";
inline constexpr char SCHEMA_VERSION_12[] = "SarvekDatenabholung_v2.12.3";
inline constexpr char SCHEMA_VERSION_16[] = "SarvekDatenabholung_v16.3.2";

}  // namespace xarc::datenabholung

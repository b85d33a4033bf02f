#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "framework/BasePluginService.h"
#include "host/IHostServices.h"

namespace xarc::zuv2 {

// A schema whose data are computed on demand: the provider writes both
// sizes and returns the data.
struct SchemaProviderEntry {
    std::string name;
    const void* (*provider)(std::size_t* uncompressedSize, std::size_t* compressedSize);
};

// One registered schema; the zlib data belong to the plugin's constant
// tables and are never copied or freed.
struct SchemaEntry {
    const void* data;
    std::size_t compressedSize;
    std::size_t uncompressedSize;
};

// Hands the host the plugin's XML schemas, still compressed.
class BaseResolverService : public BasePluginService<plugin2::iface::ISchemaResolverService> {
public:
    // The three texts point into constant data; each may be null.
    BaseResolverService(plugin2::iface::IHostObject* hostObjekt, const char* entrySchemaName,
                        const char* secondSchemaName, const char* version);
    BaseResolverService(plugin2::iface::IHostObject* hostObjekt, const SchemaProviderEntry* providers,
                        std::size_t providerCount);

    // Four parallel arrays, read up to the first null data pointer; a name
    // already present keeps its first entry.
    void registerSchemas(const void* const* data, const char* const* names,
                         const std::uint32_t* compressedSizes, const std::uint32_t* uncompressedSizes);

    bool getEntrySchemaName(std::string& out) override;
    bool getSecondSchemaName(std::string& out) override;
    bool resolveSchema(std::string name, const void** data, std::size_t* uncompressedSize,
                       std::size_t* compressedSize) override;
    // "NN" when no version was given.
    std::string getSchemaVersion() override;
    std::string emptyTextSlot5() override;

private:
    const SchemaProviderEntry* providers_ = nullptr;
    std::size_t providerCount_ = 0;
    std::map<std::string, SchemaEntry> schemas_;
    const char* entrySchemaName_ = nullptr;
    const char* secondSchemaName_ = nullptr;
    const char* version_ = nullptr;
};

}  // namespace xarc::zuv2

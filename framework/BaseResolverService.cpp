/*
 * Answers the host's questions for schema names and schema data from two sources: a table of
 * provider functions and a map filled by registerSchemas. A lookup tries the providers first, so
 * they win over a registered schema of the same name. The data are handed out as pointers with
 * their sizes, still compressed, and nothing here inflates or frees them.
 */
#include "framework/BaseResolverService.h"

namespace xarc::zuv2 {

namespace {

// A null name leaves out untouched and gives false; assigning null to a std::string would be
// undefined behaviour.
bool copyName(const char* name, std::string& out) {
    if (name == nullptr) {
        return false;
    }
    out = name;
    return true;
}

}  // namespace

BaseResolverService::BaseResolverService(plugin2::iface::IHostObject* hostObjekt, const char* entrySchemaName,
                                         const char* secondSchemaName, const char* version)
    : BasePluginService(hostObjekt),
      entrySchemaName_(entrySchemaName),
      secondSchemaName_(secondSchemaName),
      version_(version) {}

// Only the pointer to the table is kept, so the table must outlive the service. A null table
// forces the count to 0, which keeps the lookup loop from touching it.
BaseResolverService::BaseResolverService(plugin2::iface::IHostObject* hostObjekt,
                                         const SchemaProviderEntry* providers, std::size_t providerCount)
    : BasePluginService(hostObjekt),
      providers_(providers),
      providerCount_(providers != nullptr ? providerCount : 0) {}

void BaseResolverService::registerSchemas(const void* const* data, const char* const* names,
                                          const std::uint32_t* compressedSizes,
                                          const std::uint32_t* uncompressedSizes) {
    if (data == nullptr || names == nullptr || compressedSizes == nullptr || uncompressedSizes == nullptr) {
        return;
    }
    // Only data marks the end, so the other three arrays need an element for each row before it.
    // emplace ignores a name already in the map, also across several calls.
    for (std::size_t i = 0; data[i] != nullptr; ++i) {
        // A row without a name cannot be asked for.
        if (names[i] != nullptr) {
            schemas_.emplace(names[i], SchemaEntry{data[i], compressedSizes[i], uncompressedSizes[i]});
        }
    }
}

bool BaseResolverService::getEntrySchemaName(std::string& out) {
    return copyName(entrySchemaName_, out);
}

bool BaseResolverService::getSecondSchemaName(std::string& out) {
    return copyName(secondSchemaName_, out);
}

bool BaseResolverService::resolveSchema(std::string name, const void** data, std::size_t* uncompressedSize,
                                        std::size_t* compressedSize) {
    // A host that passes no outputs cannot be handed anything.
    if (data == nullptr || uncompressedSize == nullptr || compressedSize == nullptr) {
        return false;
    }
    *uncompressedSize = 0;
    // A linear search in table order: of two providers with the same name, the first answers.
    for (std::size_t i = 0; i < providerCount_; ++i) {
        if (providers_[i].name == name) {
            *data = providers_[i].provider(uncompressedSize, compressedSize);
            return true;
        }
    }
    auto it = schemas_.find(name);
    // For an unknown name the uncompressed size has already been set to 0, while data and the
    // compressed size keep the caller's values; callers must go by the return value.
    if (it == schemas_.end()) {
        return false;
    }
    *data = it->second.data;
    *uncompressedSize = it->second.uncompressedSize;
    *compressedSize = it->second.compressedSize;
    return true;
}

std::string BaseResolverService::getSchemaVersion() {
    return version_ != nullptr ? version_ : "NN";
}

std::string BaseResolverService::emptyTextSlot5() {
    return std::string();
}

}  // namespace xarc::zuv2

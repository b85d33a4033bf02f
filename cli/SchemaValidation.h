#pragma once

#include <optional>
#include <string>

#include "host/IHostServices.h"

namespace xarc::check {

// The first finding of a schema validation, with its place in the document.
struct SchemaFehler {
    std::string dokument;  // the schema file it is in; empty for the request
    unsigned long zeile = 0;
    unsigned long spalte = 0;
    std::string meldung;
};

// Validates the request against the plugin's schemas (inflated from the
// resolver) and the host's header schemas, all served from memory: no file
// or network access. Nothing when the request is valid.
std::optional<SchemaFehler> validateRequest(const std::string& xml,
                                            plugin2::iface::ISchemaResolverService& resolver);

}  // namespace xarc::check

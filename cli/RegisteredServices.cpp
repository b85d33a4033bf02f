/*
 * Picks the first registered service whose kind matches and whose '|'-separated list holds the
 * Datenart, so registration order decides between duplicates.
 */
#include "cli/RegisteredServices.h"

#include <algorithm>

namespace xarc::check {

namespace {

// Compares whole entries, not substrings: in "AB|C" the pieces are "AB" (0 to 2) and "C" (3 to 4),
// so "A" is not listed. The last piece has no '|' behind it and ends at size().
bool listed(const std::string& datenarten, const std::string& datenart) {
    std::size_t start = 0;
    while (start <= datenarten.size()) {
        const std::size_t end = std::min(datenarten.find('|', start), datenarten.size());
        if (datenarten.compare(start, end - start, datenart) == 0) {
            return true;
        }
        start = end + 1;
    }
    return false;
}

}  // namespace

std::string findService(const std::vector<xarcapi::PluginRegistrar::Service>& services, int kind,
                        const std::string& datenart) {
    for (const auto& service : services) {
        if (service.kind == kind && listed(service.datenarten, datenart)) {
            return service.exportName;
        }
    }
    return std::string();
}

}  // namespace xarc::check

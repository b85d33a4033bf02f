#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/base/ITableCache.h"

namespace testsupport {

// Compressed CSV tables and their descriptor array, as generated code holds
// them.
class TabellenQuelle {
public:
    // Without groesse the descriptor carries the true size.
    void add(const std::string& name, const std::string& csv, std::optional<int32_t> groesse = std::nullopt);
    // The array with its closing entry.
    const sarvekrules_42_0::TabellenDeskriptor* get();

private:
    std::vector<std::unique_ptr<std::string>> namen;
    std::vector<std::unique_ptr<std::vector<unsigned char>>> puffer;
    std::vector<sarvekrules_42_0::TabellenDeskriptor> deskriptoren;
    std::vector<sarvekrules_42_0::TabellenDeskriptor> liste;
};

}  // namespace testsupport

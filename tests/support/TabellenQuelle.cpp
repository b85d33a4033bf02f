/*
 * Compresses CSV texts with zlib and lists them as descriptors closed by an all-null entry. The
 * descriptors point into heap strings and buffers owned by the object, so they hold only while it
 * lives.
 */
#include "tests/support/TabellenQuelle.h"

#include <stdexcept>

#include <zlib.h>

namespace testsupport {

void TabellenQuelle::add(const std::string& name, const std::string& csv, std::optional<int32_t> groesse) {
    uLongf laenge = compressBound(static_cast<uLong>(csv.size()));
    auto daten = std::make_unique<std::vector<unsigned char>>(laenge);
    if (compress(daten->data(), &laenge, reinterpret_cast<const Bytef*>(csv.data()),
                 static_cast<uLong>(csv.size())) != Z_OK) {
        throw std::runtime_error("compress failed");
    }
    daten->resize(laenge);
    namen.push_back(std::make_unique<std::string>(name));
    deskriptoren.push_back({namen.back()->c_str(), groesse.value_or(static_cast<int32_t>(csv.size())),
                            static_cast<int32_t>(laenge), daten->data()});
    puffer.push_back(std::move(daten));
}

const sarvekrules_42_0::TabellenDeskriptor* TabellenQuelle::get() {
    // A copy takes the closing entry, so deskriptoren stays open for later adds; the next call may
    // invalidate the pointer returned here.
    liste = deskriptoren;
    liste.push_back({nullptr, 0, 0, nullptr});
    return liste.data();
}

}  // namespace testsupport

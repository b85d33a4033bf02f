#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace xarc::util {

// A version number of (at least) four 16-bit parts, read from any text in which non-digits
// separate the numbers and written joined with ", ".
class Version {
public:
    Version();
    Version(const std::string& text);
    Version(const char* text);
    Version(uint16_t a, uint16_t b, uint16_t c, uint16_t d);
    virtual ~Version() = default;

    // Reads the numbers of text; true (and valid) when at least four were found.
    bool parse(const std::string& text);
    bool isValid() const { return valid_; }

    // index 0 to 3; other indices are ignored.
    void setPart(size_t index, uint16_t value);
    const std::vector<uint16_t>& getParts() const { return parts_; }

    // -1, 0 or 1 by the first four parts.
    static int compare(const Version& a, const Version& b);

    // Empty when the first four parts are 0, else e.g. "35, 5, 4, 0".
    std::string toString() const;

private:
    bool valid_ = false;
    std::vector<uint16_t> parts_;
};

bool operator==(const Version& a, const Version& b);
bool operator!=(const Version& a, const Version& b);
bool operator<(const Version& a, const Version& b);
bool operator<=(const Version& a, const Version& b);
bool operator>(const Version& a, const Version& b);
bool operator>=(const Version& a, const Version& b);
std::ostream& operator<<(std::ostream& out, const Version& version);

std::unique_ptr<Version> getProductVersion();
std::unique_ptr<Version> getFileVersion();
// The version of the host's plugin interface that this library implements.
std::string getPluginApiVersion();

}  // namespace xarc::util

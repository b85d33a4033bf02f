#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace xarc::util::xml {

// A value that cannot be decoded. The accessor that decoded it fills in the
// query path, so that a catcher can say which path failed.
class ParseException : public std::runtime_error {
public:
    explicit ParseException(const std::string& message);

    const std::string& getQueryPath() const { return queryPath_; }
    void setQueryPath(const std::string& path) { queryPath_ = path; }

private:
    std::string queryPath_;
};

// Resolves the predefined entities and character references of a raw value;
// CDATA sections are copied verbatim without their markers.
std::string decodeXmlText(const char* data, std::size_t length);

}  // namespace xarc::util::xml

/*
 * Reads, compares and prints version numbers. The constructors that take a text hand it to parse,
 * which splits it at non-digits and fills parts_; compare and toString then work on the first four
 * parts, and the operators rest on those two. Constructors and parse leave at least four elements
 * in parts_, so the other methods index the first four without a size check. The functions at the
 * end supply fixed version numbers.
 */
#include "utility/Version.h"

#include "utility/StringUtil.h"

#include <boost/lexical_cast/try_lexical_convert.hpp>

namespace xarc::util {

namespace {

constexpr size_t kCompared = 4;

}  // namespace

Version::Version() : parts_(kCompared, 0) {}

Version::Version(const std::string& text) {
    parse(text);
}

Version::Version(const char* text) {
    parse(text == nullptr ? std::string() : std::string(text));
}

Version::Version(uint16_t a, uint16_t b, uint16_t c, uint16_t d) : parts_{a, b, c, d} {}

bool Version::parse(const std::string& text) {
    parts_.clear();
    std::string number;
    // Appends the pending number; false when it is out of range, which ends the reading.
    auto flush = [&]() {
        // Neighbouring separators, as in ", ", leave no pending digits; that adds no part and does
        // not stop the reading.
        if (number.empty()) {
            return true;
        }
        int16_t value = 0;
        const bool converted = boost::conversion::try_lexical_convert(number, value);
        number.clear();
        if (converted) {
            parts_.push_back(static_cast<uint16_t>(value));
        }
        return converted;
    };
    bool reading = true;
    for (size_t i = 0; reading && i < text.size(); ++i) {
        if (isDigit(static_cast<unsigned char>(text[i]))) {
            number += text[i];
        } else {
            reading = flush();
        }
    }
    if (reading) {
        // A number that ends the text has no separator behind it to trigger the flush.
        flush();
    }
    // Judged before the padding, which would make every text look complete: "1.2" becomes 1, 2, 0,
    // 0 but stays invalid.
    valid_ = parts_.size() >= kCompared;
    if (parts_.size() < kCompared) {
        parts_.resize(kCompared, 0);
    }
    return valid_;
}

void Version::setPart(size_t index, uint16_t value) {
    if (index < kCompared) {
        parts_[index] = value;
    }
}

int Version::compare(const Version& a, const Version& b) {
    for (size_t i = 0; i < kCompared; ++i) {
        const auto left = static_cast<int16_t>(a.parts_[i]);
        const auto right = static_cast<int16_t>(b.parts_[i]);
        if (left != right) {
            return left < right ? -1 : 1;
        }
    }
    return 0;
}

std::string Version::toString() const {
    bool allZero = true;
    for (size_t i = 0; i < kCompared; ++i) {
        allZero = allZero && parts_[i] == 0;
    }
    if (allZero) {
        return std::string();
    }
    std::string text;
    for (size_t i = 0; i < kCompared; ++i) {
        if (i > 0) {
            text += ", ";
        }
        text += std::to_string(parts_[i]);
    }
    return text;
}

bool operator==(const Version& a, const Version& b) {
    return Version::compare(a, b) == 0;
}
bool operator!=(const Version& a, const Version& b) {
    return Version::compare(a, b) != 0;
}
bool operator<(const Version& a, const Version& b) {
    return Version::compare(a, b) < 0;
}
bool operator<=(const Version& a, const Version& b) {
    return Version::compare(a, b) <= 0;
}
bool operator>(const Version& a, const Version& b) {
    return Version::compare(a, b) > 0;
}
bool operator>=(const Version& a, const Version& b) {
    return Version::compare(a, b) >= 0;
}

std::ostream& operator<<(std::ostream& out, const Version& version) {
    return out << version.toString();
}

std::unique_ptr<Version> getProductVersion() {
    return std::make_unique<Version>("35, 5, 4, 0");
}

std::unique_ptr<Version> getFileVersion() {
    return std::make_unique<Version>("2022, 3, 23, 1");
}

std::string getPluginApiVersion() {
    return "34.0.0.0";
}

}  // namespace xarc::util

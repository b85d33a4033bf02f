#pragma once

#include <string>

#include "rules/values/ZUVValue.h"

namespace sarvekrules_42_0 {

// A rule value holding a text.
class ZUVString : public ZUVValue {
public:
    static const ZUVString UNVOLLSTAENDIG;
    static const ZUVString UNGUELTIG;

    ZUVString(std::string text, bool unvollstaendig, bool ungueltig);

    bool isUngueltig() const override { return ungueltig_; }
    bool isUnvollstaendig() const override { return unvollstaendig_; }
    bool hasWert() const override { return !text_.empty(); }

    const std::string& getWert() const { return text_; }

    // Byte-wise, a proper prefix first; the flags are not compared.
    bool operator<(const ZUVString& other) const { return text_ < other.text_; }
    bool operator==(const ZUVString& other) const { return text_ == other.text_; }
    bool operator!=(const ZUVString& other) const { return text_ != other.text_; }

    // Incomplete only when both parts are; invalid when either is.
    ZUVString concat(const ZUVString& other) const;
    // Incomplete only when this value is and nothing is appended.
    ZUVString concat(const std::string& text) const;

private:
    std::string text_;
    bool unvollstaendig_;
    bool ungueltig_;
};

}  // namespace sarvekrules_42_0

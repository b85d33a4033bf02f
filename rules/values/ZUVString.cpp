/*
 * Joins texts together with their states, building a new value and leaving the operands unchanged.
 */
#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

const ZUVString ZUVString::UNVOLLSTAENDIG("", true, false);
const ZUVString ZUVString::UNGUELTIG("", false, true);

ZUVString::ZUVString(std::string text, bool unvollstaendig, bool ungueltig)
    : text_(std::move(text)), unvollstaendig_(unvollstaendig), ungueltig_(ungueltig) {}

// A complete operand ends the incomplete state even if its text is empty, whereas an empty plain
// string leaves that state as it is.
ZUVString ZUVString::concat(const ZUVString& other) const {
    return ZUVString(text_ + other.text_, unvollstaendig_ && other.unvollstaendig_,
                     ungueltig_ || other.ungueltig_);
}

ZUVString ZUVString::concat(const std::string& text) const {
    return ZUVString(text_ + text, unvollstaendig_ && text.empty(), ungueltig_);
}

}  // namespace sarvekrules_42_0

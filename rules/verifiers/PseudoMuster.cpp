/*
 * Translates a display layout character by character into pattern text and compiles it once the
 * whole layout has been read.
 */
#include "rules/verifiers/PseudoMuster.h"

#include <stdexcept>
#include <string>

namespace sarvekrules_42_0 {

Regex translatePseudoRegex(const char* text, std::size_t length) {
    std::string muster;
    for (std::size_t i = 0; i < length; ++i) {
        const char zeichen = text[i];
        if (zeichen == 'Z') {
            muster += "\\d";
        } else if (zeichen == 'B') {
            muster += "[A-Z]";
        } else if (zeichen == '-') {
            // The hyphen stands last in the class, so it means itself and not a range.
            muster += "[ \\/\\.-]{0,1}";
        } else if ((zeichen >= '0' && zeichen <= '9') || zeichen == '@' || zeichen == '|') {
            muster += zeichen;
        } else {
            throw std::domain_error(std::string("Unhandled character in pseudo-regex encountered: '") +
                                    zeichen + "'");
        }
    }
    return Regex(muster, 0);
}

}  // namespace sarvekrules_42_0

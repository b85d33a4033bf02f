#include "rules/verifiers/FesteMuster.h"

namespace sarvekrules_42_0 {

namespace {

// ASCII digits only: under PCRE2's UTF mode [0-9] takes no other digit, and
// a byte of invalid UTF-8 fails the match as it fails here.
bool nurZiffern(std::string_view text) {
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

}  // namespace

bool passtBundesform(std::string_view text) {
    return text.size() == 13 && text[4] == '0' && nurZiffern(text);
}

bool passtDreizehnZiffern(std::string_view text) {
    return text.size() == 13 && nurZiffern(text);
}

bool passtBundessteuernummer(std::string_view text) {
    return text.size() == 13 && text.substr(0, 5) == "91160" && nurZiffern(text);
}

bool passtBundesfinanzamtsnummer(std::string_view text) {
    return text.size() == 4 && nurZiffern(text);
}

bool passtEWAz(std::string_view text) {
    return text.size() >= 13 && text.size() <= 19 && (text[4] == '0' || text[4] == '4' || text[4] == '5') &&
           nurZiffern(text);
}

int ziffernWert(std::string_view ziffern) {
    int wert = 0;
    for (char c : ziffern) {
        wert = wert * 10 + (c - '0');
    }
    return wert;
}

}  // namespace sarvekrules_42_0

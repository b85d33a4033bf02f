#include "rules/check/ErsetzePlatzhalter.h"

#include <cstring>

namespace sarvekrules_42_0 {

void ersetzePlatzhalter(std::string& text, const char* platzhalter, const std::string& wert) {
    const std::size_t laenge = std::strlen(platzhalter);
    if (laenge == 0) {
        return;
    }
    for (std::size_t position = text.find(platzhalter); position != std::string::npos;
         position = text.find(platzhalter, position + wert.size())) {
        text.replace(position, laenge, wert);
    }
}

}  // namespace sarvekrules_42_0

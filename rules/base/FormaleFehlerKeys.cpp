/*
 * Keeps one empty string alive for callers that return text by reference.
 */
#include "rules/base/FormaleFehlerKeys.h"

namespace sarvekrules_42_0 {

const std::string& leererText() {
    static const std::string leer;
    return leer;
}

}  // namespace sarvekrules_42_0

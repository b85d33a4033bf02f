#include "rules/functions/PatternCache.h"

#include <mutex>
#include <unordered_map>

namespace sarvekrules_42_0 {

namespace {

// Elements of an unordered_map never move, so references handed out stay
// valid while others are inserted.
struct Muster {
    std::mutex mutex;
    std::unordered_map<std::string, Regex> kompiliert;
};

// Never destroyed: a reference handed out must outlive every static object
// that might still match at exit.
Muster& muster() {
    static Muster* const einzig = new Muster;
    return *einzig;
}

}  // namespace

const Regex& PatternCache::getCompiledPattern(const std::string& text) {
    Muster& alle = muster();
    // Compiling under the lock: concurrent first uses of a text get one
    // pattern, compiled once.
    std::lock_guard<std::mutex> sperre(alle.mutex);
    auto eintrag = alle.kompiliert.find(text);
    if (eintrag == alle.kompiliert.end()) {
        eintrag = alle.kompiliert.emplace(text, Regex(text, 0)).first;
    }
    return eintrag->second;
}

}  // namespace sarvekrules_42_0

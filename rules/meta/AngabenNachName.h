#pragma once

#include <mutex>
#include <string>
#include <unordered_map>

namespace sarvekrules_42_0 {

// Records gathered once per name and kept; a record is never replaced, so
// a reference to it stays valid. A gathering that throws keeps nothing, so
// the next request throws again. Safe for concurrent requests.
template <typename Angaben>
class AngabenNachName {
public:
    template <typename Sammle>
    const Angaben& fuer(const std::string& name, Sammle sammle) const {
        const std::lock_guard<std::mutex> sperre(mutex);
        auto gefunden = angaben.find(name);
        if (gefunden == angaben.end()) {
            gefunden = angaben.emplace(name, sammle()).first;
        }
        return gefunden->second;
    }

private:
    mutable std::mutex mutex;
    mutable std::unordered_map<std::string, Angaben> angaben;
};

}  // namespace sarvekrules_42_0

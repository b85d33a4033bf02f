#pragma once

#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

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
    // Null when nothing is kept for the name.
    const Angaben* finde(const std::string& name) const {
        const std::lock_guard<std::mutex> sperre(mutex);
        auto gefunden = angaben.find(name);
        return gefunden == angaben.end() ? nullptr : &gefunden->second;
    }
    // What another request kept meanwhile stays.
    const Angaben& behalte(const std::string& name, Angaben neu) const {
        const std::lock_guard<std::mutex> sperre(mutex);
        return angaben.emplace(name, std::move(neu)).first->second;
    }

private:
    mutable std::mutex mutex;
    mutable std::unordered_map<std::string, Angaben> angaben;
};

}  // namespace sarvekrules_42_0

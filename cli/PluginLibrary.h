#pragma once

#include <stdexcept>
#include <string>

namespace xarc::check {

// A plugin loaded with dlopen and closed with the object.
class PluginLibrary {
public:
    // Throws PluginError when the library cannot be loaded.
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();

    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    // The exported function of that name; throws PluginError when missing.
    template <class Function>
    Function function(const std::string& name) const {
        return reinterpret_cast<Function>(address(name));
    }

    // The plugin built next to the running program, or, when none lies
    // there, the one installed in the library folder beside its own.
    static std::string defaultPath();

private:
    void* address(const std::string& name) const;

    void* handle_;
};

class PluginError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace xarc::check

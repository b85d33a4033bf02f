/*
 * Opens the plugin's shared library and looks up its exports by name; a failed load or lookup
 * becomes a PluginError. The handle lives from constructor to destructor, so function pointers
 * taken from it must not be used after the object is gone.
 */
#include "cli/PluginLibrary.h"

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

namespace xarc::check {

namespace {
const char* const PLUGIN_FILE = "libxarc_datenabholung.so";

std::string lastError() {
    const char* text = dlerror();
    return text != nullptr ? text : "unbekannter Fehler";
}
}  // namespace

// RTLD_NOW binds the library's undefined symbols here, so a missing one fails the load and not a
// later call. When the constructor throws, the destructor does not run, so dlclose never gets a
// null handle.
PluginLibrary::PluginLibrary(const std::string& path) : handle_(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (handle_ == nullptr) {
        throw PluginError("Plugin kann nicht geladen werden: " + lastError());
    }
}

PluginLibrary::~PluginLibrary() {
    dlclose(handle_);
}

void* PluginLibrary::address(const std::string& name) const {
    dlerror();
    void* symbol = dlsym(handle_, name.c_str());
    if (symbol == nullptr) {
        throw PluginError("Funktion fehlt im Plugin: " + name);
    }
    return symbol;
}

std::string PluginLibrary::defaultPath() {
    char exe[PATH_MAX];
    const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
    if (length <= 0) {
        // A bare name without a slash makes dlopen go through its library search path.
        return PLUGIN_FILE;
    }
    const std::string self(exe, static_cast<std::size_t>(length));
    // Keeps the trailing slash: "/opt/x/bin/tool" gives "/opt/x/bin/".
    const std::string folder = self.substr(0, self.find_last_of('/') + 1);
    const std::string beside = folder + PLUGIN_FILE;
    // Installed, the plugin lies in the library folder instead.
    const std::string installed = folder + XARC_LIBDIR_FROM_BINDIR + "/" + PLUGIN_FILE;
    if (access(beside.c_str(), F_OK) != 0 && access(installed.c_str(), F_OK) == 0) {
        return installed;
    }
    return beside;
}

}  // namespace xarc::check

#include "xarcapi/HostObjects.h"
#include "xarcapi/HostState.h"

namespace xarcapi {

namespace {

namespace iface = xarc::plugin2::iface;

constexpr int kFound = 0;
constexpr int kNotFound = 1;

template <class Value>
int lookUp(const std::map<std::string, Value>& values, const std::string& key, Value& out) {
    auto it = values.find(key);
    if (it == values.end()) {
        return kNotFound;
    }
    out = it->second;
    return kFound;
}

// Answers from the settings that the control API set.
class SettingsObject : public iface::ISettingsObject {
public:
    int getString(const std::string& key, std::string& value) override {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        return lookUp(hostState().strings, key, value);
    }
    int getInt(const std::string& key, int& value) override {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        return lookUp(hostState().ints, key, value);
    }
    int getBool(const std::string& key, bool& value) override {
        std::lock_guard<std::mutex> lock(hostState().mutex);
        return lookUp(hostState().bools, key, value);
    }
};

}  // namespace

iface::ISettingsObject& settingsObject() {
    static SettingsObject* settings = new SettingsObject();  // never destroyed, like the state
    return *settings;
}

}  // namespace xarcapi

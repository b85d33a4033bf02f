#pragma once

#include <map>
#include <string>
#include <utility>

#include <boost/any.hpp>

namespace sarvekrules_42_0 {

// The named properties that a format answers, set once when it is built.
class FormatEigenschaften {
public:
    void setze(const std::string& key, boost::any wert) { werte_[key] = std::move(wert); }
    // The empty any for a key without a value.
    const boost::any& get(const std::string& key) const {
        const auto it = werte_.find(key);
        return it != werte_.end() ? it->second : leer_;
    }

private:
    std::map<std::string, boost::any> werte_;
    boost::any leer_;
};

}  // namespace sarvekrules_42_0

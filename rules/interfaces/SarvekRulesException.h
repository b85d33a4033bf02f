#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace sarvekrules_42_0 {

// An error of the rules runtime that names the Datenart it arose in.
class SarvekRulesException : public std::runtime_error {
public:
    SarvekRulesException(std::string anwendung, std::string version, std::string datenart,
                         const std::string& meldung)
        : std::runtime_error(meldung),
          anwendung(std::move(anwendung)),
          version(std::move(version)),
          datenart(std::move(datenart)) {}

    // The message, as what() gives it.
    virtual std::string getText() const { return what(); }
    const std::string& getAnwendung() const { return anwendung; }
    const std::string& getVersion() const { return version; }
    const std::string& getDatenart() const { return datenart; }

private:
    std::string anwendung;
    std::string version;
    std::string datenart;
};

// A value or call that a check of the runtime refuses.
class ValidatorException : public SarvekRulesException {
public:
    using SarvekRulesException::SarvekRulesException;
};

}  // namespace sarvekrules_42_0

#pragma once

#include <map>
#include <string>

namespace sarvekrules_42_0 {

class IDaten;
class IErgebnis;
class ILogger;
class ValidierungsModus;

// The generated check of a take-over's source document: its findings go
// to `ergebnis`.
class IZuordnungsValidator {
public:
    virtual ~IZuordnungsValidator() = default;
    virtual void pruefe(IDaten* daten, const std::map<std::string, const void*>& zusatzObjekte,
                        IErgebnis* ergebnis, const ValidierungsModus& modus, ILogger* logger) const = 0;
};

}  // namespace sarvekrules_42_0

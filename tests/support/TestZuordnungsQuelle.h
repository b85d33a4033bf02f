#pragma once

#include <map>
#include <memory>
#include <vector>

#include "rules/interfaces/IErgebnis.h"
#include "rules/interfaces/ILogger.h"
#include "rules/takeover/IZuordnungsQuelle.h"
#include "rules/takeover/IZuordnungsValidator.h"
#include "rules/takeover/ZuordnungsAuswahl.h"
#include "rules/takeover/ZuordnungsRegel.h"

namespace testsupport {

// The generated check of a source document: with `befund` set it reports
// one finding of art 1 and warns the logger.
class TestValidator : public sarvekrules_42_0::IZuordnungsValidator {
public:
    void pruefe(sarvekrules_42_0::IDaten*, const std::map<std::string, const void*>&,
                sarvekrules_42_0::IErgebnis* ergebnis, const sarvekrules_42_0::ValidierungsModus&,
                sarvekrules_42_0::ILogger* logger) const override {
        ++aufrufe;
        if (befund) {
            ergebnis->addFormalesErgebnis("Formal", "F1", nullptr, "Befund", 1, {}, {}, {});
            logger->warn("Befund");
        }
    }

    bool befund = false;
    mutable int aufrufe = 0;
};

// A take-over source as generated code gives one: it owns its rules and
// answers each rule's choice from `auswahlen` (none for a rule not listed).
class TestZuordnungsQuelle : public sarvekrules_42_0::IZuordnungsQuelle {
public:
    void ermittleAuswahl(sarvekrules_42_0::ZuordnungsAuswahl& auswahl, int regelId, const Felder&,
                         const Felder&) const override {
        const auto gefunden = auswahlen.find(regelId);
        if (gefunden != auswahlen.end()) {
            auswahl = gefunden->second;
        }
    }
    void getZuordnungsRegeln(std::vector<const sarvekrules_42_0::ZuordnungsRegel*>& liste) const override {
        for (const auto& regel : regeln) {
            liste.push_back(regel.get());
        }
        if (leereRegel) {
            liste.push_back(nullptr);
        }
    }
    const sarvekrules_42_0::IMetaDatenartVZApp* getMetaDatenart() const override { return metaDatenart; }
    const sarvekrules_42_0::IZuordnungsValidator* getValidator() const override { return pruefer; }

    std::vector<std::unique_ptr<sarvekrules_42_0::ZuordnungsRegel>> regeln;
    std::map<int, sarvekrules_42_0::ZuordnungsAuswahl> auswahlen;
    const sarvekrules_42_0::IMetaDatenartVZApp* metaDatenart = nullptr;
    TestValidator validator;
    const sarvekrules_42_0::IZuordnungsValidator* pruefer = &validator;
    // Faulty generated code: a null rule after the others.
    bool leereRegel = false;
};

}  // namespace testsupport

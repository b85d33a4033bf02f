#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/base/LoggerImpl.h"
#include "rules/base/ValidationLogger.h"
#include "rules/check/CheckState.h"
#include "rules/check/LegalCharTester.h"
#include "rules/check/ValidierungsModus.h"
#include "rules/values/DarstellungsKonverter.h"

namespace sarvekrules_42_0 {

class FeldWerteIteratorWrapper;
class IDaten;
class IDefdatenSteuernummer;
class IErgebnis;
class IFormatDefinition;
class IIdentifier;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;

// The formal check of one data block: index values, USB index, characters,
// blanks, length and format of every value, findings to an IErgebnis, the
// accepted values into the command's CheckState. Its state points into it,
// so it is neither copied nor moved.
class CheckCommand {
public:
    // A null logger logs nothing.
    CheckCommand(IValidatorIntern* validator, const IMetaDataValidierung* meta, ILogger* logger,
                 IDaten* daten);
    // The caller sets the data on the state before checking.
    CheckCommand(IValidatorIntern* validator, const ValidierungsModus& modus,
                 const IMetaDataValidierung* meta, ILogger* logger);
    CheckCommand(const CheckCommand&) = delete;
    CheckCommand& operator=(const CheckCommand&) = delete;
    virtual ~CheckCommand() = default;

    // A null or empty filter checks every entry; a null ergebnis records
    // nothing. A second check adds to the state.
    void pruefeFormal(const std::set<RtInternalIdentifier>* filter, IErgebnis* ergebnis);

    CheckState& getCheckState() { return checkState; }
    const CheckState& getCheckState() const { return checkState; }
    const ValidierungsModus& getModus() const { return modus; }
    int getAnzahlTestIdNummer() const { return anzahlTestIdNummer; }
    int getHoechsterMaxUsb() const { return hoechsterMaxUsb; }
    IValidatorIntern* getValidator() const { return validator; }

private:
    // A value taken for the state, with its field's record once looked up.
    struct AngenommenerWert {
        std::string angegeben;
        std::string intern;
        const FeldAngaben* feld = nullptr;
    };
    using WertSpeicher = std::map<RtInternalIdentifier, AngenommenerWert>;

    // The entry's value is read from the walk, at the entry.
    void pruefeFeld(const IIdentifier* feld, const FeldWerteIteratorWrapper& eintrag,
                    const FeldPruefAngaben& angaben, const CheckState::Register* filterMap);
    bool pruefeIndexAnzahl(const IIdentifier* feld, std::size_t erwartet);
    bool pruefeMindestIndizes(const IIdentifier* feld);
    bool pruefeHoechstIndizes(const IIdentifier* feld, const std::vector<long>& maxima);
    bool pruefeUsb(const IIdentifier* feld, int maxUsb);
    int pruefeWert(const std::string& wert, const IIdentifier* feld, const FeldPruefAngaben& angaben);
    bool zeichenErlaubt(const std::string& wert, const FeldPruefAngaben& angaben) const;
    void pruefeContainerEintrag(const IIdentifier* feld, const FeldWerteIteratorWrapper& eintrag);
    void speichereWert(RtInternalIdentifier id, std::string angegeben, std::string intern);
    void ergaenzeEltern(const CheckState::Register* filterMap);
    void uebertrageWerte(const CheckState::Register* filterMap);
    void meldeUnbekannteFelder();
    void melde(const IIdentifier* feld, const char* fehlerKey, const std::string& text, bool mitLog);
    IDaten& daten() const;

    std::unique_ptr<LoggerImpl> stillerLogger;
    ValidationLogger logger;
    ValidierungsModus modus;
    DarstellungsKonverter konverter;
    IValidatorIntern* validator;
    const IMetaDataValidierung* meta;
    CheckState checkState;
    LegalCharTester zeichenTester;
    bool melden;
    int32_t anzahlTestIdNummer = 0;
    int32_t hoechsterMaxUsb = -1;
    const IDefdatenSteuernummer* defdaten;
    // For one check.
    IErgebnis* ergebnis = nullptr;
    WertSpeicher wertSpeicher;
};

// The empty map of named objects that a take-over hands to generated code.
const std::map<std::string, const void*>& leereZusatzObjekte();

}  // namespace sarvekrules_42_0

#pragma once

#include <string>
#include <utility>

#include "rules/formats/VordefiniertPruefErgebnis.h"

namespace sarvekrules_42_0 {

class DarstellungsKonverter;
class FormatCheckContext;
class IDefdatenSteuernummer;
struct Feldtyp;

// One predefined field type as a format holds it: checks and converts by
// the type's verifier and reports through the format layer.
class FeldtypVordefiniert {
public:
    // The name is not checked here; an unknown one fails at use.
    explicit FeldtypVordefiniert(std::string&& name);

    VordefiniertPruefErgebnis check(const std::string& value, const IDefdatenSteuernummer* defdaten) const;
    // The check of a format: PaMo leaves the types that read the caller's
    // data unchecked; a tax number in display form is converted first when
    // the display settings ask for it, and a failed conversion is reported.
    VordefiniertPruefErgebnis convertMitFehlermeldung(const FormatCheckContext& context) const;
    // Display form and internal form of tax numbers; other values and
    // empty ones come back unchanged, with a message for empty ones.
    std::pair<std::string, std::string> convert(const std::string& value,
                                                const DarstellungsKonverter& konverter, bool zurOberflaeche,
                                                const IDefdatenSteuernummer* defdaten) const;
    // "testIDNummer" for 705, else the type's key; throws std::runtime_error
    // "FeldtypName nicht unterstuetzt!" for a name without key.
    const std::string& getFehlerKey(int fehlerId) const;

    const std::string& getName() const { return name; }

private:
    // Tax numbers are the only types whose display form differs.
    bool konvertiertSteuernummer(const DarstellungsKonverter& konverter) const;

    std::string name;
    const Feldtyp* typ;
};

}  // namespace sarvekrules_42_0

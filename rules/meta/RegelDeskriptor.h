#pragma once

#include <cstdint>

namespace sarvekrules_42_0 {

// A field that a rule reads.
struct RegelFeldReferenz {
    // The field's Validierung number.
    int32_t feldNummer;
    // Integers joined by ",".
    const char* indexListe;
    int32_t usbIndex;
    // May be null or empty: then `semantischeReferenz` names the key.
    const char* semantischerIndex;
    // May be null: the occurrence whose identifier is the key.
    const RegelFeldReferenz* semantischeReferenz;
};

// The generated record of one rule; arrays of them end with a record whose
// pfadName is null.
struct RegelDeskriptor {
    const char* name;
    const char* pfadName;
    const char* fehlercode;
    const char* fehlertext;
    const char* regelart;
    uint64_t anzahlReferenzen;
    // May be null.
    const RegelFeldReferenz* referenzen;
    const char* fehlerfeld;
};

}  // namespace sarvekrules_42_0

#pragma once

namespace sarvekrules_42_0 {

// The keys of an assignment between Datenarten.
//
// The meta class derives from this struct, so its constants read
// MetaZuordnung::KEY_...; they are constexpr, so no start-up order matters.
struct MetaZuordnungSchluessel {
    static constexpr char KEY_Quelleinheit[] = "Quelleinheit";
    static constexpr char KEY_Zieleinheit[] = "Zieleinheit";
    static constexpr char KEY_BenutzerEntscheidet[] = "BenutzerEntscheidet";
    static constexpr char KEY_GruppenIDFuerNaechsteFreie[] = "GruppenIDFuerNaechsteFreie";

    // The admitted keys in table order, ended by a null pointer.
    static constexpr const char* const SCHLUESSEL_TABELLE[] = {
        KEY_Quelleinheit, KEY_Zieleinheit, KEY_BenutzerEntscheidet, KEY_GruppenIDFuerNaechsteFreie, nullptr,
    };
};

}  // namespace sarvekrules_42_0

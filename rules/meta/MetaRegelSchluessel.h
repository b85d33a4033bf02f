#pragma once

namespace sarvekrules_42_0 {

// The keys of a rule. "Container", "RefVordrucke" and "RefIdentifier" are
// admitted but never set, so no code names them; "Vordruck" is named by no
// operation.
//
// The meta class derives from this struct, so its constants read
// MetaRegel::KEY_...; they are constexpr, so no start-up order matters.
struct MetaRegelSchluessel {
    static constexpr char KEY_Name[] = "Name";
    static constexpr char KEY_PfadName[] = "PfadName";
    static constexpr char KEY_Fehlercode[] = "Fehlercode";
    static constexpr char KEY_Fehlertext[] = "Fehlertext";
    static constexpr char KEY_Regelart[] = "Regelart";
    static constexpr char KEY_RefFelder[] = "RefFelder";
    static constexpr char KEY_Vordruck[] = "Vordruck";
    static constexpr char KEY_Fehlerfeld[] = "Fehlerfeld";
    static constexpr char KEY_ReferenzierteFeldIdentifierIntern[] = "ReferenzierteFeldIdentifierIntern";

    // The admitted keys in table order, ended by a null pointer.
    static constexpr const char* const SCHLUESSEL_TABELLE[] = {
        "Container",    KEY_Name,       KEY_PfadName,  KEY_Fehlercode,  KEY_Fehlertext,
        KEY_Regelart,   "RefVordrucke", KEY_RefFelder, "RefIdentifier", KEY_ReferenzierteFeldIdentifierIntern,
        KEY_Fehlerfeld, nullptr,
    };
};

}  // namespace sarvekrules_42_0

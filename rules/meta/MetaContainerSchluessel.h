#pragma once

namespace sarvekrules_42_0 {

// The keys of a repeating group.
//
// The meta class derives from this struct, so its constants read
// MetaContainer::KEY_...; they are constexpr, so no start-up order matters.
struct MetaContainerSchluessel {
    static constexpr char KEY_Name[] = "Name";
    static constexpr char KEY_PfadName[] = "PfadName";
    static constexpr char KEY_ContainerListe[] = "ContainerListe";
    static constexpr char KEY_RegelListe[] = "RegelListe";
    static constexpr char KEY_FelderListe[] = "FelderListe";
    static constexpr char KEY_MaxIndices[] = "MaxIndices";
    static constexpr char KEY_MaxIndex[] = "MaxIndex";
    static constexpr char KEY_MaxUSB[] = "MaxUSB";
    static constexpr char KEY_USBIndexFeld[] = "USBIndexFeld";
    static constexpr char KEY_IndexFields[] = "IndexFields";

    // The admitted keys in table order, ended by a null pointer.
    static constexpr const char* const SCHLUESSEL_TABELLE[] = {
        KEY_Name,     KEY_PfadName, KEY_ContainerListe, KEY_RegelListe,  KEY_FelderListe, KEY_MaxIndices,
        KEY_MaxIndex, KEY_MaxUSB,   KEY_USBIndexFeld,   KEY_IndexFields, nullptr,
    };
};

}  // namespace sarvekrules_42_0

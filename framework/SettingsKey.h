#pragma once

namespace xarc::zuv2 {

// Keys of the host settings that the framework reads.
namespace SettingsKey {
constexpr const char* MaxFehlerAusgabe = "zuv.ergebnis.maxFehlerAusgabe";
constexpr const char* MaxHinweisAusgabe = "zuv.ergebnis.maxHinweisAusgabe";
constexpr const char* BenannteSemantischeIndizes = "zuv.ergebnis.benannteSemantischeIndizes";
constexpr const char* Druckvorlage = "zuv.druck.vorlage";
// Debug and trace output of the rules runtime.
constexpr const char* RegelDebugAusgabe = "zuv.regeln.debugAusgabe";
}  // namespace SettingsKey

}  // namespace xarc::zuv2

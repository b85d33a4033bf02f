#pragma once

namespace xarc::datenabholung {

// The plugin's own error ids; the host holds their texts.
namespace DatenabholungFehlerId {
constexpr int IdNr = 10450;
constexpr int Veranlagungsjahr = 10451;
constexpr int Von = 10481;
constexpr int Bis = 10482;
constexpr int VonNachBis = 10483;
constexpr int FingerprintFehlt = 10484;
constexpr int FingerprintNichtErlaubt = 10485;
constexpr int ZuVieleNutzdatenbloecke = 10488;
constexpr int UebertragungswegAngegeben = 10489;
}  // namespace DatenabholungFehlerId

}  // namespace xarc::datenabholung

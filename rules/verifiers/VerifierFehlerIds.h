/*
 * Gives each verifier error a number made of a group, in the hundreds, and a position within the
 * group, so that an id such as 604 shows both at once.
 */
#pragma once

// The error ids of the verifiers of predefined field types; 0 is valid.
namespace sarvekrules_42_0 {
namespace VerifierFehlerId {

inline constexpr int GUELTIG = 0;

inline constexpr int BIC_MUSTER = 101;
inline constexpr int BIC_LAND = 102;
inline constexpr int BUNDESFINANZAMTSNUMMER_FORMAT = 201;
inline constexpr int BUNDESFINANZAMTSNUMMER_UNBEKANNT = 202;
inline constexpr int BUNDESSTEUERNUMMER_UNGUELTIG = 301;
inline constexpr int DATUM_UNGUELTIG = 401;
inline constexpr int EMAIL_UNGUELTIG = 501;
inline constexpr int IBAN_FORMAT = 601;
inline constexpr int IBAN_LAND = 602;
inline constexpr int IBAN_AUFBAU = 603;
inline constexpr int IBAN_PRUEFZIFFER = 604;
inline constexpr int IDNR_ZEICHEN = 701;
inline constexpr int IDNR_HAEUFIGKEIT = 702;
inline constexpr int IDNR_LAENGE = 703;
inline constexpr int IDNR_PRUEFZIFFER = 704;
inline constexpr int IDNR_TEST = 705;
inline constexpr int LAENDERKUERZEL_UNBEKANNT = 801;
// UStIdNrVerifier tests in the order of these ids. The last, 905, covers three cases there: a
// misplaced '+' or '*', a prefix without a validator and a number its validator rejects.
inline constexpr int USTIDNR_FORMAT = 901;
inline constexpr int USTIDNR_DE_LAENGE = 902;
inline constexpr int USTIDNR_ZU_KURZ = 903;
inline constexpr int USTIDNR_ZU_LANG = 904;
inline constexpr int USTIDNR_UNGUELTIG = 905;
inline constexpr int STEUERNUMMER_FORMAT = 1001;
inline constexpr int STEUERNUMMER_FINANZAMT = 1002;
inline constexpr int STEUERNUMMER_BEZIRK = 1003;
inline constexpr int STEUERNUMMER_NEGATIVMUSTER = 1004;
inline constexpr int STEUERNUMMER_PRUEFZIFFER = 1005;
// A group apart from 901 to 905: UStIdNrVerifier reports a "DE" number of the wrong length as 902,
// not 1101.
inline constexpr int DEUTSCHE_USTIDNR_LAENGE = 1101;
inline constexpr int DEUTSCHE_USTIDNR_FORMAT = 1102;
inline constexpr int DEUTSCHE_USTIDNR_PRUEFZIFFER = 1103;
inline constexpr int EWAZ_FORMAT = 1601;
inline constexpr int EWAZ_FINANZAMT = 1602;
inline constexpr int EWAZ_PRUEFZIFFER = 1603;
// The numbering jumps from 1603 to 1606, so the ids of a group need not be consecutive.
inline constexpr int EWAZ_ARTZIFFER = 1606;

}  // namespace VerifierFehlerId
}  // namespace sarvekrules_42_0

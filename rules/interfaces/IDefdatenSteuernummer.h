#pragma once

#include <string>
#include <utility>
#include <vector>

// The per-state tax-number data that the caller hands the verifiers. The
// system holds no implementation; generated code supplies one.
namespace sarvekrules_42_0 {

// The display layout of the tax numbers of one Landesnummer. The four texts
// are pasted unescaped into a pattern, so they must match themselves.
class SteuernummerFormat {
public:
    virtual ~SteuernummerFormat() = default;
    // Digits of the district number.
    virtual int getAnzahlStellenBezirk() const = 0;
    // Digits of the tax-office part shown (the last of its four digits).
    virtual int getAnzahlStellenFinanzamt() const = 0;
    // Digits between the district number and the check digit.
    virtual int getAnzahlStellenUnterscheidung() const = 0;
    virtual const std::string& getPraefix() const = 0;
    virtual const std::string& getTrenner1() const = 0;
    virtual const std::string& getTrenner2() const = 0;
    virtual const std::string& getTrenner3() const = 0;
};

// One check-digit procedure.
class SteuernummerPruefverfahren {
public:
    virtual ~SteuernummerPruefverfahren() = default;
    // "11er-Verfahren", "2er-Verfahren", "modifiziertes 11er-Verfahren" or
    // "11er-Verfahren-NRW"; any other name fails the check.
    virtual const std::string& getName() const = 0;
    // Exactly 12 factors.
    virtual const std::vector<int>& getFaktoren() const = 0;
    // At most 12 summands, read by the "2er-Verfahren" only.
    virtual const std::vector<int>& getSummanden() const = 0;
};

class IDefdatenSteuernummer {
public:
    virtual ~IDefdatenSteuernummer() = default;
    virtual const SteuernummerFormat& getSteuernummerFormat(int landesnummer) const = 0;
    virtual bool isFinanzamtBekannt(int finanzamtsnummer) const = 0;
    virtual const SteuernummerPruefverfahren& getPruefverfahren(int landesnummer, int finanzamtsnummer,
                                                                int bezirksnummer) const = 0;
    // Pairs of a whole-match pattern text and a second text that is not read.
    virtual const std::vector<std::pair<std::string, std::string>>& getNegativmuster(
        int landesnummer) const = 0;
    virtual bool isLaenderkuerzelBekannt(const std::string& kuerzel) const = 0;
};

}  // namespace sarvekrules_42_0

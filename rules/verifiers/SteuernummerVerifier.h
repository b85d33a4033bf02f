#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "rules/base/Regex.h"
#include "rules/interfaces/IFeldtypVordefiniert.h"
#include "rules/verifiers/FesteMuster.h"

namespace sarvekrules_42_0 {

class IDefdatenSteuernummer;
class SteuernummerFormat;

// Tax numbers: the 13-digit federal form is checked against the caller's
// per-state data and converted to and from the state's display form, which
// ends with "@" and the Landesnummer.
class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // 0, or 1001 to 1005. With null data only the federal form is checked.
    int check(const std::string& value, const IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToIntern(const std::string& value,
                                                        const IDefdatenSteuernummer* defdaten) const override;
    std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& value, const IDefdatenSteuernummer* defdaten) const override;

    // The check shared with the federal tax number and the assessment file
    // number: `muster` must match the whole value, its groups 1 and 2 give
    // the tax office (-1 without groups).
    int pruefeVerfahren(const std::string& value, const IDefdatenSteuernummer* defdaten, const Regex& muster,
                        bool finanzamtBekannt) const;
    // The same for a value whose pattern the caller has matched itself.
    int pruefeVerfahren(const std::string& value, const IDefdatenSteuernummer* defdaten, int finanzamtsnummer,
                        bool finanzamtBekannt) const;

    // The display pattern of a format, compiled once per pattern text. The
    // reference stays valid as long as the verifier.
    const Regex& getLandesMuster(const SteuernummerFormat& format) const;
    // The invalid-tax-number template when check gives 1001 to 1005, else "".
    std::string getFehlertext(const std::string& value, const IDefdatenSteuernummer* defdaten) const;

    // Products of ten or more count as their last digit plus one.
    static bool pruefeModifiziertes11erVerfahren(const std::string& value, int pz,
                                                 const std::vector<int>& faktoren);
    // The remainder of the weighted sum by 11 is the check digit, so 10
    // never validates.
    static bool pruefe11erVerfahrenNRW(const std::string& value, int pz, const std::vector<int>& faktoren);

private:
    int pruefeZiffern(const Ziffern& ziffern, const std::string& value, const IDefdatenSteuernummer& defdaten,
                      int finanzamtsnummer) const;
    // Null when the text does not compile; remembered either way, since a
    // text compiles the same every time.
    const Regex* getNegativmuster(const std::string& text) const;
    bool passtNegativmuster(const std::string& text, const std::string& value) const;

    mutable std::mutex mutex_;
    mutable std::map<std::string, Regex> landesMuster_;
    mutable std::map<std::string, std::unique_ptr<Regex>> negativmuster_;
};

// The process-wide instance, made on first use.
SteuernummerVerifier& getSteuernummerVerifier();

}  // namespace sarvekrules_42_0

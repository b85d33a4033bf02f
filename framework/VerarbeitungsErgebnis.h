#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "framework/ErgebnisEintrag.h"
#include "framework/ProcessingContext.h"

namespace xarc::zuv2 {

// Every finding of one processData call. Records are only appended.
class VerarbeitungsErgebnis {
public:
    VerarbeitungsErgebnis() = default;
    VerarbeitungsErgebnis(VerarbeitungsErgebnis&&) noexcept = default;
    VerarbeitungsErgebnis& operator=(VerarbeitungsErgebnis&&) noexcept = default;
    VerarbeitungsErgebnis(const VerarbeitungsErgebnis&) = default;
    VerarbeitungsErgebnis& operator=(const VerarbeitungsErgebnis&) = default;

    void addFehler(const ErgebnisEintrag& eintrag);
    void addHinweis(const ErgebnisEintrag& eintrag);
    // A record with only the ticket, the id as decimal text and the text.
    void addFehlerMitText(const std::string& nutzdatenticket, int fehlerId, const std::string& text);
    // As addFehlerMitText, with the text from the host's error texts of the
    // context. Without error texts the text stays empty and an error is logged.
    void addFehlerMitId(const std::string& nutzdatenticket, int fehlerId, ProcessingContext* context);

    std::size_t getAnzahlFehler() const { return fehler_.size(); }
    std::size_t getAnzahlHinweise() const { return hinweise_.size(); }
    // std::out_of_range "invalid vector<T> subscript" at or beyond the count.
    const ErgebnisEintrag& getFehler(std::size_t i) const;
    const ErgebnisEintrag& getHinweis(std::size_t i) const;

    const std::string& getTelenummer() const { return telenummer_; }
    const std::string& getOrdnungsbegriff() const { return ordnungsbegriff_; }
    const std::string& getRueckgabeText() const { return rueckgabeText_; }
    void setTelenummer(const std::string& text) { telenummer_ = text; }
    void setOrdnungsbegriff(const std::string& text) { ordnungsbegriff_ = text; }
    void setRueckgabeText(const std::string& text) { rueckgabeText_ = text; }

private:
    std::vector<ErgebnisEintrag> fehler_;
    std::vector<ErgebnisEintrag> hinweise_;
    std::string telenummer_;
    std::string ordnungsbegriff_;
    std::string rueckgabeText_;
};

}  // namespace xarc::zuv2

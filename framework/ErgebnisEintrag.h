#pragma once

#include <string>
#include <utility>
#include <vector>

namespace xarc::zuv2 {

// One error or hint record of a processing result. An empty text means
// the item is absent. A record holds the semantic index either as name and
// value pairs or as one text.
struct ErgebnisEintrag {
    using SemantischeIndizes = std::vector<std::pair<std::string, std::string>>;

    std::string nutzdatenticket;
    std::string feldidentifikator;
    std::string mehrfachzeilenindex;
    std::string lfdNrVordruck;
    std::string vordruckZeilennummer;
    SemantischeIndizes semantischeIndizes;
    std::string semantischerIndex;
    std::string untersachbereich;
    std::string privateKennnummer;
    std::string regelName;
    std::string fachlicheId;
    std::string text;

    ErgebnisEintrag() = default;
    ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                    std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                    std::string vordruckZeilennummer, std::string semantischerIndex,
                    std::string untersachbereich, std::string privateKennnummer, std::string regelName,
                    std::string fachlicheId, std::string text)
        : nutzdatenticket(std::move(nutzdatenticket)),
          feldidentifikator(std::move(feldidentifikator)),
          mehrfachzeilenindex(std::move(mehrfachzeilenindex)),
          lfdNrVordruck(std::move(lfdNrVordruck)),
          vordruckZeilennummer(std::move(vordruckZeilennummer)),
          semantischerIndex(std::move(semantischerIndex)),
          untersachbereich(std::move(untersachbereich)),
          privateKennnummer(std::move(privateKennnummer)),
          regelName(std::move(regelName)),
          fachlicheId(std::move(fachlicheId)),
          text(std::move(text)) {}
    ErgebnisEintrag(std::string nutzdatenticket, std::string feldidentifikator,
                    std::string mehrfachzeilenindex, std::string lfdNrVordruck,
                    std::string vordruckZeilennummer, SemantischeIndizes semantischeIndizes,
                    std::string untersachbereich, std::string privateKennnummer, std::string regelName,
                    std::string fachlicheId, std::string text)
        : ErgebnisEintrag(std::move(nutzdatenticket), std::move(feldidentifikator),
                          std::move(mehrfachzeilenindex), std::move(lfdNrVordruck),
                          std::move(vordruckZeilennummer), std::string(), std::move(untersachbereich),
                          std::move(privateKennnummer), std::move(regelName), std::move(fachlicheId),
                          std::move(text)) {
        this->semantischeIndizes = std::move(semantischeIndizes);
    }
};

}  // namespace xarc::zuv2

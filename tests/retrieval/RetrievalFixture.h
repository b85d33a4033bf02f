#pragma once

// A stand-in host reset per test, data blocks built from field paths, and
// the records of a result as (ticket, field, id) rows.

#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "framework/ProcessingContext.h"
#include "framework/VerarbeitungsErgebnis.h"
#include "framework/ZUVDaten.h"
#include "framework/ZUVIdentifier.h"
#include "tests/retrieval/HostLogTexts.h"
#include "xarcapi/StandInObjects.h"
#include "xarcapi/XarcApiControl.h"

namespace xarc::test {

using Record = std::tuple<std::string, std::string, std::string>;
using Felder = std::vector<std::pair<std::string, std::string>>;

inline std::unique_ptr<zuv2::ZUVDaten> makeBlock(const std::string& ticket, const Felder& felder) {
    auto block = std::make_unique<zuv2::ZUVDaten>();
    block->setNutzdatenTicket(ticket);
    for (const auto& [pfad, wert] : felder) {
        block->addWert(zuv2::ZUVIdentifier(pfad, false), wert);
    }
    return block;
}

inline std::vector<Record> records(const zuv2::VerarbeitungsErgebnis& ergebnis) {
    std::vector<Record> out;
    for (std::size_t i = 0; i < ergebnis.getAnzahlFehler(); ++i) {
        const auto& e = ergebnis.getFehler(i);
        out.emplace_back(e.nutzdatenticket, e.feldidentifikator, e.fachlicheId);
    }
    return out;
}

class RetrievalFixture : public ::testing::Test {
protected:
    void SetUp() override { xarcapi::resetAll(); }
    void TearDown() override { xarcapi::resetAll(); }

    std::vector<std::string> linesAt(int level) const { return hostLogTexts(level); }

    xarcapi::HostObjekt hostObjekt;
    xarcapi::IdNrChecker idNrChecker;
    xarcapi::Fehlertexte fehlertexte;
    xarcapi::ControlData controlData;
    zuv2::ProcessingContext context{&hostObjekt, &idNrChecker, &fehlertexte};
    zuv2::VerarbeitungsErgebnis ergebnis;
};

}  // namespace xarc::test

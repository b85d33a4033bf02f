#pragma once

#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/base/LoggerImpl.h"
#include "rules/base/ValidationLogger.h"
#include "rules/check/CheckState.h"
#include "rules/check/ValidierungsModus.h"
#include "rules/functions/RegelLaufParameter.h"
#include "rules/functions/RuntimeController.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/values/DarstellungsKonverter.h"

// What generated rule code gives the rule functions, for their tests and
// benchmarks: a context whose reports of rules not evaluated are kept, over
// a check state that the test fills, at a fixed time point.
namespace testsupport {

class TestRuntimeController : public sarvekrules_42_0::RuntimeController {
public:
    using RuntimeController::RuntimeController;

    void meldeNichtAusgewertet(const std::string& grund) override { meldungen.push_back(grund); }

    std::vector<std::string> meldungen;
};

// The time point of every run: 15 June 2021, 10:30:45.
boost::posix_time::ptime festerPruefZeitpunkt();

class RegelUmgebung {
public:
    // The view must outlive the environment.
    explicit RegelUmgebung(const sarvekrules_42_0::IMetaDataValidierung& meta);
    RegelUmgebung(const RegelUmgebung&) = delete;
    RegelUmgebung& operator=(const RegelUmgebung&) = delete;

    // A value accepted by the formal check, its display and internal form
    // alike.
    void setze(const sarvekrules_42_0::RtInternalIdentifier& id, const std::string& wert) {
        state.setzeWert(id, wert, wert);
    }

    const sarvekrules_42_0::IMetaDataValidierung& meta;
    sarvekrules_42_0::ValidierungsModus modus;
    sarvekrules_42_0::DarstellungsKonverter konverter;
    sarvekrules_42_0::CheckState state;
    sarvekrules_42_0::LoggerImpl stillerLogger;
    sarvekrules_42_0::ValidationLogger logger{&stillerLogger};
    sarvekrules_42_0::RegelLaufParameter parameter;
    TestRuntimeController ctx;
};

}  // namespace testsupport

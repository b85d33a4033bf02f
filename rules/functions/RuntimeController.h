#pragma once

#include <string>
#include <vector>

#include <boost/date_time/posix_time/posix_time_types.hpp>

namespace sarvekrules_42_0 {

class CheckState;
class IMetaDataValidierung;
class ValidationLogger;
struct RegelLaufParameter;

// The context of every rule function and the base of generated rule code:
// the checked block's state, the meta-data view, the logger and the run
// parameters, none of them owned, and the layer mask of the walks.
class RuntimeController {
public:
    // A null check state, logger, run parameter or meta-data view throws
    // std::invalid_argument "Fehlerhafte Codeerzeugung: ...".
    RuntimeController(void* aufruferDaten, CheckState* checkState, ValidationLogger* logger,
                      RegelLaufParameter* laufParameter, const IMetaDataValidierung* metaDaten);
    RuntimeController(const RuntimeController&) = delete;
    RuntimeController& operator=(const RuntimeController&) = delete;
    virtual ~RuntimeController();

    // Why the current rule is not evaluated; the generated code reports it.
    virtual void meldeNichtAusgewertet(const std::string& grund) = 0;

    const IMetaDataValidierung& getMetaDaten() const { return *metaDaten; }
    void* getAufruferDaten() const { return aufruferDaten; }
    ValidationLogger& getLogger() const { return *logger; }
    RegelLaufParameter& getLaufParameter() const { return *laufParameter; }
    CheckState& getCheckState() const { return *checkState; }
    // Which index layers the walks limit to the data; empty at first.
    std::vector<bool>& getEbenenMaske() { return ebenenMaske; }
    const std::vector<bool>& getEbenenMaske() const { return ebenenMaske; }
    const boost::posix_time::ptime& getPruefZeitpunkt() const { return pruefZeitpunkt; }

private:
    const IMetaDataValidierung* metaDaten;
    void* aufruferDaten;
    ValidationLogger* logger;
    RegelLaufParameter* laufParameter;
    CheckState* checkState;
    std::vector<bool> ebenenMaske;
    boost::posix_time::ptime pruefZeitpunkt;
};

}  // namespace sarvekrules_42_0

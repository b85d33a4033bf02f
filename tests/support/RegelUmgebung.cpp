/*
 * Wires up the objects a rule function needs, with a fixed check time so that results do not
 * depend on the clock.
 */
#include "tests/support/RegelUmgebung.h"

namespace testsupport {

using namespace sarvekrules_42_0;

boost::posix_time::ptime festerPruefZeitpunkt() {
    return boost::posix_time::ptime(boost::gregorian::date(2021, 6, 15),
                                    boost::posix_time::time_duration(10, 30, 45));
}

namespace {

RegelLaufParameter laufParameter() {
    RegelLaufParameter parameter;
    parameter.pruefZeitpunkt = festerPruefZeitpunkt();
    return parameter;
}

}  // namespace

// Members are initialised in declaration order: konverter reads modus, state points to both, and
// ctx points to state, logger and parameter. Reordering them in the class would break this.
RegelUmgebung::RegelUmgebung(const IMetaDataValidierung& meta)
    : meta(meta),
      konverter(meta.getDezimaltrenner(), modus.darstellung, meta.getVZFuerDatumsErgaenzung()),
      state(&meta, &modus, &konverter),
      parameter(laufParameter()),
      ctx(nullptr, &state, &logger, &parameter, &meta) {}

}  // namespace testsupport

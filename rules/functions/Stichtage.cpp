#include "rules/functions/Stichtage.h"

#include "rules/functions/RuntimeController.h"
#include "rules/interfaces/IMetaDataValidierung.h"

namespace sarvekrules_42_0 {

ZUVDate jetzt(RuntimeController& ctx) {
    return ZUVDate(ctx.getPruefZeitpunkt(), false, false);
}

ZUVDate heute(RuntimeController& ctx) {
    const boost::posix_time::ptime& zeitpunkt = ctx.getPruefZeitpunkt();
    if (zeitpunkt.is_special()) {
        return ZUVDate(zeitpunkt, false, false);
    }
    return ZUVDate(boost::posix_time::ptime(zeitpunkt.date()), false, false);
}

ZUVDate datenartDatum(RuntimeController& ctx) {
    return ZUVDate(ctx.getMetaDaten().getDatum(), false, false);
}

}  // namespace sarvekrules_42_0

/*
 * Checks the reference dates that rules obtain from their context: the current moment, today, the
 * date of the Datenart and dates completed from text. The fixture supplies the context, and the
 * Datenart metadata serve as the source of expected values.
 */
#include "rules/functions/Stichtage.h"

#include <gtest/gtest.h>
#include <boost/date_time/posix_time/posix_time.hpp>

#include "rules/functions/DatumAusText.h"
#include "tests/support/RegelTestDatenart.h"
#include "tests/support/RegelUmgebung.h"

namespace sarvekrules_42_0 {
namespace {

using boost::posix_time::time_from_string;

class StichtageTest : public ::testing::Test {
protected:
    testsupport::RegelTestDatenart datenart;
    // Initialised from datenart, so it must stay declared after it.
    testsupport::RegelUmgebung umgebung{datenart.meta()};
};

TEST_F(StichtageTest, JetztBehaeltHeuteVerliertDieUhrzeit) {
    const struct {
        ZUVDate datum;
        const char* erwartet;
    } faelle[] = {
        {jetzt(umgebung.ctx), "2021-06-15 10:30:45"},
        {heute(umgebung.ctx), "2021-06-15 00:00:00"},
    };
    // Both rows rest on the same fixed moment in the context, not on the system clock; heute()
    // keeps the day and sets the time to midnight.
    for (const auto& fall : faelle) {
        EXPECT_EQ(fall.datum.getDatum(), time_from_string(fall.erwartet));
        EXPECT_FALSE(fall.datum.isUngueltig() || fall.datum.isUnvollstaendig());
    }
}

TEST_F(StichtageTest, DatenartDatumIstDerErsteJanuarIhresJahres) {
    const ZUVDate datum = datenartDatum(umgebung.ctx);
    EXPECT_EQ(datum.getDatum(), datenart.meta().getDatum());
    EXPECT_EQ(datum.getDatum().date().day_of_year(), 1);
    EXPECT_FALSE(datum.isUngueltig() || datum.isUnvollstaendig());
}

TEST_F(StichtageTest, DatumAusTextErgaenztDasJahrDerDatenart) {
    // The text carries no year, so it has to come from the metadata.
    const ZUVDate datum = datumAusText(umgebung.ctx, "31.12.", "dd.MM.");
    EXPECT_EQ(datum.getDatum().date(),
              boost::gregorian::date(datenart.meta().getVZFuerDatumsErgaenzung(), 12, 31));
}

}  // namespace
}  // namespace sarvekrules_42_0

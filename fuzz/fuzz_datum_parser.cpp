// A date text read by its pattern, over any bytes: the input is the pattern,
// a line break and the value (without a line break, a value in dd.MM.yyyy).
// Reading raises only the documented errors; a checked read agrees with the
// plain one, and its date written in the pattern reads back to the same
// point (in a common pattern always, in any other where the text fits it).
// Replacing the unknown parts and writing the zeros back restores the value;
// the check of a partially known date gives no finding or one of its ids.
#include "rules/base/DatumsTeil.h"
#include "rules/dates/DatumGrenze.h"
#include "rules/dates/DatumHelfer.h"
#include "rules/dates/DatumParser.h"
#include "rules/dates/DatumsMuster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace sarvekrules_42_0;
using boost::posix_time::ptime;

// The pattern cache keeps every pattern for the life of the process.
constexpr std::size_t kMaxPatternLength = 32;

// Patterns of field formats and displays: a date written in one of them
// must fit it again.
const char* const kCommonPatterns[] = {
    "dd.MM.yyyy",
    "d.M.yyyy",
    "dd.MM",
    "dd.MM.",
    "MM.yyyy",
    "MM/yyyy",
    "yyyy",
    "ddMMyyyy",
    "yyyyMMdd",
    "yyyy-MM-dd",
    "HH:mm:ss",
    "dd.MM.yyyy HH:mm",
    "dd.MM.yyyy HH:mm:ss",
    "yyyy-MM-dd'T'HH:mm:ss",
};

bool isCommon(const std::string& pattern) {
    return std::find(std::begin(kCommonPatterns), std::end(kCommonPatterns), pattern) !=
           std::end(kCommonPatterns);
}

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::optional<ptime> checkedRead(const DatumParser& parser) {
    try {
        return parser.parseGeprueft();
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

// Out-of-range parts surface as the calendar's range errors.
std::optional<ptime> plainRead(const DatumParser& parser) {
    try {
        return parser.parse();
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void checkReading(const std::string& value, const std::string& pattern) {
    const DatumParser parser(value, pattern);
    const std::optional<ptime> checked = checkedRead(parser);
    const std::optional<ptime> plain = plainRead(parser);
    if (!checked) {
        return;
    }
    check(parser.isZerlegbar());
    check(plain == checked);
    const DatumParser written(formatiereDatum(*checked, pattern), pattern);
    if (isCommon(pattern) || written.isZerlegbar()) {
        check(checkedRead(written) == checked);
    }
    if (pattern.find('H') == std::string::npos) {
        // A known date orders at its own day or, with parts missing, later.
        check(parser.getVergleichsZeitpunkt().date() >= checked->date());
    }
}

void checkUnknownParts(const std::string& value, const std::string& pattern) {
    DatumParser parser(value, pattern);
    for (int art = Bekannt; art <= JahrOptional; ++art) {
        const int id = parser.pruefeTeilbekannt(art);
        check(id == 0 || (id >= 53 && id <= 62));
    }
    if (!parser.isZerlegbar()) {
        return;
    }
    std::vector<DatumsTeil> ersetzt;
    parser.ersetzeUnbekannteTeile(ersetzt);
    for (const DatumsTeil& teil : {DatumsTeil::tag(), DatumsTeil::monat(), DatumsTeil::jahr()}) {
        check(!teil.kommtVorIn(pattern) || !parser.isTeilUnbekannt(teil));
    }
    parser.schreibeUnbekannteTeileZurueck(ersetzt);
    check(parser.getWert() == value && parser.getMuster() == pattern);
}

void checkCompletion(const std::string& value, const std::string& pattern) {
    for (const DatumGrenze* grenze : {&DatumGrenze::ANFANG, &DatumGrenze::ENDE}) {
        // Catches everything itself.
        DatumParser completed(value, pattern);
        tryParseDatum(completed, *grenze, 2021);
        DatumParser parser(value, pattern);
        if (!parser.isZerlegbar()) {
            continue;
        }
        try {
            parser.setMonatUndErgaenzeTag(*grenze);
        } catch (const std::out_of_range&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find('\n');
    const std::string pattern = cut == std::string::npos ? "dd.MM.yyyy" : input.substr(0, cut);
    const std::string value = cut == std::string::npos ? input : input.substr(cut + 1);
    if (pattern.size() > kMaxPatternLength) {
        return 0;
    }
    checkReading(value, pattern);
    checkUnknownParts(value, pattern);
    checkCompletion(value, pattern);
    return 0;
}

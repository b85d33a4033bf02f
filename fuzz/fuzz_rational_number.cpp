// Decimal text into a fraction over any bytes, against a model of the
// reading rules (digits accumulate, the first ',' or '.' starts the places,
// a '-' anywhere negates, all else is skipped): the value is valid exactly
// when its digits fit 64 bits (2^63 with a minus) and at most 18 places
// follow; a valid value written with its own places gives the model's text
// in every rounding mode, and that text reads back to the same fraction.
#include "rules/base/RationalNumber.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using sarvekrules_42_0::RationalNumber;
using Wide = unsigned __int128;

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

std::string decimal(Wide value) {
    std::string text;
    do {
        text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return text;
}

struct Model {
    Wide digits = 0;
    bool tooLong = false;
    int places = 0;
    bool negative = false;
};

Model read(const std::string& text) {
    Model model;
    bool afterSeparator = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            if (!model.tooLong) {
                model.digits = model.digits * 10 + static_cast<unsigned>(c - '0');
                // Far beyond 64 bits already; stop before 128 bits wrap.
                model.tooLong = model.digits > (Wide{1} << 100);
            }
            model.places += afterSeparator ? 1 : 0;
        } else if (c == '-') {
            model.negative = true;
        } else if (c == ',' || c == '.') {
            afterSeparator = true;
        }
    }
    return model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Model model = read(text);
    const Wide limit = (Wide{1} << 63) - (model.negative ? 0 : 1);
    const bool valid =
        !model.tooLong && model.digits <= limit && model.places <= RationalNumber::MAX_KOMMASTELLEN;

    const RationalNumber value(text);
    check(value.isWertUngueltig() == !valid);
    if (!valid) {
        check(value.toString(0, RationalNumber::HALB_AUF) == "Ungueltiger Wert");
        return 0;
    }

    Wide scale = 1;
    for (int i = 0; i < model.places; ++i) {
        scale *= 10;
    }
    std::string expected = model.negative && model.digits != 0 ? "-" : "";
    expected += decimal(model.digits / scale);
    if (model.places > 0) {
        const std::string fraction = decimal(model.digits % scale);
        expected +=
            "," + std::string(static_cast<std::size_t>(model.places) - fraction.size(), '0') + fraction;
    }
    // An exact value is not rounded in any mode.
    for (const int mode : {RationalNumber::HALB_AUF, RationalNumber::AUFRUNDEN, RationalNumber::ABRUNDEN}) {
        check(value.toString(model.places, mode) == expected);
    }
    const Wide truncated = model.digits / scale;
    check(value.toInt() ==
          (model.negative ? -static_cast<__int128>(truncated) : static_cast<__int128>(truncated)));

    const RationalNumber again(expected);
    check(!again.isWertUngueltig() && again == value && again.toBruchString() == value.toBruchString());
    return 0;
}

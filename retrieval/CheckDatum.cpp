/*
 * Checks the two dates of one section against today and against each other. readDatum has
 * parseDatum test the text and turns a valid date into an integer key, and execute then compares
 * only these keys. An empty field is no error. Findings go into the result object, while the
 * return code tells only whether there were any.
 */
#include "retrieval/CheckDatum.h"

#include <typeinfo>

#include "framework/ResultCode.h"
#include "retrieval/DatenabholungFehlerId.h"
#include "retrieval/Feldfehler.h"

namespace xarc::datenabholung {

namespace {

// Digits only: a sign would let texts such as "2022+1+5" pass as dates.
bool readDigits(std::string_view text, std::size_t from, std::size_t count, int& out) {
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') {
            return false;
        }
        // No overflow is possible with the at most four digits that parseDatum asks for. The
        // caller must also make sure that the range lies inside the text.
        value = value * 10 + (c - '0');
    }
    out = value;
    return true;
}

// Real calendar dates are ordered as their (year, month, day); this spares
// the day numbers.
int ordnungsSchluessel(const util::SimpleDate& datum) {
    // 29 February 2024 becomes 20240229. Month and day stay below 100, so a larger key is a later
    // date.
    return datum.getYear() * 10000 + datum.getMonth() * 100 + datum.getDay();
}

// A date text: given (non-empty), valid, and its order key when valid.
struct Datumsangabe {
    bool gegeben = false;
    bool gueltig = false;
    int schluessel = 0;
};

// Empty text leaves both flags false, and text that is no date sets only gegeben. The key counts
// only when gueltig is set.
Datumsangabe readDatum(std::string_view text) {
    Datumsangabe angabe;
    angabe.gegeben = !text.empty();
    util::SimpleDate datum{1, 1, 1};
    if (angabe.gegeben && parseDatum(text, datum)) {
        angabe.gueltig = true;
        angabe.schluessel = ordnungsSchluessel(datum);
    }
    return angabe;
}

}  // namespace

bool parseDatum(std::string_view text, util::SimpleDate& out) {
    if (text.size() != 8) {
        return false;
    }
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    if (!readDigits(text, 0, 4, jahr) || !readDigits(text, 4, 2, monat) || !readDigits(text, 6, 2, tag)) {
        return false;
    }
    // The month range must be tested first, because getTageImMonat answers 31 for numbers that are
    // no month. 20230229 fails here, as that February has 28 days.
    if (monat < 1 || monat > 12 || tag < 1 || tag > getTageImMonat(jahr, monat) || jahr < 1890) {
        return false;
    }
    out.setDay(tag);
    out.setMonth(monat);
    out.setYear(jahr);
    return true;
}

int getTageImMonat(int jahr, int monat) {
    switch (monat) {
        case 2:
            // 2000 is divisible by 400 and gets 29 days; 1900 is divisible by 100 only and gets
            // 28.
            return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0 ? 29 : 28;
        case 4:
        case 6:
        case 9:
        case 11:
            return 30;
        default:
            return 31;
    }
}

CheckDatum::CheckDatum(const std::string& abschnitt)
    : abschnitt_(abschnitt), vonPfad_("/" + abschnitt + "/Von"), bisPfad_("/" + abschnitt + "/Bis") {}

int CheckDatum::execute(plugin2::iface::IControlData*, zuv2::ZUVDaten* block,
                        zuv2::ProcessingContext* context, zuv2::VerarbeitungsErgebnis* ergebnis) {
    if (!zuv2::hasVordruck(*block, abschnitt_)) {
        return zuv2::ResultCode::NoError;
    }
    const int heute = ordnungsSchluessel(context->getHeute());
    const Datumsangabe von = readDatum(feldWert(*block, vonPfad_));
    const Datumsangabe bis = readDatum(feldWert(*block, bisPfad_));

    bool recorded = false;
    if (von.gegeben && (!von.gueltig || von.schluessel > heute)) {
        addFeldfehler(*ergebnis, *block, vonPfad_, DatenabholungFehlerId::Von, *context);
        recorded = true;
    }
    if (bis.gegeben && (!bis.gueltig || bis.schluessel > heute)) {
        addFeldfehler(*ergebnis, *block, bisPfad_, DatenabholungFehlerId::Bis, *context);
        recorded = true;
    }
    // Both dates must be valid, since an invalid Bis has key 0 and any valid Von would seem later.
    // A future date still takes part: Von tomorrow with Bis today gives the error for Von and this
    // pair.
    if (von.gueltig && bis.gueltig && von.schluessel > bis.schluessel) {
        addFeldfehler(*ergebnis, *block, vonPfad_, DatenabholungFehlerId::VonNachBis, *context);
        addFeldfehler(*ergebnis, *block, bisPfad_, DatenabholungFehlerId::VonNachBis, *context);
        recorded = true;
    }
    return recorded ? zuv2::ResultCode::CheckErrorsRecorded : zuv2::ResultCode::NoError;
}

unsigned CheckDatum::countStepsOfType(const std::string& typeName) {
    return zuv2::countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::datenabholung

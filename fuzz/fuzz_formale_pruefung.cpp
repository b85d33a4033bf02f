// The formal check over blocks built from the input, on the test Datenart:
// per entry a byte picks the name (fields, a container, unknown names), one
// the number of indices, then the indices, the art and a value of raw
// bytes. The check ends without a sanitizer report and throws nothing but
// boost::bad_lexical_cast from a USB index field's value and the meta-data
// view's std::invalid_argument for a name it cannot resolve.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/lexical_cast.hpp>

#include "rules/check/CheckCommand.h"
#include "rules/check/IValidatorIntern.h"
#include "rules/meta/DatenImpl.h"
#include "rules/meta/ErgebnisFacade.h"
#include "tests/support/TestDatenart.h"

namespace {

using namespace sarvekrules_42_0;

const char* const NAMEN[] = {"/V/Betrag", "/V/Text",  "/V/Datum", "/V/Zeitraum", "/V/Ja",
                             "/V/JaNein", "/V/G/Art", "/V/Offen", "/V/Farbe",    "/V/G/Betrag",
                             "/V/Roh",    "/W/Nr",    "/W/Text",  "/W/Zweit",    "/V/G",
                             "/V",        "/X/Unbek", "Betrag",   "/V/IBAN",     "/V/StNr"};
constexpr std::size_t ANZAHL_NAMEN = sizeof(NAMEN) / sizeof(NAMEN[0]);

class Leser {
public:
    Leser(const uint8_t* daten, std::size_t groesse) : daten(daten), groesse(groesse) {}
    bool ende() const { return position >= groesse; }
    uint8_t byte() { return ende() ? 0 : daten[position++]; }
    std::string text(std::size_t laenge) {
        const std::size_t n = std::min(laenge, groesse - std::min(position, groesse));
        std::string t(reinterpret_cast<const char*>(daten + position), n);
        position += n;
        return t;
    }

private:
    const uint8_t* daten;
    std::size_t groesse;
    std::size_t position = 0;
};

void pruefeBlock(const testsupport::TestDatenart& datenart, Leser& leser, int meldeModus) {
    DatenImpl block;
    while (!leser.ende()) {
        const std::string name = NAMEN[leser.byte() % ANZAHL_NAMEN];
        std::vector<int> indizes(leser.byte() % 4);
        for (int& index : indizes) {
            index = static_cast<int8_t>(leser.byte()) % 8;
        }
        const int art = static_cast<int8_t>(leser.byte()) % 5 - 2;
        const RtExternalIdentifier id(name, indizes, art);
        block.setWert(&id, leser.text(leser.byte() % 24));
    }
    ValidierungsModus modus;
    modus.meldeModus = meldeModus;
    ValidatorInternDummy validator;
    CheckCommand befehl(&validator, modus, &datenart.meta(), nullptr);
    befehl.getCheckState().setDaten(&block);
    ErgebnisFacade ergebnis;
    try {
        befehl.pruefeFormal(nullptr, &ergebnis);
    } catch (const boost::bad_lexical_cast&) {
    } catch (const std::invalid_argument&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, std::size_t groesse) {
    static const testsupport::TestDatenart normal(false);
    static const testsupport::TestDatenart quelle(true);
    Leser leser(daten, groesse);
    const uint8_t auswahl = leser.byte();
    pruefeBlock((auswahl & 1) != 0 ? quelle : normal, leser, (auswahl & 2) != 0 ? 1 : 2);
    return 0;
}

/*
 * Constant tables link fields, formats, containers, rules and sort orders by pointer and by name,
 * and the constructors hand their addresses to MetaDatenartVZApp. Many lists end with a null or
 * zero entry, while others depend on a count stored beside the pointer, so adding an entry follows
 * a different rule for each kind. The tables have static storage; the table cache, source
 * descriptors and take-over sources are members that must exist before the model built on them.
 * Rules reach a source later, through neueRegel.
 */
#include "tests/support/TestDatenart.h"

#include <cstdint>
#include <unordered_set>

#include "rules/formats/FormatDefinitionDatum.h"
#include "rules/formats/FormatDefinitionDatumBereich.h"
#include "rules/formats/FormatDefinitionFactory.h"
#include "rules/formats/FormatDefinitionJa.h"
#include "rules/formats/FormatDefinitionJaNein.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatDefinitionVordefiniert.h"
#include "rules/formats/FormatDefinitionZahl.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/takeover/ZuordnungsRegel.h"
#include "tests/support/KleineDatenartSaetze.h"

namespace testsupport {

using namespace sarvekrules_42_0;

namespace {

const ZahlFormatSatz ZAHL{true, true, false, 5, -1, 2, -1, 1, -1, 8, false, "", ""};
const ZahlFormatSatz NUMMER{false, false, false, 1, -1, -1, -1, 1, -1, 1, false, "", ""};
const StringFormatSatz MEHRZEILIG{-1, 20, 2, 20, "", "", true, false};
const StringFormatSatz ROH{-1, -1, 0, 50, "", "", true, true};
const DatumFormatSatz DATUM{"dd.MM.yyyy", false, 0};
const DatumBereichFormatSatz ZEITRAUM{"dd.MM.yyyy", false, "-", 0};
const JaFormatSatz JA{"X"};
const JaNeinFormatSatz JA_NEIN{"J", "N"};
const VordefiniertFormatSatz IBAN{15, 34, "IBAN"};
const VordefiniertFormatSatz STEUERNUMMER{10, 13, "Steuernummer"};
// The third value is "Äö" in UTF-8, two characters in four bytes, so byte length and character
// count differ. The null pointer ends the list.
const char* const ARTEN[] = {"A", "Bcd", "\xC3\x84\xC3\xB6", nullptr};
const EnumerationFormatSatz ART{"Art unbekannt", ARTEN, nullptr, nullptr, nullptr, "A"};
const char* const VORSCHLAEGE[] = {"eins", "zwei", nullptr};
const OffeneEnumerationFormatSatz OFFEN{10, VORSCHLAEGE};
const TabellenEnumerationFormatSatz FARBE{"", "Farben", "Code", nullptr};

// These arrays have no closing entry. A field pointing to one must also set the matching count:
// two for this array, one for ERSTER_VORDRUCK.
const uint32_t NUR_ALLGEMEIN[] = {2, 0};
const uint32_t ERSTER_VORDRUCK[] = {1};
const uint32_t NICHT_ALLGEMEIN[] = {1, 2};
const int32_t ERSTE_EBENE[] = {0};
// Levels above 1 are /V (3) and /V/G (4); the key's last place is MaxZeile 1.
const SbKzEintrag SBKZ[] = {
    {{1, 1, 0, 0, 0}, "K11", "SbKz A"},
    {{1, 2, 0, 0, 0}, "K12", "SbKz Bcd"},
    {{1, 2, 0, 0, 0}, "K12b", "SbKz Bcd spaeter"},
};

// A field with the defaults of these tests; the others differ where said.
constexpr FeldDeskriptor feld(int32_t nummer, const char* uniqueName, const char* pfad, int32_t art,
                              const void* satz, int32_t maxZeile = 1) {
    // The values go by position and must follow the member order of FeldDeskriptor. Each optional
    // array starts as a zero count with a null pointer, so a field that sets one through mit has
    // to set both.
    return FeldDeskriptor{
        nummer, 0,       nullptr, 0,   nullptr, uniqueName, pfad,  maxZeile, false,   art,
        satz,   "FK",    "S",     "E", false,   "Z1",       false, false,    "Druck", "Oberflaeche",
        false,  nullptr, false,   0,   0,       nullptr,    0,     nullptr};
}

// The entry with number 0 and null names closes the table. Later tables copy entries 0, 1, 8 and
// 11 by position, so a field inserted before one of these would silently change them; new fields
// belong just before the closing entry.
const FeldDeskriptor VORDRUCK_V[] = {
    mit(feld(1, "Betrag", "/V/Betrag", FORMAT_ART_ZAHL, &ZAHL),
        [](FeldDeskriptor& f) {
            f.anzahlPflichtfeld = 2;
            f.pflichtfeld = NUR_ALLGEMEIN;
        }),
    mit(feld(2, "Text", "/V/Text", FORMAT_ART_STRING, &MEHRZEILIG, 5),
        [](FeldDeskriptor& f) {
            f.anzahlVordruckPflichtfeld = 1;
            f.vordruckPflichtfeld = ERSTER_VORDRUCK;
            f.explicitlyMandatory = true;
            f.transientField = true;
        }),
    feld(3, "Datum", "/V/Datum", FORMAT_ART_DATUM, &DATUM),
    feld(4, "Zeitraum", "/V/Zeitraum", FORMAT_ART_DATUM_BEREICH, &ZEITRAUM),
    feld(5, "Ja", "/V/Ja", FORMAT_ART_JA, &JA),
    feld(6, "JaNein", "/V/JaNein", FORMAT_ART_JA_NEIN, &JA_NEIN),
    feld(7, "IBAN", "/V/IBAN", FORMAT_ART_VORDEFINIERT, &IBAN),
    feld(8, "StNr", "/V/StNr", FORMAT_ART_VORDEFINIERT, &STEUERNUMMER),
    mit(feld(9, "Art", "/V/G/Art", FORMAT_ART_ENUMERATION, &ART),
        [](FeldDeskriptor& f) { f.indexField = true; }),
    feld(10, "Offen", "/V/Offen", FORMAT_ART_OFFENE_ENUMERATION, &OFFEN),
    feld(11, "Farbe", "/V/Farbe", FORMAT_ART_TABELLEN_ENUMERATION, &FARBE),
    mit(feld(12, "GBetrag", "/V/G/Betrag", FORMAT_ART_ZAHL, &ZAHL),
        [](FeldDeskriptor& f) {
            f.pflichtfeldKandidat = true;
            // This names the index field by its path, whereas the container table names the same
            // field by its unique name "Art". Both must change together if the field is renamed.
            f.indexFieldRequired4SbKzQuery = "/V/G/Art";
            f.anzahlSbKzRepetition1 = 1;
            f.sbKzRepetition1 = ERSTE_EBENE;
            // SBKZ has no closing entry, so this count must equal its length. Its last two rows
            // share the key {1, 2, 0, 0, 0}, which gives a lookup for that key two candidates, K12
            // and the later K12b.
            f.anzahlSbKz = 3;
            f.sbKz = SBKZ;
            f.hierarchyLevel4UsbMapping = 2;
        }),
    feld(16, "Roh", "/V/Roh", FORMAT_ART_STRING, &ROH),
    feld(0, nullptr, nullptr, 0, nullptr),
};

const FeldDeskriptor VORDRUCK_W[] = {
    feld(13, "Nr", "/W/Nr", FORMAT_ART_ZAHL, &NUMMER),
    mit(feld(14, "WText", "/W/Text", FORMAT_ART_STRING, &MEHRZEILIG),
        [](FeldDeskriptor& f) {
            f.anzahlVordruckPflichtfeld = 1;
            f.vordruckPflichtfeld = ERSTER_VORDRUCK;
            f.anzahlPflichtfeld = 2;
            f.pflichtfeld = NICHT_ALLGEMEIN;
        }),
    // The number of /W/Nr again: the first field keeps it.
    feld(13, "Zweit", "/W/Zweit", FORMAT_ART_ZAHL, &NUMMER),
    feld(0, nullptr, nullptr, 0, nullptr),
};

const FeldDeskriptor* const FELD_GRUPPEN[] = {VORDRUCK_V, VORDRUCK_W, nullptr};

// A missing index field appears both as null and as an empty string, so readers of the table meet
// both forms. In the columns of the limits, /W has 0 for no MaxIndex, and -1 marks a container
// without USB.
const ContainerDeskriptor CONTAINER[] = {
    {"/V", 3, nullptr, -1, ""},
    {"/V/G", 4, "Art", -1, nullptr},
    {"/W", 0, "", 2, "/W/Nr"},
    {nullptr, 0, nullptr, 0, nullptr},
};

// Number 9 is the index field /V/G/Art. The reference to field 12, /V/G/Betrag, points here, so
// its key comes from the field that also selects its SbKz table.
const RegelFeldReferenz ART_REFERENZ{9, "1,2", -2, nullptr, nullptr};
const RegelFeldReferenz LITERAL[] = {{1, "1,x,3", -2, "lit", nullptr}};
// Number 99 occurs in neither form. R2 therefore counts two references, of which only the first
// can be resolved to a field.
const RegelFeldReferenz AUS_REFERENZ[] = {{12, "1,2,1", 3, "", &ART_REFERENZ},
                                          {99, "1", -2, nullptr, nullptr}};

// The count before each array must equal its length: 1 for LITERAL, 2 for AUS_REFERENZ, 0 with a
// null pointer for R3. The last column names the field in three ways: by unique name, by path, and
// by "Unbekannt", which no field bears.
const RegelDeskriptor REGELN[] = {
    {"R1", "/V/R1", "101", "Fehler 1", "Plausi", 1, LITERAL, "Betrag"},
    {"R2", "/V/G/R2", "102", "Fehler 2", "Plausi", 2, AUS_REFERENZ, "/V/G/Betrag"},
    {"R3", "/W/R3", "103", "Fehler 3", "Pflicht", 0, nullptr, "Unbekannt"},
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr},
};
const RegelDeskriptor* const REGEL_GRUPPEN[] = {REGELN, nullptr};

const char* const BEDINGUNGEN[] = {"Bedingung1", nullptr};
const SortFeldDeskriptor SORT_FELDER[] = {{"Art", SORT_AUFSTEIGEND}, {"Betrag", SortOrder{1}}, {nullptr, {}}};
const SortInfoDeskriptor SORT_INFO[] = {{"/V/G", SORT_FELDER}, {nullptr, nullptr}};

// DATENART and QUELLDATENART both come from here and differ in this one flag, so a difference in
// behaviour between their models can be traced to it.
constexpr DatenartDeskriptor datenartSatz(bool quelldatenart) {
    return DatenartDeskriptor{
        "1",       ',',    false,     quelldatenart, BEDINGUNGEN,    SORT_INFO, "TestArt", "Test-Datenart",
        2021,      2021,   "3.2",     "ESt",         "V1",           "main",    true,      5,
        "servlet", "host", true,      false,         true,           false,     true,      false,
        "Root",    "1.0",  "urn:dvl", "A1",          "urn:anhaenge", false};
}

const DatenartDeskriptor DATENART = datenartSatz(false);
const DatenartDeskriptor QUELLDATENART = datenartSatz(true);

// Printable ASCII, the German umlauts and sharp s, and the line feed.
std::unordered_set<unsigned short> erlaubteZeichen() {
    // The set holds 16-bit character values, not UTF-8 bytes: Ä is the single value 0xC4. The loop
    // adds the 95 values from 0x20 to 0x7E, which with these eight makes 103; the delete character
    // 0x7F stays out.
    std::unordered_set<unsigned short> zeichen{'\n', 0xC4, 0xD6, 0xDC, 0xE4, 0xF6, 0xFC, 0xDF};
    for (unsigned short c = 0x20; c < 0x7F; ++c) {
        zeichen.insert(c);
    }
    return zeichen;
}

// A source model has no table cache, so no display-table field.
const FeldDeskriptor QUELLE_V[] = {VORDRUCK_V[0], VORDRUCK_V[1], feld(0, nullptr, nullptr, 0, nullptr)};
const FeldDeskriptor* const QUELL_FELDER[] = {QUELLE_V, nullptr};

// Faulty generated code: a format kind outside the table gives no format.
constexpr int32_t KEINE_FORMAT_ART = 99;
const FeldDeskriptor OHNE_FORMAT_V[] = {feld(1, "Ohne", "/V/Ohne", KEINE_FORMAT_ART, nullptr),
                                        feld(0, nullptr, nullptr, 0, nullptr)};
const FeldDeskriptor* const OHNE_FORMAT_FELDER[] = {OHNE_FORMAT_V, nullptr};
// Having no rules is expressed by a group whose first row is already the closing one, not by a
// null group pointer. KEINE_SORTIERUNG follows the same pattern.
const RegelDeskriptor KEINE_REGELN[] = {{nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr}};
const RegelDeskriptor* const KEINE_REGEL_GRUPPEN[] = {KEINE_REGELN, nullptr};

// The take-over's target: one form of number fields with two decimals.
const ZahlFormatSatz SUMME{true, true, false, 5, 2, 2, -1, 1, -1, 8, false, "", ""};
const StringFormatSatz KURZ{-1, -1, 0, 6, "", "", true, false};
const FeldDeskriptor ZIEL_Z[] = {
    feld(1, "Summe", "/Z/Summe", FORMAT_ART_ZAHL, &SUMME),
    feld(2, "Zweit", "/Z/Zweit", FORMAT_ART_ZAHL, &SUMME),
    feld(3, "ZText", "/Z/Text", FORMAT_ART_STRING, &KURZ),
    feld(0, nullptr, nullptr, 0, nullptr),
};
const FeldDeskriptor* const ZIEL_FELDER[] = {ZIEL_Z, nullptr};
const ContainerDeskriptor ZIEL_CONTAINER[] = {
    {"/Z", 5, nullptr, -1, ""},
    {nullptr, 0, nullptr, 0, nullptr},
};
const SortInfoDeskriptor KEINE_SORTIERUNG[] = {{nullptr, nullptr}};
// Apart from the names and the empty sort table, this differs from DATENART in two flags: the
// third value is true here, and the one after "host" is false.
const DatenartDeskriptor ZIEL_DATENART{"1",
                                       ',',
                                       true,
                                       false,
                                       BEDINGUNGEN,
                                       KEINE_SORTIERUNG,
                                       "ZielArt",
                                       "Ziel-Datenart",
                                       2021,
                                       2021,
                                       "3.2",
                                       "ESt",
                                       "V1",
                                       "main",
                                       true,
                                       5,
                                       "servlet",
                                       "host",
                                       false,
                                       false,
                                       true,
                                       false,
                                       true,
                                       false,
                                       "Root",
                                       "1.0",
                                       "urn:dvl",
                                       "A1",
                                       "urn:anhaenge",
                                       false};

// Entries 8 and 11 are /V/G/Art and /V/G/Betrag. They go together because the second names the
// first as the index field of its SbKz query. The entries are copies, so VORDRUCK_V must be
// defined earlier in this file.
const FeldDeskriptor UEBERNAHME_V[] = {VORDRUCK_V[0], VORDRUCK_V[1], VORDRUCK_V[8], VORDRUCK_V[11],
                                       feld(0, nullptr, nullptr, 0, nullptr)};
const FeldDeskriptor* const UEBERNAHME_FELDER[] = {UEBERNAHME_V, nullptr};

}  // namespace

// The steps build on each other: the table is added before get() forms the array for the cache,
// and the cache exists before the model takes its pointer. Members are destroyed in reverse order,
// so the model goes first, then the cache, then the tables and the counters.
TestDatenart::TestDatenart(bool quelldatenart) {
    // The name must match the one in FARBE, and "Code" is the column FARBE gives. No size is
    // passed, so the descriptor carries the real 53 bytes of the text.
    tabellen.add("Farben", "Code;Code_Display;Code.Farbe\nr;Rot;rot\ng;Gruen;gruen\n");
    cache = std::make_unique<ITableCache>(tabellen.get());
    modell = std::make_unique<MetaDatenartVZApp>(quelldatenart ? &QUELLDATENART : &DATENART, FELD_GRUPPEN,
                                                 REGEL_GRUPPEN, CONTAINER, cache.get());
    modell->getMetaDataValidierung()->setErlaubteZeichen(erlaubteZeichen());
    // The key joins a field path and a value with a semicolon. Here "eins", the first suggestion
    // of OFFEN, is assigned the text "Eins" in /W/Text.
    modell->setWertZuordnungen({{"/V/Offen;eins", {{"/W/Text", "Eins"}}}});
    // The reader and writer hold references to this object's counters, so the object must stay in
    // place while the model lives.
    modell->setXMLReader(new ZaehlenderXMLReader(geloeschteReader));
    modell->setXMLWriter(new ZaehlenderXMLWriter(geloeschteWriter));
}

// The shared descriptor and container table still mention /V/G, /W and sort fields that this model
// has no fields for. No cache is passed, as the only field uses no display table.
DatenartOhneFormat::DatenartOhneFormat()
    : modell(std::make_unique<MetaDatenartVZApp>(&DATENART, OHNE_FORMAT_FELDER, KEINE_REGEL_GRUPPEN,
                                                 CONTAINER, nullptr)) {}

// The descriptor and the take-over source are declared before the model and so exist when it
// receives them. The source's metaDatenart stays null here, unlike in UebernahmeDatenarten.
QuellTestDatenart::QuellTestDatenart(const IMetaDatenartVZApp& ziel)
    : quelle("QuellArt", "Quell-Datenart", 2020, "2.0", "Q1", "branch", false, true, true, "QRoot", "2.0",
             "urn:q", "QA", "urn:qa", 0, '.', "/V/Betrag[1,1];/V/Text[1,2]"),
      modell(std::make_unique<MetaDatenartVZApp>(quelle, &ziel, &zuordnungsQuelle, QUELL_FELDER)) {}

}  // namespace testsupport

namespace testsupport {

UebernahmeDatenarten::UebernahmeDatenarten()
    : zielModell(std::make_unique<MetaDatenartVZApp>(&ZIEL_DATENART, ZIEL_FELDER, KEINE_REGEL_GRUPPEN,
                                                     ZIEL_CONTAINER, nullptr)),
      deskriptor("UebernahmeQuelle", "Uebernahme-Quelle", 2020, "2.0", "Q1", "branch", false, true, true,
                 "QRoot", "2.0", "urn:q", "QA", "urn:qa", 0, ',', ""),
      quellModell(std::make_unique<MetaDatenartVZApp>(deskriptor, zielModell.get(), &uebernahmeQuelle,
                                                      UEBERNAHME_FELDER)) {
    // Model and take-over source refer to each other. The model needs the source's address when it
    // is built, so the way back can be set only now.
    uebernahmeQuelle.metaDatenart = quellModell.get();
}

// Turns the nested vectors into the pointer arrays and counts the rule's constructor takes. With
// two texts and three variants it passes the counts 3 and 2, and each variant must hold two
// entries, since the rule sees only a pointer to its first.
ZuordnungsRegel& UebernahmeDatenarten::neueRegel(int regelId, const std::vector<const char*>& quellTexte,
                                                 const std::vector<std::vector<ZielVorschrift>>& varianten,
                                                 std::vector<int32_t> wiederholungsarten,
                                                 std::vector<int64_t> indexPositionen,
                                                 bool werteFuerAlleIndizes, const std::string& zielText,
                                                 const std::string& weitererZielText) {
    std::vector<const char*> texte = quellTexte;
    // The closing null is not part of the count, which is taken from quellTexte.
    texte.push_back(nullptr);
    std::vector<const ZielVorschrift*> tabellen;
    for (const auto& variante : varianten) {
        // These pointers lead into the caller's vectors, and the array holding them ends with this
        // call.
        tabellen.push_back(variante.data());
    }
    auto regel = std::make_unique<ZuordnungsRegel>(
        regelId, texte.data(), tabellen.data(), zielText, weitererZielText,
        static_cast<int>(varianten.size()), static_cast<int>(quellTexte.size()), zielModell.get(),
        werteFuerAlleIndizes, std::move(wiederholungsarten), std::move(indexPositionen));
    regel->setQuellMetaDaten(quellModell.get());
    uebernahmeQuelle.regeln.push_back(std::move(regel));
    // The local pointer is empty after the move, hence the access through the list. The reference
    // stays valid when more rules are added, because a growing vector moves only the unique_ptr
    // objects, not the rules.
    return *uebernahmeQuelle.regeln.back();
}

}  // namespace testsupport

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include <boost/any.hpp>

#include "rules/base/ITableCache.h"
#include "rules/formats/FormatEigenschaften.h"
#include "rules/formats/FormatMuster.h"
#include "rules/formats/IFormatDefinition.h"

namespace sarvekrules_42_0 {

// Generated record of a free-text field. Lengths of -1 mean none.
struct StringFormatSatz {
    int32_t minimumLaenge;  // applied by the check
    int32_t maximumLaenge;  // applied by the check
    int32_t minLaenge;      // answered by getMinLaenge
    int32_t maxLaenge;      // answered by getMaxLaenge
    const char* muster;     // whole-match pattern; empty for none
    const char* fehlertext;
    bool zeilenumbruch;
    bool noValueValidation;
};

// Generated record of a closed list of codes. The display texts and the
// category names may be null; the cells (code i, category j at
// i * categories + j) are read only with category names.
struct EnumerationFormatSatz {
    const char* fehlertext;
    const char* const* werte;
    const char* const* oberflaechenwerte;
    const char* const* kategorien;
    const char* const* kategorieWerte;
    const char* sValue;
};

// Generated record of an open list: any value up to the length.
struct OffeneEnumerationFormatSatz {
    int32_t maximumLaenge;
    const char* const* werte;
};

// Generated record of a closed list whose codes come from a table of the
// Datenart's table cache.
struct TabellenEnumerationFormatSatz {
    const char* fehlertext;
    const char* tabelle;
    const char* schluesselSpalte;
    const char* const* kategorieSpalten;
};

// The format of texts and of enumerations: a field whose value is one of a
// list of codes, or of their display texts.
class FormatDefinitionString : public IFormatDefinition {
public:
    // One row of a display table: column name to cell.
    using Zeile = std::map<std::string, std::string>;

    explicit FormatDefinitionString(const StringFormatSatz& satz);
    explicit FormatDefinitionString(const EnumerationFormatSatz& satz);
    explicit FormatDefinitionString(const OffeneEnumerationFormatSatz& satz);
    // The cache must outlive the format. A missing table or column throws
    // std::out_of_range, key and display columns of different length
    // std::invalid_argument.
    FormatDefinitionString(const TabellenEnumerationFormatSatz& satz, const ITableCache& cache);

    int checkValue(const FormatCheckContext& kontext, const IMetaDataValidierung* meta) const override;
    const boost::any& getProperty(const std::string& key) const override;
    int getTypeId() const override { return FORMAT_STRING; }
    // Codes and display texts are swapped only when the display information
    // asks for converted enumerations; unknown values stay.
    std::string convertValue(const std::string& value, const DarstellungsKonverter& konverter, bool toDisplay,
                             const IDefdatenSteuernummer* defdaten) const override;
    // Enumerations by list position (unknown values last), texts case-blind.
    int compareValues(const std::string& a, const std::string& b) const override;

    // The field's own error text, else the formal text of an invalid value.
    std::string getFehlertext(bool pamo) const;
    int getMinLaenge() const { return minLaenge_; }
    int getMaxLaenge() const { return maxLaenge_; }
    // Values of this field are never converted.
    bool isOhneKonvertierung() const { return ohneKonvertierung_; }
    static bool enthaeltWert(const std::vector<std::string>& liste, const std::string& wert);

    // The attribute cell of a code: a category cell, or with a table the cell
    // of column "<key column>.<spalte>" in the code's first row; the empty
    // text when there is none.
    const std::string& getEnumerationTabellenWert(const std::string& wert, const std::string& spalte) const;
    // The table rows that carry exactly these category values.
    const std::vector<Zeile>& getZeilenFuerKategorien(const std::vector<std::string>& kategorieWerte) const;
    // The codes of those rows.
    void getWerteFuerKategorien(std::set<std::string>& werte,
                                const std::vector<std::string>& kategorieWerte) const;
    const std::string& getSchluesselSpalte() const { return schluesselSpalte_; }
    const std::vector<std::string>& getKategorieSpalten() const { return kategorieSpalten_; }

private:
    std::string feldtyp_;
    int32_t minimumLaenge_ = -1;
    int32_t maximumLaenge_ = -1;
    int32_t minLaenge_ = -1;
    int32_t maxLaenge_ = -1;
    std::optional<FormatMuster> muster_;
    std::string fehlertext_;
    bool zeilenumbruch_ = false;
    bool ohneKonvertierung_ = false;
    std::vector<std::string> werte_;
    std::vector<std::string> oberflaechenwerte_;
    std::map<std::string, std::string> internZuDarstellung_;
    std::map<std::string, std::string> darstellungZuIntern_;
    std::map<std::string, std::map<std::string, std::string>> kategorieZellen_;
    const Tabelle* tabelle_ = nullptr;
    std::map<std::vector<std::string>, std::vector<Zeile>> kategorieZeilen_;
    std::vector<std::string> kategorieSpalten_;
    std::string schluesselSpalte_;
    std::string anzeigeSpalte_;
    std::unordered_set<std::string> erlaubteWerte_;
    FormatEigenschaften eigenschaften_;

    bool isOffen() const;
    void setzeLaengen(int32_t minimum, int32_t maximum, int32_t minLaenge, int32_t maxLaenge);
    void paareWerte(const std::vector<std::string>& codes, const std::vector<std::string>& texte);
    int pruefeListe(const FormatCheckContext& kontext) const;
};

}  // namespace sarvekrules_42_0

#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/formats/IFormatDefinition.h"
#include "rules/interfaces/IMetaFeld.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FeldDeskriptor.h"
#include "rules/meta/LazyWert.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/MetaFeldSchluessel.h"

namespace sarvekrules_42_0 {

class DarstellungsInformation;
class DarstellungsKonverter;
class IMetaContainer;
class IMetaDatenartVZApp;
class MetaDatenartVZApp;

// The type of a validation that was skipped.
enum ValidType : int { VALID_TYPE_UEBERSPRUNGEN = 0 };

// The meta data of one input field, built from its generated record and
// owned by its Datenart. Part of the properties comes from the field's
// format, part is computed on first request and kept.
class MetaFeld : public IMetaFeld, public MetaFeldSchluessel {
public:
    // The format is built by erzeugeFormatDefinition from the record.
    MetaFeld(MetaDatenartVZApp* datenart, const FeldDeskriptor& rec);
    // With a format built elsewhere (null for none); the record's format
    // kind is not read.
    MetaFeld(MetaDatenartVZApp* datenart, const FeldDeskriptor& rec,
             std::unique_ptr<IFormatDefinition> format);
    ~MetaFeld() override;
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    const std::string& getSbKzText(const std::vector<int>& indizes,
                                   const std::string& indexWert) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
    const std::pair<std::string, std::string>& getSbKzEintrag(const std::vector<int>& indizes,
                                                              const std::string& indexWert) const override;
    std::string konvertiere(const std::string& wert, const DarstellungsInformation* darstellung,
                            bool nachAussen, const IDefdatenSteuernummer* defdaten) const override;

    // Completion, once every container exists: "MaxIndices" and "SbKz".
    void setzeMaxIndices(const IMetaDatenartVZApp* datenart);
    // Null when the format kind is unknown.
    IFormatDefinition* getFormatDefinition() const { return format.get(); }
    // The container of the first path step; null for a path without one.
    const IMetaContainer* getHauptContainer() const;
    // The bag itself, whose getWert applies none of this field's rules: the
    // raw mandatory lists stay readable through it.
    const MetaEntity& getEntity() const { return eigenschaften; }

    // The formal check of one value: "" when valid, else the finding's text.
    std::string pruefeWert(const std::string& wert, const DarstellungsKonverter& konverter,
                           const IDefdatenSteuernummer* defdaten) const;
    // This field's value in the form of `ziel`.
    std::string transformiere(const std::string& wert, const IMetaFeld* ziel,
                              const std::string& konvertierungsArt, const std::string& text, bool flag) const;
    bool istGueltigFuerFeld(const std::string& wert, const IMetaFeld* ziel) const;
    // "MaxLaenge" or "MinLaenge" of the display form.
    int laengeMitDarstellung(const DarstellungsInformation& darstellung, const std::string& key) const;
    // The types whose checks need the per-state tax-number data.
    static bool benoetigtDefdatenSteuernummer(const std::string& feldtyp);

private:
    const boost::any& formatWert(const std::string& key) const;
    const IFormatDefinition& formatOderFehler() const;
    const std::string& feldtyp() const;
    void baueSbKzTabelle(const MaxIndizes& maxIndizes);
    std::vector<long> sbKzSchluessel(const std::vector<int>& indizes, const std::string& indexWert,
                                     const IMetaFeld* indexFeld) const;
    boost::any validiere(const std::vector<boost::any>& params) const;
    boost::any laengeParams(const std::string& key, const std::vector<boost::any>& params) const;
    int vzJahr() const;
    char dezimalTrenner() const;

    MetaDatenartVZApp* datenart;
    std::unique_ptr<IFormatDefinition> format;
    MetaEntity eigenschaften;
    uint64_t anzahlSbKz;
    const SbKzEintrag* sbKzEintraege;

    LazyWert<std::pair<boost::any, boost::any>> enumerationLaengen;
    LazyWert<boost::any> enumerationFehlertext;
    LazyWert<boost::any> stringMinLaenge;
    LazyWert<boost::any> stringMaxLaenge;
    LazyWert<boost::any> name;
    LazyWert<boost::any> pflichtfeld;
    LazyWert<boost::any> vordruckPflichtfeld;
    LazyWert<boost::any> enumerationKategorien;
    LazyWert<boost::any> sbKzIndexFeld;
};

}  // namespace sarvekrules_42_0

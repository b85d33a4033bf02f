#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/interfaces/IMetaDatenartVZApp.h"
#include "rules/interfaces/IXMLReader.h"
#include "rules/interfaces/IXMLWriter.h"
#include "rules/interfaces/SortInfo.h"
#include "rules/meta/ContainerDeskriptor.h"
#include "rules/meta/DatenartDeskriptor.h"
#include "rules/meta/FeldDeskriptor.h"
#include "rules/meta/MetaDatenartVZAppSchluessel.h"
#include "rules/meta/MetaEntity.h"
#include "rules/meta/RegelDeskriptor.h"

namespace sarvekrules_42_0 {

class IFormatDefinition;
class IMetaContainer;
class IMetaDataValidierung;
class IMetaFeld;
class IMetaRegel;
class IWertParamsDienste;
class IZuordnungsQuelle;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;
class MetaLokalePflichtInfo;
class MetaRegel;
class QuelldatenartDeskriptor;
class RtInternalIdentifier;

// The meta model of one Datenart, built once from generated records. It
// owns every field, container and rule; its maps only index them, so a
// second record with the same path replaces the index entry and the first
// object stays owned.
class MetaDatenartVZApp : public IMetaDatenartVZApp, public MetaDatenartVZAppSchluessel {
public:
    using WertZuordnungen = std::map<std::string, std::map<std::string, std::string>>;

    // `feldGruppen` and `regelGruppen`: null-terminated arrays of record
    // arrays; `container` and `tableCache` may be null.
    MetaDatenartVZApp(const DatenartDeskriptor* datenart, const FeldDeskriptor* const* feldGruppen,
                      const RegelDeskriptor* const* regelGruppen, const ContainerDeskriptor* container,
                      const ITableCache* tableCache);
    // The source Datenart of a take-over into `ziel`; `zuordnungsQuelle` is
    // kept, not owned.
    MetaDatenartVZApp(const QuelldatenartDeskriptor& quelle, const IMetaDatenartVZApp* ziel,
                      const IZuordnungsQuelle* zuordnungsQuelle, const FeldDeskriptor* const* feldGruppen);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const std::set<std::string>& getSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& key) const override;
    boost::any getWertParams(const std::string& key, const std::vector<boost::any>& params) const override;
    const ITableCache& getTableCache() const override;

    // Kept and deleted with the model; a replaced one is deleted at once.
    void setXMLReader(const IXMLReader* reader);
    void setXMLWriter(const IXMLWriter* writer);
    void setWertZuordnungen(const WertZuordnungen& zuordnungen);
    // Stored as a copy under "AdditivPflichtfeld".
    void setAdditivPflichtfelder(const std::vector<MetaLokalePflichtInfo>& infos);
    // Answers "PflichtFelder", "SortedData" and the take-over keys; kept, not
    // owned. Without it those keys throw std::logic_error.
    void setWertParamsDienste(const IWertParamsDienste* dienste);
    // The take-over source object of a source Datenart; null otherwise.
    const IZuordnungsQuelle* getZuordnungsQuelle() const { return zuordnungsQuelle; }
    // The entry of pfadName + ";" + parameter; empty when absent.
    std::map<std::string, std::string> getWertZuordnung(const std::string& pfadName,
                                                        const std::string& parameter) const;

    // Look-ups; null when nothing is registered under the text.
    const IMetaContainer* getMetaContainer(const std::string& pfadName) const;
    const IMetaFeld* getMetaFeldNachPfad(const std::string& pfadName) const;
    const IMetaFeld* getMetaFeldNachName(const std::string& uniqueName) const;
    const IMetaRegel* getMetaRegelNachPfad(const std::string& pfadName) const;
    const IMetaRegel* getMetaRegelNachName(const std::string& name) const;
    const IMetaFeld* getMetaFeldNachValidierung(int validierung) const;
    // A name beginning with "/" is a PfadName, any other a UniqueName.
    const IMetaFeld* getMetaFeld(const std::string& name) const;
    // Through the UniqueName-to-PfadName table first, when it is kept.
    const IMetaFeld* getMetaFeldEindeutig(const std::string& name) const;
    // By PfadName, else by Name.
    const IMetaRegel* getMetaRegel(const std::string& name) const;
    const IFormatDefinition* getFormatDefinition(const std::string& uniqueName) const;
    // The form (top-level container) of the identifier's field; "" without
    // such a field.
    std::string getVordruckName(const RtInternalIdentifier& identifier) const;
    IMetaDataValidierung* getMetaDataValidierung() const;
    // The fields with a non-empty "Pflichtfeld" list or the candidate flag.
    const std::vector<const IMetaFeld*>& getPflichtfeldKandidaten() const { return pflichtfeldKandidaten; }
    // Per form, the fields with a non-empty "VordruckPflichtfeld" list.
    const std::map<std::string, std::vector<const IMetaFeld*>>& getVordruckPflichtfelder() const {
        return vordruckPflichtfelder;
    }

private:
    void baueContainer(const ContainerDeskriptor* container);
    void baueFelder(const FeldDeskriptor* const* feldGruppen, bool vollstaendig);
    void registriereFeld(MetaFeld& feld, const FeldDeskriptor& rec);
    void vervollstaendigeFeld(MetaFeld& feld, const FeldDeskriptor& rec);
    void setzeUsbIndexFelder();
    void baueRegeln(const RegelDeskriptor* const* regelGruppen);
    void sammlePflichtfelder();
    void setzeEigenschaften(const DatenartDeskriptor& rec);
    void setzeQuellEigenschaften(const QuelldatenartDeskriptor& quelle, const IMetaDatenartVZApp& ziel);
    void schliesseAb(char dezimaltrenner, int vz);
    MetaContainer& containerFuer(const std::string& pfad, const std::string& wofuer) const;
    void pruefeQuelle(const std::string& key) const;

    std::string name;
    MetaEntity eigenschaften;
    const IZuordnungsQuelle* zuordnungsQuelle = nullptr;
    const IWertParamsDienste* wertParamsDienste = nullptr;
    std::vector<std::unique_ptr<MetaContainer>> alleContainer;
    std::vector<std::unique_ptr<MetaFeld>> alleFelder;
    std::vector<std::unique_ptr<MetaRegel>> alleRegeln;
    std::map<std::string, IFormatDefinition*> formatNachUniqueName;
    std::map<std::string, MetaContainer*> containerNachPfad;
    std::vector<const IMetaContainer*> wurzelContainer;
    std::map<std::string, MetaContainer*> containerNachName;
    std::map<std::string, std::vector<const IMetaFeld*>> felderNachVordruck;
    std::set<std::string> applikationsBedingungen;
    bool hatIndexFields = false;
    std::vector<std::string> usbIndexFelder;
    std::map<int, MetaFeld*> feldNachValidierung;
    std::map<std::string, MetaFeld*> feldNachPfad;
    std::map<std::string, MetaFeld*> feldNachUniqueName;
    std::map<std::string, MetaRegel*> regelNachPfad;
    std::map<std::string, MetaRegel*> regelNachName;
    std::map<std::string, std::string> pfadNachUniqueName;
    std::map<std::string, std::vector<const IMetaFeld*>> vordruckPflichtfelder;
    std::vector<const IMetaFeld*> pflichtfeldKandidaten;
    bool istQuelldatenart = false;
    bool istZieldatenart = false;
    bool feldnamenEindeutig = false;
    WertZuordnungen wertZuordnungen;
    std::unique_ptr<MetaDataValidierungIntern> metaDataValidierung;
    boost::posix_time::ptime datum;
    std::map<std::string, int> maxUsbNachName;
    std::map<std::string, int> maxZeileNachName;
    std::set<std::string> schluesselListe;
    SortInfo sortInfo;
    const ITableCache* tableCache = nullptr;
    std::unique_ptr<const IXMLReader> xmlReader;
    std::unique_ptr<const IXMLWriter> xmlWriter;
};

}  // namespace sarvekrules_42_0

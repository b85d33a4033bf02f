/*
 * Builds the in-memory meta model of one Datenart from descriptor tables and then answers look-ups
 * by path, unique name, rule name or property key. The first constructor builds containers,
 * fields, USB index fields and rules in that order, because later steps look up what earlier ones
 * registered; the second builds a source Datenart from fields alone and takes some properties from
 * its target. The lists starting with "alle" own the entities, and the maps point to them. Plain
 * properties go into eigenschaften, which getWert reads; getWertParams adds look-ups that need a
 * parameter and passes some keys to a service object.
 */
#include "rules/meta/MetaDatenartVZApp.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/base/ZahlText.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IWertParamsDienste.h"
#include "rules/meta/MetaContainer.h"
#include "rules/meta/MetaDataValidierungIntern.h"
#include "rules/meta/MetaFeld.h"
#include "rules/meta/MetaLokalePflichtInfo.h"
#include "rules/meta/MetaRegel.h"
#include "rules/meta/PfadHelfer.h"
#include "rules/meta/QuelldatenartDeskriptor.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

namespace {

using Typen = MetaDatenartVZAppTypen;

// Boost throws for a year outside its supported range, which ends the construction of the model. A
// jahr of 2021 gives 2021-01-01 at midnight.
boost::posix_time::ptime ersterJanuar(int jahr) {
    return boost::posix_time::ptime(boost::gregorian::date(static_cast<unsigned short>(jahr), 1, 1));
}

// Both callers pass as version the VZ if the Datenart is VZ based and the app version otherwise,
// not the Version property. ANW, ART, VZ 2021 and WZ version 7 give ANW_ART_2021_7; an empty app
// version gives ANW_ART__7.
std::string datenartName(const std::string& anwendung, const std::string& datenart,
                         const std::string& version, const std::string& wzVersion) {
    return anwendung + "_" + datenart + "_" + version + "_" + wzVersion;
}

std::string text(const char* wert) {
    return pflichtText(wert, "Text der Datenart");
}

// Works for maps whose values are pointers: decltype names the mapped type itself, so the pointer
// comes back by value, and a missing key gives null without adding an entry.
template <typename Map>
auto gefunden(const Map& map, const std::string& key) -> decltype(map.begin()->second) {
    const auto eintrag = map.find(key);
    return eintrag != map.end() ? eintrag->second : nullptr;
}

const char* const PARAMETER_ANZAHL = "Anzahl der Parameter muss 1 sein";

// The one text parameter of a look-up key.
const std::string& einTextParameter(const std::vector<boost::any>& params, const char* erwartet) {
    if (params.size() != 1) {
        throw std::runtime_error(PARAMETER_ANZAHL);
    }
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The type
    // must match exactly, so a parameter holding a const char* is refused as well.
    const std::string* wert = boost::any_cast<std::string>(&params[0]);
    if (wert == nullptr) {
        throw std::runtime_error(std::string("Falscher Datentyp fuer Parameter (erwartet: std::string als ") +
                                 erwartet + ").");
    }
    // The reference points into params and is valid only as long as that vector is unchanged.
    return *wert;
}

// The test for empty comes first, so an empty path is rejected before its first character is
// looked at.
void pruefeAbsolut(const std::string& pfad) {
    if (pfad.empty() || pfad[0] != '/') {
        throw fehlerhafteCodeerzeugung("der Pfad " + pfad + " beginnt nicht mit /");
    }
}

}  // namespace

// The initialiser of istQuelldatenart passes rec through pflichtFeld, and the others dereference
// rec directly. Members are initialised in the order of their declaration, so istQuelldatenart
// must stay declared before istZieldatenart, feldnamenEindeutig and datum.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartDeskriptor* rec, const FeldDeskriptor* const* feldGruppen,
                                     const RegelDeskriptor* const* regelGruppen,
                                     const ContainerDeskriptor* container, const ITableCache* tableCache)
    : eigenschaften(SCHLUESSEL_TABELLE),
      istQuelldatenart(pflichtFeld(rec, 1, "Satz der Datenart")->istQuelldatenart),
      istZieldatenart(rec->istZieldatenart),
      feldnamenEindeutig(rec->feldnamenEindeutig),
      datum(ersterJanuar(rec->jahr)),
      tableCache(tableCache) {
    // A null app version counts as empty text here, while the other texts of the name go through
    // pflichtText.
    const std::string appVersion = rec->appVersion != nullptr ? rec->appVersion : "";
    name = datenartName(text(rec->anwendung), text(rec->datenart),
                        rec->vzBasiert ? toString(long{rec->vz}) : appVersion, text(rec->wzVersion));
    baueContainer(container);
    baueFelder(feldGruppen, true);
    setzeUsbIndexFelder();
    baueRegeln(regelGruppen);
    for (const char* const* bedingung =
             pflichtFeld(rec->applikationsBedingungen, 1, "Liste der Applikationsbedingungen");
         *bedingung != nullptr; ++bedingung) {
        applikationsBedingungen.insert(*bedingung);
    }
    for (const SortInfoDeskriptor* info = pflichtFeld(rec->sortInfo, 1, "Liste der Sortierinformationen");
         info->name != nullptr; ++info) {
        // The entry is created before its fields are read, so a sort info without fields still
        // appears with an empty list, and two infos of the same name share one list in table
        // order.
        auto& felder = sortInfo[info->name];
        for (const SortFeldDeskriptor* feld = pflichtFeld(info->felder, 1, "Liste der Sortierfelder");
             feld->feld != nullptr; ++feld) {
            felder.emplace_back(feld->feld, feld->order);
        }
    }
    // By now every child container, field and rule has been attached; anything added to a
    // container later would miss this call.
    for (const auto& eigener : alleContainer) {
        eigener->speichereListen();
    }
    sammlePflichtfelder();
    setzeEigenschaften(*rec);
    schliesseAb(rec->dezimaltrenner, rec->vz);
}

// Without the full pass in baueFelder there are no containers, no lists of mandatory fields and no
// USB or row limits, and field paths are not tested against a form. The address of ziel is kept as
// a property, so the target must live as long as that property is used. The date is fixed to the
// year 2000, whatever VZ the source has.
MetaDatenartVZApp::MetaDatenartVZApp(const QuelldatenartDeskriptor& quelle, const IMetaDatenartVZApp* ziel,
                                     const IZuordnungsQuelle* zuordnungsQuelle,
                                     const FeldDeskriptor* const* feldGruppen)
    : eigenschaften(SCHLUESSEL_TABELLE),
      zuordnungsQuelle(zuordnungsQuelle),
      istQuelldatenart(true),
      datum(ersterJanuar(2000)) {
    baueFelder(feldGruppen, false);
    setzeQuellEigenschaften(quelle, *pflichtFeld(ziel, 1, "Zieldatenart"));
    schliesseAb(quelle.getDezimaltrenner(), quelle.getVZ());
}

// Defined here, where the owned types are complete, as deleting them through their owning pointers
// requires.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// The table ends at a null pfad, and a null table counts as empty. A parent has to stand before
// its children: /A/B is refused if /A has not been registered yet.
void MetaDatenartVZApp::baueContainer(const ContainerDeskriptor* container) {
    for (const ContainerDeskriptor* rec = container; rec != nullptr && rec->pfad != nullptr; ++rec) {
        const std::string pfad = rec->pfad;
        pruefeAbsolut(pfad);
        alleContainer.push_back(std::make_unique<MetaContainer>(*rec));
        // The reference survives growth of alleContainer, because the list holds pointers and not
        // the containers themselves.
        MetaContainer& neu = *alleContainer.back();
        containerNachPfad[pfad] = &neu;
        const std::string eltern = parentPath(pfad);
        if (!eltern.empty()) {
            MetaContainer& parent = containerFuer(eltern, pfad);
            parent.addContainer(&neu);
            // The parent came earlier in the table, so its own maximum indices have already been
            // set.
            neu.setzeMaxIndices(&parent, rec->maxIndex);
        } else {
            wurzelContainer.push_back(&neu);
            // Containers with a parent are not entered by name. Look-ups by the first path segment
            // rely on this to decide whether a path lies in a form.
            containerNachName[lastPathSegment(pfad)] = &neu;
            neu.setUsbIndexFeldText(rec->usbIndexFeld != nullptr ? rec->usbIndexFeld : "");
            neu.setzeMaxIndices(nullptr, rec->maxIndex);
        }
        // One container with a non-empty index text is enough; later ones cannot clear the flag.
        hatIndexFields = hatIndexFields || (rec->indexFields != nullptr && *rec->indexFields != '\0');
    }
    // Gives every container the USB limit of its form, not one of its own. If form /A has MaxUSB
    // 3, both /A and /A/B map to 3; if it has none, both map to -2.
    for (const ContainerDeskriptor* rec = container; rec != nullptr && rec->pfad != nullptr; ++rec) {
        const MetaContainer* vordruck = gefunden(containerNachName, firstPathSegment(rec->pfad));
        if (vordruck == nullptr) {
            throw fehlerhafteCodeerzeugung(std::string("der Container ") + rec->pfad +
                                           " liegt in keinem Vordruck");
        }
        const auto* maxUsb = liesEigenschaftFallsGesetzt<MetaContainerTypen::MaxUSB>(*vordruck, "MaxUSB");
        maxUsbNachName[rec->pfad] = maxUsb != nullptr ? static_cast<int>(*maxUsb) : -2;
    }
}

// Although const, it returns a container that can be changed, since the map holds plain pointers;
// the building steps use this to attach children. The text in wofuer serves the error message
// alone.
MetaContainer& MetaDatenartVZApp::containerFuer(const std::string& pfad, const std::string& wofuer) const {
    MetaContainer* container = gefunden(containerNachPfad, pfad);
    if (container == nullptr) {
        throw fehlerhafteCodeerzeugung("der Pfad " + pfad + " von " + wofuer + " ist kein Container");
    }
    return *container;
}

// The outer list ends at a null group, each group at a record with a null pfadName. With
// vollstaendig set, the containers must already be built.
void MetaDatenartVZApp::baueFelder(const FeldDeskriptor* const* feldGruppen, bool vollstaendig) {
    for (const FeldDeskriptor* const* gruppe = pflichtFeld(feldGruppen, 1, "Liste der Feldgruppen");
         *gruppe != nullptr; ++gruppe) {
        for (const FeldDeskriptor* rec = *gruppe; rec->pfadName != nullptr; ++rec) {
            if (vollstaendig) {
                // Both tests run before the field is created, and vervollstaendigeFeld depends on
                // them: it dereferences the form without testing it again.
                pruefeAbsolut(rec->pfadName);
                if (gefunden(containerNachName, firstPathSegment(rec->pfadName)) == nullptr) {
                    throw fehlerhafteCodeerzeugung(std::string("das Feld ") + rec->pfadName +
                                                   " liegt in keinem Vordruck");
                }
            }
            alleFelder.push_back(std::make_unique<MetaFeld>(this, *rec));
            registriereFeld(*alleFelder.back(), *rec);
            if (vollstaendig) {
                vervollstaendigeFeld(*alleFelder.back(), *rec);
            }
        }
    }
}

// Runs for both kinds of model, so look-ups by path and unique name also work where no containers
// exist. If a unique name or path occurs twice, the later field replaces the earlier one, and the
// format goes with it.
void MetaDatenartVZApp::registriereFeld(MetaFeld& feld, const FeldDeskriptor& rec) {
    const std::string uniqueName = pflichtText(rec.uniqueName, "UniqueName eines Feldes");
    feldNachValidierung.emplace(rec.validierung, &feld);
    feldNachUniqueName[uniqueName] = &feld;
    feldNachPfad[rec.pfadName] = &feld;
    formatNachUniqueName[uniqueName] = feld.getFormatDefinition();
}

// Needs a field that registriereFeld has entered and whose form is known. The direct parent must
// be a registered container too, otherwise containerFuer throws.
void MetaDatenartVZApp::vervollstaendigeFeld(MetaFeld& feld, const FeldDeskriptor& rec) {
    const std::string pfad = rec.pfadName;
    const MetaContainer* vordruck = gefunden(containerNachName, firstPathSegment(pfad));
    if (feldnamenEindeutig) {
        // Stays empty if the names are not declared unique; getMetaFeldEindeutig then falls back
        // to the plain name map.
        pfadNachUniqueName.emplace(rec.uniqueName, pfad);
    }
    felderNachVordruck[firstPathSegment(pfad)].push_back(&feld);
    containerFuer(parentPath(pfad), pfad).addFeld(&feld);
    if (rec.pflichtfeldKandidat) {
        pflichtfeldKandidaten.push_back(&feld);
    }
    feld.setzeMaxIndices(this);
    const auto* maxUsb = liesEigenschaftFallsGesetzt<MetaContainerTypen::MaxUSB>(*vordruck, "MaxUSB");
    // emplace keeps an existing entry, so with a repeated unique name the limits of the first
    // field stay, here and for the rows below. The map also holds the container paths entered by
    // baueContainer.
    maxUsbNachName.emplace(rec.uniqueName, maxUsb != nullptr ? static_cast<int>(*maxUsb) : -2);
    maxZeileNachName.emplace(rec.uniqueName, rec.maxZeile);
}

// Must run after baueFelder, because the index text of a form is resolved to a field here. The
// text may be a path or a unique name, as getMetaFeld accepts both.
void MetaDatenartVZApp::setzeUsbIndexFelder() {
    for (const auto& vordruck : alleContainer) {
        // A non-empty parent path means the container is nested; USB index fields belong to forms
        // alone.
        if (!parentPath(liesEigenschaft<MetaContainerTypen::PfadName>(*vordruck, MetaContainer::KEY_PfadName))
                 .empty()) {
            continue;
        }
        const std::string usbText = vordruck->getUsbIndexFeldText();
        const IMetaFeld* usbFeld = nullptr;
        if (!usbText.empty()) {
            usbFeld = getMetaFeld(usbText);
            // Keeps the bare name: an index text of /A/F is listed as F.
            usbIndexFelder.push_back(lastPathSegment(usbText));
        }
        // Set for each form, with a null field if it has no index text or the text matches no
        // field.
        vordruck->setWert(MetaContainer::KEY_USBIndexFeld, MetaContainerTypen::USBIndexFeld(usbFeld));
    }
}

// Uses the same null-terminated layout as the field groups. Each rule hangs on the container that
// is the parent of its path, so the containers must exist first.
void MetaDatenartVZApp::baueRegeln(const RegelDeskriptor* const* regelGruppen) {
    for (const RegelDeskriptor* const* gruppe = pflichtFeld(regelGruppen, 1, "Liste der Regelgruppen");
         *gruppe != nullptr; ++gruppe) {
        for (const RegelDeskriptor* rec = *gruppe; rec->pfadName != nullptr; ++rec) {
            const std::string pfad = rec->pfadName;
            pruefeAbsolut(pfad);
            MetaContainer& container = containerFuer(parentPath(pfad), pfad);
            alleRegeln.push_back(std::make_unique<MetaRegel>(this, *rec));
            MetaRegel& regel = *alleRegeln.back();
            // A later rule of the same name takes over this entry, while both stay reachable by
            // their different paths.
            regelNachName[regel.getName()] = &regel;
            regelNachPfad[pfad] = &regel;
            container.addRegel(&regel);
        }
    }
}

// Reads the finished fields form by form; needs felderNachVordruck, which vervollstaendigeFeld
// fills.
void MetaDatenartVZApp::sammlePflichtfelder() {
    for (const auto& [vordruck, felder] : felderNachVordruck) {
        // Creates the entry even if the form turns out to have no mandatory field, so a known form
        // has at least an empty list.
        auto& vordruckListe = vordruckPflichtfelder[vordruck];
        for (const IMetaFeld* feld : felder) {
            // The cast holds because vervollstaendigeFeld, which fills these lists, puts in
            // nothing but MetaFeld objects.
            const MetaEntity& roh = static_cast<const MetaFeld*>(feld)->getEntity();
            if (!liesEigenschaft<MetaFeldTypen::Pflichtfeld>(roh, MetaFeld::KEY_Pflichtfeld).empty()) {
                pflichtfeldKandidaten.push_back(feld);
            }
            if (!liesEigenschaft<MetaFeldTypen::VordruckPflichtfeld>(roh, MetaFeld::KEY_VordruckPflichtfeld)
                     .empty()) {
                vordruckListe.push_back(feld);
            }
        }
    }
}

// Reads wurzelContainer, applikationsBedingungen, sortInfo and hatIndexFields, so these must be
// filled before the call.
void MetaDatenartVZApp::setzeEigenschaften(const DatenartDeskriptor& rec) {
    MetaEntity& e = eigenschaften;
    e.setWert(KEY_Datenart, Typen::Datenart(text(rec.datenart)));
    e.setWert(KEY_LangName, Typen::LangName(text(rec.langName)));
    // A VZ of 0 counts as none, and both year properties stay unset.
    if (rec.vz != 0) {
        e.setWert(KEY_VZ, Typen::VZ(toString(long{rec.vz})));
        e.setWert(KEY_BaseYear, Typen::BaseYear(toString(long{rec.vz})));
    }
    if (rec.appVersion != nullptr && *rec.appVersion != '\0') {
        e.setWert(KEY_AppVersion, Typen::AppVersion(rec.appVersion));
    }
    e.setWert(KEY_VZFuerDatumsErgaenzung, Typen::VZFuerDatumsErgaenzung(datum));
    e.setWert(KEY_Anwendung, Typen::Anwendung(text(rec.anwendung)));
    e.setWert(KEY_Version, Typen::Version(text(rec.version)));
    e.setWert(KEY_WZVersion, Typen::WZVersion(text(rec.wzVersion)));
    e.setWert(KEY_BranchUrsprung, Typen::BranchUrsprung(text(rec.branchUrsprung)));
    e.setWert(KEY_Dezimaltrenner, Typen::Dezimaltrenner(rec.dezimaltrenner));
    e.setWert(KEY_VZbasiert, Typen::VZbasiert(rec.vzBasiert));
    e.setWert(KEY_ContainerListe, Typen::ContainerListe(wurzelContainer));
    e.setWert(KEY_ApplikationsBedingungen, Typen::ApplikationsBedingungen(applikationsBedingungen));
    // With -1 the property is not set at all, so a reader has to allow for its absence.
    if (rec.maxAnzahlUSB != -1) {
        e.setWert(KEY_MaxAnzahlUSB, Typen::MaxAnzahlUSB(rec.maxAnzahlUSB));
    }
    e.setWert(KEY_WZServletname, Typen::WZServletname(text(rec.wzServletname)));
    e.setWert(KEY_WZHostname, Typen::WZHostname(text(rec.wzHostname)));
    e.setWert(KEY_Feldnamen_Eindeutig, Typen::Feldnamen_Eindeutig(rec.feldnamenEindeutig));
    e.setWert(KEY_MitOberflaeche, Typen::MitOberflaeche(rec.mitOberflaeche));
    e.setWert(KEY_Teilgenerierung, Typen::Teilgenerierung(rec.teilgenerierung));
    e.setWert(KEY_Jahressteuer, Typen::Jahressteuer(rec.jahressteuer));
    e.setWert(KEY_isWithFkCheck, Typen::isWithFkCheck(rec.isWithFkCheck));
    // The reader and writer stay null until setXMLReader and setXMLWriter replace them.
    e.setWert(KEY_XMLReader, Typen::XMLReader(nullptr));
    e.setWert(KEY_XMLWriter, Typen::XMLWriter(nullptr));
    e.setWert(KEY_SortInfo, Typen::SortInfo(sortInfo));
    e.setWert(KEY_IndexFields, Typen::IndexFields(hatIndexFields));
    e.setWert(KEY_eXMLRootGroupLevelAsRoot, Typen::eXMLRootGroupLevelAsRoot(rec.eXMLRootGroupLevelAsRoot));
    e.setWert(KEY_eXMLRootElementName, Typen::eXMLRootElementName(text(rec.eXMLRootElementName)));
    e.setWert(KEY_eXMLSchemaSpecificationVersion,
              Typen::eXMLSchemaSpecificationVersion(text(rec.eXMLSchemaSpecificationVersion)));
    e.setWert(KEY_DVLNamespace, Typen::DVLNamespace(text(rec.dvlNamespace)));
    e.setWert(KEY_AnhaengeVersion, Typen::AnhaengeVersion(text(rec.anhaengeVersion)));
    e.setWert(KEY_AnhaengeNamespace, Typen::AnhaengeNamespace(text(rec.anhaengeNamespace)));
    e.setWert(KEY_A12DV, Typen::A12DV(rec.a12DV));
}

// Fills the properties from the source descriptor, and from the target where both must agree. The
// target has to be complete already, since its getWert is called.
void MetaDatenartVZApp::setzeQuellEigenschaften(const QuelldatenartDeskriptor& quelle,
                                                const IMetaDatenartVZApp& ziel) {
    MetaEntity& e = eigenschaften;
    e.setWert(KEY_Datenart, Typen::Datenart(quelle.getDatenart()));
    e.setWert(KEY_LangName, Typen::LangName(quelle.getLangName()));
    if (quelle.getVZ() != 0) {
        e.setWert(KEY_VZ, Typen::VZ(toString(long{quelle.getVZ()})));
        e.setWert(KEY_BaseYear, Typen::BaseYear(toString(long{quelle.getVZ()})));
    }
    e.setWert(KEY_AppVersion, Typen::AppVersion(quelle.getAppVersion()));
    // Taken over unchanged from the target, including the type held in the value.
    for (const char* key : {KEY_Anwendung, KEY_WZVersion, KEY_WZServletname, KEY_WZHostname}) {
        e.setWert(key, ziel.getWert(key));
    }
    e.setWert(KEY_Version, Typen::Version(quelle.getVersion()));
    e.setWert(KEY_BranchUrsprung, Typen::BranchUrsprung(quelle.getBranchUrsprung()));
    e.setWert(KEY_Dezimaltrenner, Typen::Dezimaltrenner(quelle.getDezimaltrenner()));
    e.setWert(KEY_VZbasiert, Typen::VZbasiert(quelle.isVZbasiert()));
    e.setWert(KEY_ContainerListe, Typen::ContainerListe());
    e.setWert(KEY_ApplikationsBedingungen, Typen::ApplikationsBedingungen());
    // These flags have no counterpart taken from the descriptor and are fixed to false.
    for (const char* key :
         {KEY_Feldnamen_Eindeutig, KEY_MitOberflaeche, KEY_Teilgenerierung, KEY_Jahressteuer}) {
        e.setWert(key, false);
    }
    e.setWert(KEY_isWithFkCheck, Typen::isWithFkCheck(quelle.isWithFkCheck()));
    e.setWert(KEY_ZuordnungReferenzierteQuellfelder,
              Typen::ZuordnungReferenzierteQuellfelder(quelle.getZuordnungReferenzierteQuellfelder()));
    e.setWert(KEY_ZielDatenart, Typen::ZielDatenart(&ziel));
    e.setWert(KEY_XMLReader, Typen::XMLReader(nullptr));
    e.setWert(KEY_XMLWriter, Typen::XMLWriter(nullptr));
    e.setWert(KEY_eXMLRootGroupLevelAsRoot,
              Typen::eXMLRootGroupLevelAsRoot(quelle.isXMLRootGroupLevelAsRoot()));
    e.setWert(KEY_eXMLRootElementName, Typen::eXMLRootElementName(quelle.getXMLRootElementName()));
    e.setWert(KEY_eXMLSchemaSpecificationVersion,
              Typen::eXMLSchemaSpecificationVersion(quelle.getXMLSchemaSpecificationVersion()));
    e.setWert(KEY_DVLNamespace, Typen::DVLNamespace(quelle.getDVLNamespace()));
    e.setWert(KEY_AnhaengeVersion, Typen::AnhaengeVersion(quelle.getAnhaengeVersion()));
    e.setWert(KEY_AnhaengeNamespace, Typen::AnhaengeNamespace(quelle.getAnhaengeNamespace()));
    e.setWert(KEY_A12DV, Typen::A12DV(true));
    const std::string version =
        quelle.isVZbasiert() ? toString(long{quelle.getVZ()}) : quelle.getAppVersion();
    // Reads back Anwendung and WZVersion, which came from the target above, so the name of a
    // source carries those two parts of its target.
    name = datenartName(liesEigenschaft<Typen::Anwendung>(e, KEY_Anwendung), quelle.getDatenart(), version,
                        liesEigenschaft<Typen::WZVersion>(e, KEY_WZVersion));
}

// Must come last in a constructor: the key list is a snapshot of the properties as they stand now,
// and the view receives pointers to members that have to be filled. Those pointers also tie the
// view to this very object, so the model must not change its address.
void MetaDatenartVZApp::schliesseAb(char dezimaltrenner, int vz) {
    metaDataValidierung =
        std::make_unique<MetaDataValidierungIntern>(this, dezimaltrenner, &usbIndexFelder, vz, &datum,
                                                    istQuelldatenart, &maxUsbNachName, &maxZeileNachName);
    schluesselListe = eigenschaften.getSchluessel();
    // Removes keys that do not apply. A source keeps them all, a target loses the two below, and a
    // Datenart that is neither loses these three and the two below, five in total.
    if (!istQuelldatenart) {
        if (!istZieldatenart) {
            for (const char* key : {KEY_QuellDatenarten, KEY_ZielDatenart, KEY_ZuordnungEinfuelldaten}) {
                schluesselListe.erase(key);
            }
        }
        schluesselListe.erase(KEY_ZuordnungReferenzierteQuellfelder);
        schluesselListe.erase(KEY_ZuordnungBenoetigteZielFelder);
    }
}

const std::set<std::string>& MetaDatenartVZApp::getSchluessel() const {
    return schluesselListe;
}

const std::string& MetaDatenartVZApp::getName() const {
    return name;
}

// Returns a reference into eigenschaften, so a later setter for the same key can change what the
// caller sees. The five keys in the table have no single value and are refused with a hint to
// getWertParams.
const boost::any& MetaDatenartVZApp::getWert(const std::string& key) const {
    static const std::map<std::string, std::string> nurMitParameter = {
        {KEY_MetaContainer, "KEY_MetaContainer"},
        {KEY_MetaRegel, "KEY_MetaRegel"},
        {KEY_MetaFeld, "KEY_MetaFeld"},
        {KEY_MetaFeldUnique, "KEY_MetaFeldUnique"},
        {KEY_SortedData, "KEY_SortedData"}};
    const auto parameterKey = nurMitParameter.find(key);
    if (parameterKey != nurMitParameter.end()) {
        throw std::runtime_error("Fuer den Schluessel '" + parameterKey->second +
                                 "' muss ein Parameter angegeben werden. Dies erfolgt mit getWertParams().");
    }
    if (key == KEY_ZuordnungReferenzierteQuellfelder) {
        pruefeQuelle(key);
    }
    return eigenschaften.getWert(key);
}

// Both conditions count: a source Datenart without a zuordnungsQuelle is refused like any other.
void MetaDatenartVZApp::pruefeQuelle(const std::string& key) const {
    if (!istQuelldatenart || zuordnungsQuelle == nullptr) {
        throw std::runtime_error(
            "Der Schluessel '" + key +
            "' darf nur fuer Quelldatenarten und nur auf den Quelldatenartmetadaten aufgerufen "
            "werden.");
    }
}

// The four look-ups below return a pointer inside the any. If nothing is found, the any holds a
// null pointer and is not empty, so the caller must test the pointer, and must cast to the exact
// const interface type.
boost::any MetaDatenartVZApp::getWertParams(const std::string& key,
                                            const std::vector<boost::any>& params) const {
    if (key == KEY_MetaFeld) {
        return getMetaFeld(einTextParameter(params, "Feldpfad"));
    }
    if (key == KEY_MetaRegel) {
        return getMetaRegel(einTextParameter(params, "Regelpfad"));
    }
    if (key == KEY_MetaContainer) {
        return getMetaContainer(einTextParameter(params, "Pfadname"));
    }
    if (key == KEY_MetaFeldUnique) {
        return getMetaFeldEindeutig(einTextParameter(params, "UniqueName"));
    }
    // Checked before the services, so a Datenart that is no source gets this error even if no
    // services are set.
    if (key == KEY_ZuordnungEinfuelldaten || key == KEY_ZuordnungBenoetigteZielFelder) {
        pruefeQuelle(key);
    }
    if (key == KEY_PflichtFelder || key == KEY_SortedData || key == KEY_ZuordnungEinfuelldaten ||
        key == KEY_ZuordnungBenoetigteZielFelder || key == KEY_EinfuelldatenAusVorjahr ||
        key == KEY_DatenuebernahmeInnerhalbVonVZ) {
        // The services come in through a setter after construction, so these keys fail until it
        // has been called. SortedData, which getWert refuses, is answered here.
        if (wertParamsDienste == nullptr) {
            throw std::logic_error("getWertParams('" + key +
                                   "') needs the services handed in by setWertParamsDienste");
        }
        return wertParamsDienste->beantworte(*this, key, params);
    }
    // Any other key is treated as a plain property, and params is ignored.
    return getWert(key);
}

// Models built from a QuelldatenartDeskriptor are given no table cache by their constructor.
const ITableCache& MetaDatenartVZApp::getTableCache() const {
    if (tableCache == nullptr) {
        throw keinTableCache();
    }
    return *tableCache;
}

void MetaDatenartVZApp::setXMLReader(const IXMLReader* reader) {
    // Passing the reader already held must not reach reset, which would delete it and leave both
    // the member and the property pointing to a destroyed object. With a new reader the model
    // takes ownership and releases the old one.
    if (reader != xmlReader.get()) {
        xmlReader.reset(reader);
    }
    eigenschaften.setWert(KEY_XMLReader, Typen::XMLReader(reader));
}

void MetaDatenartVZApp::setXMLWriter(const IXMLWriter* writer) {
    // Same ownership rule as for the reader: the model deletes the writer, and setting the same
    // one twice has no effect on it.
    if (writer != xmlWriter.get()) {
        xmlWriter.reset(writer);
    }
    eigenschaften.setWert(KEY_XMLWriter, Typen::XMLWriter(writer));
}

// Replaces the whole list; entries from an earlier call are not kept.
void MetaDatenartVZApp::setAdditivPflichtfelder(const std::vector<MetaLokalePflichtInfo>& infos) {
    eigenschaften.setWert(KEY_AdditivPflichtfeld, Typen::AdditivPflichtfeld(infos));
}

// Keeps the bare pointer, so the services must outlive their use by getWertParams. Null switches
// them off again.
void MetaDatenartVZApp::setWertParamsDienste(const IWertParamsDienste* dienste) {
    wertParamsDienste = dienste;
}

void MetaDatenartVZApp::setWertZuordnungen(const WertZuordnungen& zuordnungen) {
    wertZuordnungen = zuordnungen;
}

std::map<std::string, std::string> MetaDatenartVZApp::getWertZuordnung(const std::string& pfadName,
                                                                       const std::string& parameter) const {
    // The key joins path and parameter with a semicolon, as in /A/F;P, and the map given to
    // setWertZuordnungen must use the same form. No entry and an empty entry look alike to the
    // caller.
    const auto eintrag = wertZuordnungen.find(pfadName + ";" + parameter);
    return eintrag != wertZuordnungen.end() ? eintrag->second : std::map<std::string, std::string>();
}

const IMetaContainer* MetaDatenartVZApp::getMetaContainer(const std::string& pfadName) const {
    return gefunden(containerNachPfad, pfadName);
}

const IMetaFeld* MetaDatenartVZApp::getMetaFeldNachPfad(const std::string& pfadName) const {
    return gefunden(feldNachPfad, pfadName);
}

const IMetaFeld* MetaDatenartVZApp::getMetaFeldNachName(const std::string& uniqueName) const {
    return gefunden(feldNachUniqueName, uniqueName);
}

const IMetaRegel* MetaDatenartVZApp::getMetaRegelNachPfad(const std::string& pfadName) const {
    return gefunden(regelNachPfad, pfadName);
}

const IMetaRegel* MetaDatenartVZApp::getMetaRegelNachName(const std::string& regelName) const {
    return gefunden(regelNachName, regelName);
}

// Searches by number, so it cannot use gefunden, which takes a text key; an unknown number
// likewise gives null.
const IMetaFeld* MetaDatenartVZApp::getMetaFeldNachValidierung(int validierung) const {
    const auto eintrag = feldNachValidierung.find(validierung);
    return eintrag != feldNachValidierung.end() ? eintrag->second : nullptr;
}

// A leading slash decides: /A/F is looked up as a path and F as a unique name, with no second
// attempt in the other map. Empty text goes to the name map.
const IMetaFeld* MetaDatenartVZApp::getMetaFeld(const std::string& feldName) const {
    return !feldName.empty() && feldName[0] == '/' ? getMetaFeldNachPfad(feldName)
                                                   : getMetaFeldNachName(feldName);
}

// Goes by way of the path where unique names were recorded, otherwise straight to the name map.
// Unlike getMetaFeld, it does not treat a leading slash as a path.
const IMetaFeld* MetaDatenartVZApp::getMetaFeldEindeutig(const std::string& feldName) const {
    const auto pfad = pfadNachUniqueName.find(feldName);
    return pfad != pfadNachUniqueName.end() ? getMetaFeldNachPfad(pfad->second)
                                            : getMetaFeldNachName(feldName);
}

// Tries the path first and then the name, without looking at the slash, so a name equal to some
// rule's path finds that rule.
const IMetaRegel* MetaDatenartVZApp::getMetaRegel(const std::string& regelName) const {
    const IMetaRegel* regel = getMetaRegelNachPfad(regelName);
    return regel != nullptr ? regel : getMetaRegelNachName(regelName);
}

const IFormatDefinition* MetaDatenartVZApp::getFormatDefinition(const std::string& uniqueName) const {
    return gefunden(formatNachUniqueName, uniqueName);
}

// The identifier may carry a unique name or a path; the unique name has priority. Empty text is
// returned both for an unknown field and for a field without a main container, as no exception is
// raised here.
std::string MetaDatenartVZApp::getVordruckName(const RtInternalIdentifier& identifier) const {
    const MetaFeld* feld = gefunden(feldNachUniqueName, identifier.getName());
    if (feld == nullptr) {
        feld = gefunden(feldNachPfad, identifier.getName());
    }
    const IMetaContainer* vordruck = feld != nullptr ? feld->getHauptContainer() : nullptr;
    return vordruck != nullptr ? vordruck->getName() : std::string();
}

// The model remains the owner, so the caller must not delete the pointer or use it after the model
// is gone. It is not const, so the allowed characters can be set through it.
IMetaDataValidierung* MetaDatenartVZApp::getMetaDataValidierung() const {
    return metaDataValidierung.get();
}

}  // namespace sarvekrules_42_0

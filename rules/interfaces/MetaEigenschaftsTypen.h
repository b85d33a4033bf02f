#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/any.hpp>
#include <boost/date_time/posix_time/ptime.hpp>

#include "rules/interfaces/IMetaEntity.h"
#include "rules/interfaces/SortInfo.h"

// The type that each property of the meta objects holds inside its any, one
// alias per key, named like the key. Stores write these types and readers
// cast to them, so that long, int and unsigned long are never mixed up.
namespace sarvekrules_42_0 {

class IIdentifier;
class IMetaContainer;
class IMetaDatenartVZApp;
class IMetaFeld;
class IMetaRegel;
class IXMLReader;
class IXMLWriter;
class MetaLokalePflichtInfo;
class RtInternalIdentifier;

using MaxIndizes = std::vector<long>;
using SbKzEintragTexte = std::pair<std::string, std::string>;
using EnumerationKategorien = std::map<std::string, std::map<std::string, std::string>>;

struct MetaFeldTypen {
    using Name = std::string;
    using PfadName = std::string;
    using UniqueName = std::string;
    using MaxZeile = long;
    using Validierung = int;
    // As stored from the record; getWert answers "Pflichtfeld" and
    // "VordruckPflichtfeld" with a bool (PflichtfeldAntwort).
    using Pflichtfeld = std::vector<unsigned long>;
    using VordruckPflichtfeld = std::vector<unsigned long>;
    using PflichtfeldAntwort = bool;
    using FormatKennzeichen = std::string;
    using Sonderdruck = std::string;
    using EingefuegtKennzeichen = std::string;
    using ErsteSeiteFeld = bool;
    using VordruckZeilennummer = std::string;
    using GlobalesFeld = bool;
    using TransientField = bool;
    using DruckText = std::string;
    using OberflaechenText = std::string;
    using ExplicitlyMandatory = bool;
    // Stored as the index field's name; getWert answers with the field.
    using IndexFieldRequired4SbKzQuery = std::string;
    using IndexFieldRequired4SbKzQueryAntwort = const IMetaFeld*;
    using IndexField = bool;
    using HierarchyLevel4UsbMapping = int;
    using SbKzRepetition1 = std::vector<long>;
    using MaxIndices = MaxIndizes;
    using SbKz = std::map<std::vector<long>, SbKzEintragTexte>;
    using DezimalTrenner = char;
    using Feldtyp = std::string;
    using MinLaenge = int;
    using MaxLaenge = int;
    using Fehlertext = std::string;
    using WertWahr = std::string;
    using WertFalsch = std::string;
    using EnumerationWerte = std::vector<std::string>;
    using EnumerationCategoryValues = EnumerationKategorien;
    using WertZuordnung = std::map<std::string, std::string>;
};

struct MetaContainerTypen {
    using Name = std::string;
    using PfadName = std::string;
    using MaxIndex = long;
    using MaxUSB = long;
    using USBIndexFeld = const IMetaFeld*;
    // Points to the container's own list, so later additions show.
    using IndexFields = const std::vector<const IMetaFeld*>*;
    using MaxIndices = MaxIndizes;
    using ContainerListe = std::vector<const IMetaContainer*>;
    using RegelListe = std::vector<const IMetaRegel*>;
    using FelderListe = std::vector<const IMetaFeld*>;
};

struct MetaRegelTypen {
    using Name = std::string;
    using PfadName = std::string;
    using Fehlercode = std::string;
    using Fehlertext = std::string;
    using Regelart = std::string;
    using RefFelder = std::map<std::string, const std::vector<const IMetaFeld*>>;
    using ReferenzierteFeldIdentifierIntern = std::set<const RtInternalIdentifier*>;
    using Fehlerfeld = const IMetaFeld*;
};

struct MetaZuordnungTypen {
    using Quelleinheit = std::vector<const IIdentifier*>;
    using Zieleinheit = std::vector<std::pair<std::vector<const IIdentifier*>, std::string>>;
    using BenutzerEntscheidet = bool;
    using GruppenIDFuerNaechsteFreie = long;
};

struct MetaDatenartVZAppTypen {
    using Datenart = std::string;
    using LangName = std::string;
    using VZ = std::string;
    using AppVersion = std::string;
    using VZFuerDatumsErgaenzung = boost::posix_time::ptime;
    using Anwendung = std::string;
    using Version = std::string;
    using WZVersion = std::string;
    using BranchUrsprung = std::string;
    using Dezimaltrenner = char;
    using VZbasiert = bool;
    using ContainerListe = std::vector<const IMetaContainer*>;
    using ApplikationsBedingungen = std::set<std::string>;
    using MaxAnzahlUSB = long;
    using WZServletname = std::string;
    using WZHostname = std::string;
    using Feldnamen_Eindeutig = bool;
    using MitOberflaeche = bool;
    using Teilgenerierung = bool;
    using AdditivPflichtfeld = std::vector<MetaLokalePflichtInfo>;
    using Jahressteuer = bool;
    using isWithFkCheck = bool;
    using ZuordnungReferenzierteQuellfelder = std::set<const IIdentifier*>;
    using ZielDatenart = const IMetaDatenartVZApp*;
    using XMLReader = const IXMLReader*;
    using XMLWriter = const IXMLWriter*;
    using SortInfo = sarvekrules_42_0::SortInfo;
    using IndexFields = bool;
    using eXMLRootGroupLevelAsRoot = bool;
    using eXMLRootElementName = std::string;
    using eXMLSchemaSpecificationVersion = std::string;
    using DVLNamespace = std::string;
    using AnhaengeVersion = std::string;
    using AnhaengeNamespace = std::string;
    using A12DV = bool;
    using BaseYear = std::string;
};

// The value stored under the key, by reference into the entity; an empty or
// differently typed value throws boost::bad_any_cast.
template <typename T>
const T& liesEigenschaft(const IMetaEntity& entity, const std::string& key) {
    const T* wert = boost::any_cast<T>(&entity.getWert(key));
    if (wert == nullptr) {
        throw boost::bad_any_cast();
    }
    return *wert;
}

// As liesEigenschaft, but null for a key without a value.
template <typename T>
const T* liesEigenschaftFallsGesetzt(const IMetaEntity& entity, const std::string& key) {
    const boost::any& wert = entity.getWert(key);
    return wert.empty() ? nullptr : &liesEigenschaft<T>(entity, key);
}

}  // namespace sarvekrules_42_0

/*
 * Holds the settings of one source Datenart together with the identifiers of its referenced source
 * fields. The values are handed over once, in the constructor, and there are no setters, so later
 * access is reading only. Text and the field set come back as references into the object, and a
 * caller must not keep them longer than the descriptor.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/interfaces/IIdentifier.h"

namespace sarvekrules_42_0 {

// What the meta model of a take-over's source Datenart is built from
// besides its fields. Owns the identifiers of its source-field set.
class QuelldatenartDeskriptor {
public:
    // `referenzierteQuellfelder` lists identifiers as "A[1,2];B[3]"; the
    // 64-bit parameter is not read.
    QuelldatenartDeskriptor(std::string datenart, std::string langName, int32_t vz, std::string appVersion,
                            std::string version, std::string branchUrsprung, bool vzBasiert,
                            bool isWithFkCheck, bool eXMLRootGroupLevelAsRoot,
                            std::string eXMLRootElementName, std::string eXMLSchemaSpecificationVersion,
                            std::string dvlNamespace, std::string anhaengeVersion,
                            std::string anhaengeNamespace, int64_t unbenutzt, char dezimaltrenner,
                            const std::string& referenzierteQuellfelder);
    // A copied set would still point at the identifiers of the first object, so copying is ruled
    // out. With the copy constructor declared, no move is generated either: a descriptor stays
    // where it was built.
    QuelldatenartDeskriptor(const QuelldatenartDeskriptor&) = delete;
    QuelldatenartDeskriptor& operator=(const QuelldatenartDeskriptor&) = delete;

    const std::string& getDatenart() const { return datenart; }
    const std::string& getLangName() const { return langName; }
    int32_t getVZ() const { return vz; }
    const std::string& getAppVersion() const { return appVersion; }
    const std::string& getVersion() const { return version; }
    const std::string& getBranchUrsprung() const { return branchUrsprung; }
    bool isVZbasiert() const { return vzBasiert; }
    bool isWithFkCheck() const { return withFkCheck; }
    bool isXMLRootGroupLevelAsRoot() const { return eXMLRootGroupLevelAsRoot; }
    const std::string& getXMLRootElementName() const { return eXMLRootElementName; }
    const std::string& getXMLSchemaSpecificationVersion() const { return eXMLSchemaSpecificationVersion; }
    const std::string& getDVLNamespace() const { return dvlNamespace; }
    const std::string& getAnhaengeVersion() const { return anhaengeVersion; }
    const std::string& getAnhaengeNamespace() const { return anhaengeNamespace; }
    char getDezimaltrenner() const { return dezimaltrenner; }
    // The set is ordered by pointer address, not by name or index. Two identifiers with equal
    // content at different addresses are two entries, a lookup by content has to walk the set, and
    // the walking order can differ between runs.
    const std::set<const IIdentifier*>& getZuordnungReferenzierteQuellfelder() const {
        return zuordnungReferenzierteQuellfelder;
    }

private:
    std::string datenart;
    std::string langName;
    std::string appVersion;
    std::string version;
    std::string branchUrsprung;
    std::string eXMLRootElementName;
    std::string eXMLSchemaSpecificationVersion;
    std::string dvlNamespace;
    std::string anhaengeVersion;
    std::string anhaengeNamespace;
    // Members are initialised in the order declared here, not in the order of the constructor's
    // parameters: the texts come first, then vz and the flags.
    int32_t vz;
    bool vzBasiert;
    bool withFkCheck;
    bool eXMLRootGroupLevelAsRoot;
    char dezimaltrenner;
    // Declared before the set of plain pointers, so it is destroyed after it.
    std::vector<std::unique_ptr<const IIdentifier>> quellfelder;
    std::set<const IIdentifier*> zuordnungReferenzierteQuellfelder;
};

}  // namespace sarvekrules_42_0

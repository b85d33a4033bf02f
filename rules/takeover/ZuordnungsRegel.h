#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/takeover/ZielVorschrift.h"
#include "rules/takeover/ZuordnungsAuftrag.h"

namespace sarvekrules_42_0 {

class IIdentifier;
class IMetaDatenartVZApp;
class IZuordnungsQuelle;
class RtInternalIdentifier;

// One generated assignment rule of a take-over, owned by the take-over
// source object: the source reference groups it reads, per variant one
// target prescription per group, and how each group repeats. It owns the
// identifiers of its three lists.
class ZuordnungsRegel {
public:
    using Felder = std::map<RtInternalIdentifier, std::string>;

    // `quellTexte`: one identifier text per group, null-terminated;
    // `variantenTabellen`: per variant a table of one ZielVorschrift per
    // group. Counts that do not match are faulty generated code.
    ZuordnungsRegel(int regelId, const char* const* quellTexte,
                    const ZielVorschrift* const* variantenTabellen, const std::string& zielText,
                    const std::string& weitererZielText, int anzahlVarianten, int anzahlGruppen,
                    const IMetaDatenartVZApp* zielMetaDaten, bool werteFuerAlleIndizes,
                    std::vector<int32_t>&& wiederholungsarten, std::vector<int64_t>&& indexPositionen);
    ZuordnungsRegel(const ZuordnungsRegel&) = delete;
    ZuordnungsRegel& operator=(const ZuordnungsRegel&) = delete;

    void setQuellMetaDaten(const IMetaDatenartVZApp* metaDaten) { quellMetaDaten = metaDaten; }

    // One work item per variant the source object chooses, in variant
    // order; null when it chooses none.
    std::unique_ptr<std::vector<ZuordnungsAuftrag>> erzeugeAuftraege(const Felder& quellfelder,
                                                                     const Felder& zielfelder,
                                                                     const IZuordnungsQuelle* quelle) const;

    const int32_t regelId;
    std::vector<std::vector<const IIdentifier*>> quellReferenzen;
    std::vector<std::vector<ZielVorschrift>> varianten;
    const IMetaDatenartVZApp* quellMetaDaten = nullptr;
    const IMetaDatenartVZApp* const zielMetaDaten;
    std::vector<const IIdentifier*> benoetigteZielFelder;
    std::vector<const IIdentifier*> weitereBenoetigteZielFelder;
    const bool werteFuerAlleIndizes;
    const std::vector<int32_t> wiederholungsarten;
    const std::vector<int64_t> indexPositionen;

private:
    // Appends the occurrences of `text` to `liste`; `eigene` owns them.
    void lies(const std::string& text, std::vector<const IIdentifier*>& liste);

    std::vector<std::unique_ptr<const IIdentifier>> eigene;
};

}  // namespace sarvekrules_42_0

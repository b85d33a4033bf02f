#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "rules/meta/SemanticIndexSpec.h"

namespace sarvekrules_42_0 {

// One field occurrence inside the rules runtime: name, art (the USB index,
// -2 for none), one index per repetition level, the key that may name a
// group occurrence, and the enumeration-table column to read instead of the
// raw value. Order, equality and hash live in IdentifierOrdnung.h and
// IdentifierHash.h; the column takes part in none of them.
class RtInternalIdentifier {
public:
    RtInternalIdentifier(std::string name, std::vector<int> indexListe, int art);
    RtInternalIdentifier(std::string name, std::vector<int> indexListe, int art, std::string spalte,
                         const SemanticIndexSpec& spec);
    // `werte` is [art, index 0, ...]; an empty list throws std::out_of_range.
    RtInternalIdentifier(std::string name, const std::vector<int>& werte, std::string spalte,
                         const SemanticIndexSpec& spec);
    RtInternalIdentifier(const RtInternalIdentifier& other) = default;
    RtInternalIdentifier(RtInternalIdentifier&& other) noexcept = default;
    RtInternalIdentifier& operator=(const RtInternalIdentifier& other) = default;
    RtInternalIdentifier& operator=(RtInternalIdentifier&& other) noexcept = default;
    virtual ~RtInternalIdentifier() = default;

    // A new copy, owned by the caller.
    RtInternalIdentifier* clone() const;

    const std::string& getName() const { return name; }
    const std::vector<int>& getIndexListe() const { return indexListe; }
    int getArt() const { return art; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return semanticIndexSpec; }
    const std::string& getSpalte() const { return spalte; }
    // Throws std::out_of_range when there are no indices.
    int getLetzterIndex() const;
    // The name begins with "/".
    bool istAbsolut() const;
    // [art, index 0, ..., index n-1].
    std::vector<int> getArtUndIndizes() const;
    // Appends [art, index 0, ..., index n-1] to `out`.
    void getArtUndIndizes(std::vector<int>& out) const;
    // Appends the art and every index but the last to `out`.
    void getArtUndElternIndizes(std::vector<int>& out) const;

    void setArt(int neueArt) { art = neueArt; }
    void setIndexListe(const std::vector<int>& neueIndizes) { indexListe = neueIndizes; }

    // A copy with `wert` at `position` and no key; a position past the list
    // throws std::out_of_range.
    RtInternalIdentifier mitIndex(std::size_t position, int wert) const;
    // This pattern completed by `b`: positions and art that are 0 here take
    // b's value; none when b has fewer indices or a set value differs.
    std::optional<RtInternalIdentifier> ergaenzeIndizes(const RtInternalIdentifier& b) const;

private:
    int art;
    std::vector<int> indexListe;
    std::string name;
    SemanticIndexSpec semanticIndexSpec;
    std::string spalte;
};

}  // namespace sarvekrules_42_0

#pragma once

#include <string>
#include <vector>

#include "rules/interfaces/IIdentifier.h"

namespace sarvekrules_42_0 {

// The runtime's own occurrence for data blocks and sinks of its own: name,
// index list and art, as the host side has them.
class RtExternalIdentifier : public IIdentifier {
public:
    explicit RtExternalIdentifier(const IIdentifier& other);
    // The index list is [index1, index2].
    RtExternalIdentifier(std::string name, int index1, int index2, int art);
    RtExternalIdentifier(std::string name, std::vector<int> indexListe, int art);

    const std::string& getName() const override { return name; }
    const std::vector<int>& getIndexListe() const override { return indexListe; }
    int getArt() const override { return art; }
    RtExternalIdentifier* clone() const override;
    virtual void setArt(int neueArt);
    void setIndexListe(const std::vector<int>& neueIndizes);

private:
    int art;
    std::vector<int> indexListe;
    std::string name;
};

// Name bytes (unsigned, a prefix first), then art, then the indices (a
// prefix first): the key order of DatenImpl. Transparent, so that any
// IIdentifier finds its key without a copy.
struct NachNameArtIndizes {
    using is_transparent = void;
    bool operator()(const IIdentifier& a, const IIdentifier& b) const;
};

bool operator<(const RtExternalIdentifier& a, const RtExternalIdentifier& b);
// Equal name, art and index list.
bool operator==(const RtExternalIdentifier& a, const RtExternalIdentifier& b);

}  // namespace sarvekrules_42_0

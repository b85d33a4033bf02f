#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "host/IPrintIdentifier.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDatenartVZApp.h"

namespace xarc::zuv2 {

// One occurrence of a field in a data block: path name, one index per
// repetition level, and the sub-area (art; -2 for none).
class ZUVIdentifier : public sarvekrules_42_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
public:
    static constexpr int KeineArt = -2;

    // Empty name, indices 1, 1.
    ZUVIdentifier();
    ZUVIdentifier(const ZUVIdentifier& other) = default;
    ZUVIdentifier(ZUVIdentifier&& other) noexcept = default;
    ZUVIdentifier& operator=(const ZUVIdentifier& other) = default;
    ZUVIdentifier& operator=(ZUVIdentifier&& other) noexcept = default;
    ~ZUVIdentifier() override = default;

    // mitIndizes: one index of 1 per "/" in the name; else the indices 1, 1.
    // Only a real bool selects this form, so that {7} stays an index list.
    template <class Bool, std::enable_if_t<std::is_same_v<Bool, bool>, int> = 0>
    ZUVIdentifier(const std::string& name, Bool mitIndizes)
        : ZUVIdentifier(EinsProStufe{}, name, mitIndizes) {}
    // These three throw std::invalid_argument for an empty index list.
    ZUVIdentifier(const std::string& name, const std::vector<int>& indices, int art = KeineArt);
    // Takes the index list over instead of copying it.
    ZUVIdentifier(const std::string& name, std::vector<int>&& indices, int art = KeineArt);
    explicit ZUVIdentifier(const sarvekrules_42_0::IIdentifier& other);
    // Null gives the default identifier.
    explicit ZUVIdentifier(const sarvekrules_42_0::IIdentifier* other);

    const std::string& getName() const override { return name_; }
    const std::vector<int>& getIndexListe() const override { return indexListe_; }
    int getArt() const override { return art_; }
    sarvekrules_42_0::IIdentifier* clone() const override;
    // "DEFAULT".
    const std::string& getDefaultName() const override;

    // The path with indices, e.g. /A[1]/B[*]/C[2]; empty for a name without
    // "/". A step without an index of its own gets "*"; the index -5 is
    // written as 0.
    static std::string toPfadText(const sarvekrules_42_0::IIdentifier& id);
    // Last step, "/", first and last index, and "@" art when there is one.
    static std::string toKurzText(const sarvekrules_42_0::IIdentifier& id);
    // The name behind its last "/" (the whole name without one).
    static std::string lastStep(const std::string& name);
    // The name between its first character and the next "/"; empty when
    // there is no such "/".
    static std::string firstStep(const std::string& name);
    // The same without a copy; the view points into name.
    static std::string_view firstStepView(const std::string& name);
    // The identifier of a relative field name: its full context path, one
    // index of 1 per "/", no art.
    static ZUVIdentifier fromMetaFeld(const std::string& feld,
                                      const sarvekrules_42_0::IMetaDatenartVZApp* meta);

    // Throws std::invalid_argument for an empty index list.
    static void requireIndex(const std::vector<int>& indices);

    friend bool operator<(const ZUVIdentifier& a, const ZUVIdentifier& b);

private:
    struct EinsProStufe {};
    ZUVIdentifier(EinsProStufe, const std::string& name, bool mitIndizes);

    std::string name_;
    std::vector<int> indexListe_;
    int art_;
};

// The order of identifiers: name bytewise, then art, then the index list
// element by element; a prefix comes first. Negative, zero or positive.
int compareIdentifiers(const sarvekrules_42_0::IIdentifier& a, const sarvekrules_42_0::IIdentifier& b);

bool operator<(const ZUVIdentifier& a, const ZUVIdentifier& b);
bool operator==(const ZUVIdentifier& a, const ZUVIdentifier& b);
bool operator!=(const ZUVIdentifier& a, const ZUVIdentifier& b);

}  // namespace xarc::zuv2

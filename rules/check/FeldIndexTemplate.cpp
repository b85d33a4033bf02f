/*
 * Implements two value types that contain each other: a field pattern owns its key source through
 * a pointer, and a key source holds a field pattern by value. Copies are therefore deep, and the
 * chain ends at a default-constructed pattern, whose pointer is null. Moves and assignments go
 * through swap, so a new member has to be added there and to the copy constructor, and to
 * operator< if it counts for the order.
 */
#include "rules/check/FeldIndexTemplate.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "rules/check/IdentifierAusTemplate.h"
#include "rules/meta/IdentifierOrdnung.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

namespace {

// (1, 5) is open and (3, 3) is not; the pair (-1, -1) counts as closed here too.
bool istOffen(const LayerSpec& spec) {
    return spec.first != spec.second;
}

}  // namespace

FeldIndexTemplate::FeldIndexTemplate() = default;

// wiederholbar is computed from the member ebenen, so ebenen must stay declared before it in the
// class. The filter is borrowed: it must outlive this template and its copies.
FeldIndexTemplate::FeldIndexTemplate(std::string feldname, const LayerSpec& artSpec,
                                     std::vector<LayerSpec> ebenen, const SemanticIndexTemplate& sit,
                                     bool relativ, std::string spalte, const KombinationsFilter* filter)
    : feldname(std::move(feldname)),
      artSpec(artSpec),
      ebenen(std::move(ebenen)),
      semanticIndexTemplate(new SemanticIndexTemplate(sit)),
      spalte(std::move(spalte)),
      wiederholbar(istOffen(artSpec) || hatOffeneEbene()),
      filter(filter),
      namensArt(relativ ? 1 : 2) {}

FeldIndexTemplate::FeldIndexTemplate(const FeldIndexTemplate& other)
    : feldname(other.feldname),
      artSpec(other.artSpec),
      ebenen(other.ebenen),
      semanticIndexTemplate(other.semanticIndexTemplate == nullptr
                                ? nullptr
                                : new SemanticIndexTemplate(*other.semanticIndexTemplate)),
      spalte(other.spalte),
      wiederholbar(other.wiederholbar),
      filter(other.filter),
      namensArt(other.namensArt) {}

// The members first take their defaults from the class, so after the swap other is an empty
// template with a null key source.
FeldIndexTemplate::FeldIndexTemplate(FeldIndexTemplate&& other) noexcept {
    swap(other);
}

// The copy is made before anything changes here, so a failed allocation leaves this template as it
// was.
FeldIndexTemplate& FeldIndexTemplate::operator=(const FeldIndexTemplate& other) {
    FeldIndexTemplate kopie(other);
    swap(kopie);
    return *this;
}

FeldIndexTemplate& FeldIndexTemplate::operator=(FeldIndexTemplate&& other) noexcept {
    swap(other);
    // other now holds the old content of this template; swapping it into a temporary frees it at
    // once and leaves other empty.
    FeldIndexTemplate().swap(other);
    return *this;
}

FeldIndexTemplate::~FeldIndexTemplate() {
    delete semanticIndexTemplate;
}

void FeldIndexTemplate::swap(FeldIndexTemplate& other) noexcept {
    std::swap(feldname, other.feldname);
    std::swap(artSpec, other.artSpec);
    std::swap(ebenen, other.ebenen);
    std::swap(semanticIndexTemplate, other.semanticIndexTemplate);
    std::swap(spalte, other.spalte);
    std::swap(wiederholbar, other.wiederholbar);
    std::swap(filter, other.filter);
    std::swap(namensArt, other.namensArt);
}

bool FeldIndexTemplate::hatOffeneEbene() const {
    return std::any_of(ebenen.begin(), ebenen.end(), istOffen);
}

std::vector<LayerSpec> FeldIndexTemplate::getLayerSpecsMitArt() const {
    std::vector<LayerSpec> specs;
    specs.reserve(ebenen.size() + 1);
    specs.push_back(artSpec);
    specs.insert(specs.end(), ebenen.begin(), ebenen.end());
    return specs;
}

// The filter takes no part in the order, so templates that differ only there are equivalent as
// keys of an ordered container. wiederholbar is left out because it follows from the ranges.
bool FeldIndexTemplate::operator<(const FeldIndexTemplate& other) const {
    if (feldname != other.feldname) {
        return feldname < other.feldname;
    }
    if (artSpec != other.artSpec) {
        return artSpec < other.artSpec;
    }
    if (ebenen != other.ebenen) {
        return ebenen < other.ebenen;
    }
    const SemanticIndexTemplate* a = semanticIndexTemplate;
    const SemanticIndexTemplate* b = other.semanticIndexTemplate;
    // Key sources are compared by content, which may descend into their own patterns.
    if (a != nullptr && b != nullptr) {
        if (*a < *b) {
            return true;
        }
        if (*b < *a) {
            return false;
        }
    } else if (a != b) {
        // Reached only when exactly one side is null; std::less orders such pointers reliably,
        // which a plain < does not promise.
        return std::less<const SemanticIndexTemplate*>()(a, b);
    }
    if (spalte != other.spalte) {
        return spalte < other.spalte;
    }
    return namensArt < other.namensArt;
}

SemanticIndexTemplate::SemanticIndexTemplate() = default;

SemanticIndexTemplate::SemanticIndexTemplate(const FeldIndexTemplate& feld)
    : typ(1), feldIndexTemplate(feld) {}

SemanticIndexTemplate::SemanticIndexTemplate(const SemanticIndexSpec& spec)
    : typ(2), semanticIndexSpec(spec) {}

// An empty wert still makes a literal key of typ 2, not the typ 0 of a missing key.
SemanticIndexTemplate::SemanticIndexTemplate(const std::string& wert) : typ(2), semanticIndexSpec(wert) {}

// A reference becomes a pattern of its identifier, so that its indices can be filled in later from
// a walk's state.
SemanticIndexTemplate SemanticIndexTemplate::ausSemanticIndexSpec(const SemanticIndexSpec& spec) {
    if (spec.istReferenz()) {
        return SemanticIndexTemplate(feldIndexTemplateAusIdentifier(*spec.getIdentifier()));
    }
    if (spec.istWert()) {
        return SemanticIndexTemplate(spec);
    }
    return SemanticIndexTemplate();
}

void SemanticIndexTemplate::swap(SemanticIndexTemplate& other) noexcept {
    std::swap(typ, other.typ);
    semanticIndexSpec.swap(other.semanticIndexSpec);
    feldIndexTemplate.swap(other.feldIndexTemplate);
}

// A literal is returned whatever the state holds; only a key taken from a field needs indices from
// zustand.
SemanticIndexSpec SemanticIndexTemplate::bildeSemanticIndexSpec(const IterationState& zustand) const {
    if (typ == 2) {
        return semanticIndexSpec;
    }
    if (typ == 1 && !zustand.istLeer()) {
        return SemanticIndexSpec(identifierAusTemplate(feldIndexTemplate, zustand));
    }
    return SemanticIndexSpec();
}

// The part that a typ does not use stays default-constructed, so it compares equal and only the
// used part decides.
bool SemanticIndexTemplate::operator<(const SemanticIndexTemplate& other) const {
    if (typ != other.typ) {
        return typ < other.typ;
    }
    if (semanticIndexSpec < other.semanticIndexSpec) {
        return true;
    }
    if (other.semanticIndexSpec < semanticIndexSpec) {
        return false;
    }
    return feldIndexTemplate < other.feldIndexTemplate;
}

}  // namespace sarvekrules_42_0

/*
 * Manages the three forms of a group key and the ownership of a referenced occurrence. Since that
 * occurrence carries a key of its own, a copy follows the whole chain of references.
 */
#include "rules/meta/SemanticIndexSpec.h"

#include <utility>

#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

SemanticIndexSpec::SemanticIndexSpec() : typ(0) {}

SemanticIndexSpec::SemanticIndexSpec(const RtInternalIdentifier& identifier)
    : typ(1), identifier(std::make_unique<RtInternalIdentifier>(identifier)) {}

SemanticIndexSpec::SemanticIndexSpec(std::string wert) : typ(2), wert(std::move(wert)) {}

SemanticIndexSpec::SemanticIndexSpec(const SemanticIndexSpec& other)
    : typ(other.typ),
      identifier(other.identifier ? std::make_unique<RtInternalIdentifier>(*other.identifier) : nullptr),
      wert(other.wert) {}

// The source is left empty (typ 0), never a reference without occurrence.
SemanticIndexSpec::SemanticIndexSpec(SemanticIndexSpec&& other) noexcept
    : typ(std::exchange(other.typ, 0)),
      identifier(std::move(other.identifier)),
      wert(std::move(other.wert)) {}

// The parameter is already a copy or a moved value, so a failing copy leaves this object
// untouched, and self-assignment works.
SemanticIndexSpec& SemanticIndexSpec::operator=(SemanticIndexSpec other) noexcept {
    swap(other);
    return *this;
}

// Defined here because unique_ptr needs the complete RtInternalIdentifier to delete it.
SemanticIndexSpec::~SemanticIndexSpec() = default;

void SemanticIndexSpec::swap(SemanticIndexSpec& other) noexcept {
    std::swap(typ, other.typ);
    identifier.swap(other.identifier);
    wert.swap(other.wert);
}

}  // namespace sarvekrules_42_0

#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace sarvekrules_42_0 {

class RtInternalIdentifier;

// Names a group occurrence by a key instead of a number: the key is the
// value of another field occurrence (typ 1) or a literal (typ 2); typ 0
// names none.
class SemanticIndexSpec {
public:
    SemanticIndexSpec();
    // typ 1; the occurrence is copied.
    explicit SemanticIndexSpec(const RtInternalIdentifier& identifier);
    // typ 2.
    explicit SemanticIndexSpec(std::string wert);
    // Copies the referenced occurrence.
    SemanticIndexSpec(const SemanticIndexSpec& other);
    SemanticIndexSpec(SemanticIndexSpec&& other) noexcept;
    // By swapping, so that a copy and a move assign alike.
    SemanticIndexSpec& operator=(SemanticIndexSpec other) noexcept;
    virtual ~SemanticIndexSpec();

    void swap(SemanticIndexSpec& other) noexcept;

    int32_t getTyp() const { return typ; }
    bool istLeer() const { return typ == 0; }
    bool istReferenz() const { return typ == 1; }
    bool istWert() const { return typ == 2; }
    // Null unless typ 1.
    const RtInternalIdentifier* getIdentifier() const { return identifier.get(); }
    // Empty unless typ 2.
    const std::string& getWert() const { return wert; }

    // Defined with the identifier order, into which both recurse.
    bool operator==(const SemanticIndexSpec& other) const;
    bool operator<(const SemanticIndexSpec& other) const;

private:
    int32_t typ;
    std::unique_ptr<RtInternalIdentifier> identifier;
    std::string wert;
};

}  // namespace sarvekrules_42_0

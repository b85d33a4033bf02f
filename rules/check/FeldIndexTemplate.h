#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "rules/meta/IterationState.h"
#include "rules/meta/LayerSpec.h"
#include "rules/meta/SemanticIndexSpec.h"

namespace sarvekrules_42_0 {

class SemanticIndexTemplate;

// The filter that every complete combination of a walk must satisfy.
using KombinationsFilter = std::function<bool(const IterationState&)>;

// An index pattern of a field reference: the field, a layer range for the
// art and per repetition level, the key source of a key-named layer, the
// enumeration-table column and an optional filter.
class FeldIndexTemplate {
public:
    FeldIndexTemplate();
    FeldIndexTemplate(std::string feldname, const LayerSpec& artSpec, std::vector<LayerSpec> ebenen,
                      const SemanticIndexTemplate& sit, bool relativ, std::string spalte,
                      const KombinationsFilter* filter);
    FeldIndexTemplate(const FeldIndexTemplate& other);
    FeldIndexTemplate(FeldIndexTemplate&& other) noexcept;
    FeldIndexTemplate& operator=(const FeldIndexTemplate& other);
    FeldIndexTemplate& operator=(FeldIndexTemplate&& other) noexcept;
    ~FeldIndexTemplate();

    void swap(FeldIndexTemplate& other) noexcept;

    const std::string& getFeldname() const { return feldname; }
    const LayerSpec& getArtSpec() const { return artSpec; }
    const std::vector<LayerSpec>& getEbenen() const { return ebenen; }
    // Past the end throws std::out_of_range.
    const LayerSpec& getEbene(std::size_t k) const { return ebenen.at(k); }
    // Null only in a default-constructed template.
    const SemanticIndexTemplate* getSemanticIndexTemplate() const { return semanticIndexTemplate; }
    const std::string& getSpalte() const { return spalte; }
    bool istWiederholbar() const { return wiederholbar; }
    const KombinationsFilter* getFilter() const { return filter; }
    bool istNamensArtOffen() const { return namensArt == 0; }
    bool istRelativ() const { return namensArt == 1; }
    bool hatOffeneEbene() const;
    // [artSpec, ebenen...].
    std::vector<LayerSpec> getLayerSpecsMitArt() const;

    bool operator<(const FeldIndexTemplate& other) const;

private:
    std::string feldname;
    LayerSpec artSpec{0, 0};
    std::vector<LayerSpec> ebenen;
    SemanticIndexTemplate* semanticIndexTemplate = nullptr;
    std::string spalte;
    bool wiederholbar = false;
    const KombinationsFilter* filter = nullptr;
    // 0 not set; 1 named by its unique name (relative); 2 otherwise.
    int32_t namensArt = 0;
};

// Where a key-named layer takes its key: the value of another field's
// occurrence (typ 1) or a literal (typ 2); typ 0 none.
class SemanticIndexTemplate {
public:
    SemanticIndexTemplate();
    explicit SemanticIndexTemplate(const FeldIndexTemplate& feld);
    explicit SemanticIndexTemplate(const SemanticIndexSpec& spec);
    explicit SemanticIndexTemplate(const std::string& wert);
    SemanticIndexTemplate(const SemanticIndexTemplate& other) = default;
    SemanticIndexTemplate& operator=(const SemanticIndexTemplate& other) = default;
    virtual ~SemanticIndexTemplate() = default;

    static SemanticIndexTemplate ausSemanticIndexSpec(const SemanticIndexSpec& spec);

    void swap(SemanticIndexTemplate& other) noexcept;
    int32_t getTyp() const { return typ; }
    const SemanticIndexSpec& getSemanticIndexSpec() const { return semanticIndexSpec; }
    const FeldIndexTemplate& getFeldIndexTemplate() const { return feldIndexTemplate; }
    // The key spec in a walk's state: the literal, or the occurrence that the
    // template names there; empty for typ 0 or an empty state.
    SemanticIndexSpec bildeSemanticIndexSpec(const IterationState& zustand) const;

    bool operator<(const SemanticIndexTemplate& other) const;

private:
    int32_t typ = 0;
    SemanticIndexSpec semanticIndexSpec;
    FeldIndexTemplate feldIndexTemplate;
};

}  // namespace sarvekrules_42_0

#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "rules/check/FeldIndexTemplate.h"
#include "rules/meta/IterationState.h"
#include "rules/meta/LayerSpec.h"

namespace sarvekrules_42_0 {

class CheckState;
class IndexRaumIterator;
class RtInternalIdentifier;
class VorhandeneIndizes;

// The box of index values per layer (layer 0 the art) that a template
// spans in a context. A lower bound -6 marks the layer that walks key
// values instead of numbers.
class IndexRaum {
public:
    IndexRaum(const std::vector<int>& untere, std::vector<int> obere);
    IndexRaum(const std::vector<int>& untere, std::vector<int> obere, const VorhandeneIndizes* vorhandene,
              int suchEbene);
    IndexRaum(const std::vector<int>& untere, std::vector<int> obere, const VorhandeneIndizes* vorhandene,
              std::vector<std::string> schluesselGruppen, const CheckState* schluesselQuelle);
    IndexRaum(const std::vector<int>& untere, std::vector<int> obere, const KombinationsFilter* filter);
    IndexRaum(const std::vector<int>& untere, std::vector<int> obere,
              std::vector<std::string> schluesselGruppen, const CheckState* schluesselQuelle);

    static std::unique_ptr<IndexRaum> ausTemplate(const FeldIndexTemplate& t, const IterationState& kontext);
    static std::unique_ptr<IndexRaum> ausIdentifier(const RtInternalIdentifier& id,
                                                    const IterationState& kontext);
    static std::unique_ptr<IndexRaum> ausLayerSpecs(const std::vector<LayerSpec>& specs,
                                                    const KombinationsFilter* filter,
                                                    const std::string& schluessel);

    std::size_t getAnzahlEbenen() const { return untereGrenzen.size(); }
    // Counted in 64 bits, a layer with its upper below its lower bound
    // counting 0, capped at INT_MAX; 1 without layers.
    int getAnzahlKombinationen() const;
    // More than 100 combinations: worth pruning with the present prefixes.
    bool hatVieleKombinationen() const;
    // Kept only by a space with many combinations.
    void setzeVorhandeneIndizes(const VorhandeneIndizes* vorhandene);
    // Narrows an open layer to max, never below its lower bound.
    bool begrenzeEbene(std::size_t k, int max);
    void setzeUntereGrenze(std::size_t k, int v) { untereGrenzen.at(k) = v; }
    void setzeObereGrenze(std::size_t k, int v) { obereGrenzen.at(k) = v; }
    // 0 leaves the layer open; a value outside the layer gives false.
    bool fixiereEbene(std::size_t k, int v);
    // fixiereEbene(i + 1, indizes[i]) until one fails.
    bool fixiereIndizes(const std::vector<int>& indizes);
    const std::vector<int>& getUntereGrenzen() const { return untereGrenzen; }
    const std::vector<int>& getObereGrenzen() const { return obereGrenzen; }
    int getErsteUntereGrenze() const { return untereGrenzen.at(0); }
    int getErsteObereGrenze() const { return obereGrenzen.at(0); }
    int getSuchEbene() const { return suchEbene; }
    int getSchluesselEbene() const { return schluesselEbene; }
    const std::vector<std::string>& getSchluesselGruppen() const { return schluesselGruppen; }
    const CheckState* getSchluesselQuelle() const { return schluesselQuelle; }
    const VorhandeneIndizes* getVorhandeneIndizes() const { return vorhandeneIndizes; }
    const std::string& getSchluessel() const { return schluessel; }
    const KombinationsFilter* getFilter() const { return filter; }
    IndexRaumIterator createIterator() const;
    IterationState getErsteKombination() const;

private:
    void findeSchluesselEbene();

    std::vector<int> untereGrenzen;
    std::vector<int> obereGrenzen;
    int32_t suchEbene = -1;
    int32_t schluesselEbene = -1;
    std::vector<std::string> schluesselGruppen;
    const CheckState* schluesselQuelle = nullptr;
    const VorhandeneIndizes* vorhandeneIndizes = nullptr;
    std::string schluessel;
    const KombinationsFilter* filter = nullptr;
};

}  // namespace sarvekrules_42_0

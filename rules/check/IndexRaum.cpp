/*
 * Holds the lower and upper bound of every layer and answers how many combinations they span,
 * narrows or fixes layers, and hands the box to an iterator. The factories first resolve layer
 * specifications against a context and then take over its key. Filter, key source and record of
 * present indices are borrowed pointers, so they must outlive the space. Narrowing belongs before
 * the creation of an iterator, which reads the bounds live while it walks.
 */
#include "rules/check/IndexRaum.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <stdexcept>
#include <utility>

#include "rules/check/IndexRaumIterator.h"
#include "rules/meta/RtInternalIdentifier.h"

namespace sarvekrules_42_0 {

namespace {

int64_t breite(int untere, int obere) {
    // Widened before subtracting, so extreme bounds do not overflow. (1, 3) gives 3, (5, 2) gives
    // -2 and so 0.
    return std::max<int64_t>(0, static_cast<int64_t>(obere) - untere + 1);
}

void pruefeGleichLang(const std::vector<int>& untere, const std::vector<int>& obere) {
    if (untere.size() != obere.size()) {
        throw std::invalid_argument("IndexRaum: lower and upper bounds differ in length");
    }
}

}  // namespace

IndexRaum::IndexRaum(const std::vector<int>& untere, std::vector<int> obere)
    : untereGrenzen(untere), obereGrenzen(std::move(obere)) {
    pruefeGleichLang(untereGrenzen, obereGrenzen);
    // Found once here; later changes to a lower bound do not move the key layer. The other
    // constructors delegate to this one and so get both the length check and the search.
    findeSchluesselEbene();
}

IndexRaum::IndexRaum(const std::vector<int>& untere, std::vector<int> obere,
                     const VorhandeneIndizes* vorhandene, int suchEbene)
    : IndexRaum(untere, std::move(obere)) {
    vorhandeneIndizes = vorhandene;
    this->suchEbene = suchEbene;
}

IndexRaum::IndexRaum(const std::vector<int>& untere, std::vector<int> obere,
                     const VorhandeneIndizes* vorhandene, std::vector<std::string> schluesselGruppen,
                     const CheckState* schluesselQuelle)
    : IndexRaum(untere, std::move(obere), std::move(schluesselGruppen), schluesselQuelle) {
    vorhandeneIndizes = vorhandene;
}

IndexRaum::IndexRaum(const std::vector<int>& untere, std::vector<int> obere, const KombinationsFilter* filter)
    : IndexRaum(untere, std::move(obere)) {
    this->filter = filter;
}

IndexRaum::IndexRaum(const std::vector<int>& untere, std::vector<int> obere,
                     std::vector<std::string> schluesselGruppen, const CheckState* schluesselQuelle)
    : IndexRaum(untere, std::move(obere)) {
    this->schluesselGruppen = std::move(schluesselGruppen);
    this->schluesselQuelle = schluesselQuelle;
}

void IndexRaum::findeSchluesselEbene() {
    // The first -6 counts; -1 means that no layer walks keys.
    auto gefunden = std::find(untereGrenzen.begin(), untereGrenzen.end(), -6);
    schluesselEbene =
        gefunden == untereGrenzen.end() ? -1 : static_cast<int32_t>(gefunden - untereGrenzen.begin());
}

std::unique_ptr<IndexRaum> IndexRaum::ausTemplate(const FeldIndexTemplate& t, const IterationState& kontext) {
    return ausLayerSpecs(resolveLayerSpecs(t.getLayerSpecsMitArt(), kontext.getIndexListe()), t.getFilter(),
                         kontext.getSchluessel());
}

std::unique_ptr<IndexRaum> IndexRaum::ausIdentifier(const RtInternalIdentifier& id,
                                                    const IterationState& kontext) {
    const std::vector<int> werte = id.getArtUndIndizes();
    return ausLayerSpecs(
        resolveLayerSpecs(startEndIndicesToLayerSpecs(werte, werte), kontext.getIndexListe()), nullptr,
        kontext.getSchluessel());
}

std::unique_ptr<IndexRaum> IndexRaum::ausLayerSpecs(const std::vector<LayerSpec>& specs,
                                                    const KombinationsFilter* filter,
                                                    const std::string& schluessel) {
    auto [untere, obere] = layerSpecsToStartEndIndices(specs);
    auto raum = std::make_unique<IndexRaum>(untere, std::move(obere), filter);
    // No constructor takes the key, so it is set afterwards.
    raum->schluessel = schluessel;
    return raum;
}

int IndexRaum::getAnzahlKombinationen() const {
    int64_t produkt = 1;
    for (std::size_t k = 0; k < untereGrenzen.size(); ++k) {
        produkt *= breite(untereGrenzen[k], obereGrenzen[k]);
        // Checked after each factor: a product of at most INT_MAX times a width of at most 2^32
        // still fits into 64 bits.
        if (produkt > INT_MAX) {
            return INT_MAX;
        }
    }
    return static_cast<int>(produkt);
}

bool IndexRaum::hatVieleKombinationen() const {
    int64_t produkt = 1;
    for (std::size_t k = 0; k < untereGrenzen.size(); ++k) {
        const int64_t b = breite(untereGrenzen[k], obereGrenzen[k]);
        // An empty layer is passed over instead of making the product 0, so the widths 200 and 0
        // still count as many. Widths 10 and 10 give exactly 100, which is not yet many.
        if (b > 0) {
            produkt *= b;
            if (produkt > 100) {
                return true;
            }
        }
    }
    return false;
}

void IndexRaum::setzeVorhandeneIndizes(const VorhandeneIndizes* vorhandene) {
    // A small space leaves its pointer as it was, so its iterator does no lookups unless a
    // constructor had set a record.
    if (hatVieleKombinationen()) {
        vorhandeneIndizes = vorhandene;
    }
}

bool IndexRaum::begrenzeEbene(std::size_t k, int max) {
    // A layer with equal bounds stays as it is. For (1, 10), a max of 4 gives (1, 4), and a max of
    // 0 gives (1, 1) rather than an empty layer.
    if (untereGrenzen.at(k) != obereGrenzen.at(k) && max < obereGrenzen[k]) {
        obereGrenzen[k] = std::max(max, untereGrenzen[k]);
        return true;
    }
    return false;
}

bool IndexRaum::fixiereEbene(std::size_t k, int v) {
    // Returns before the bounds are touched, so 0 is accepted even for a layer that does not
    // exist; any other value makes at() throw there.
    if (v == 0) {
        return true;
    }
    if (v < untereGrenzen.at(k) || v > obereGrenzen.at(k)) {
        return false;
    }
    untereGrenzen[k] = obereGrenzen[k] = v;
    return true;
}

bool IndexRaum::fixiereIndizes(const std::vector<int>& indizes) {
    for (std::size_t i = 0; i < indizes.size(); ++i) {
        // Layer 0 is the art, so indices start at layer 1: {2, 0, 5} fixes layer 1 to 2, leaves
        // layer 2 open and fixes layer 3 to 5. On failure the layers fixed before stay fixed.
        if (!fixiereEbene(i + 1, indizes[i])) {
            return false;
        }
    }
    return true;
}

IndexRaumIterator IndexRaum::createIterator() const {
    return IndexRaumIterator(this);
}

IterationState IndexRaum::getErsteKombination() const {
    // The iterator throws for a space without layers, so that case goes straight to the fallback.
    if (!untereGrenzen.empty()) {
        IndexRaumIterator iterator(this);
        if (iterator.hasNext()) {
            return iterator.next();
        }
    }
    // Without any admitted combination the lower bounds serve as the answer, unfiltered and with
    // an empty key. The key layer gets 1 in place of its marker -6.
    std::vector<int> werte = untereGrenzen;
    if (schluesselEbene >= 0) {
        werte[static_cast<std::size_t>(schluesselEbene)] = 1;
    }
    return IterationState(std::move(werte), std::string());
}

}  // namespace sarvekrules_42_0

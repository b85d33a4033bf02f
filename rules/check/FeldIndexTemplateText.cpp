/*
 * Parses the text form of index patterns by cutting pieces off its end: first the key, then the
 * column, then the parts between the '@' signs. The pattern parser and the key parser call each
 * other, so a key can be a pattern with a key of its own. Each nested pattern is shorter than the
 * one around it, which ends the recursion.
 */
#include "rules/check/FeldIndexTemplateText.h"

#include <vector>

#include <boost/lexical_cast.hpp>

#include "rules/base/TextHelper.h"
#include "rules/check/FeldIndexTemplateBuilder.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"

namespace sarvekrules_42_0 {

namespace {

// Any code other than -2 and -4 gets the text of -6, so callers may pass only these three.
const std::string& codeText(int code) {
    static const std::string keineArt = boost::lexical_cast<std::string>(-2);
    static const std::string schluessel = boost::lexical_cast<std::string>(-4);
    static const std::string schluesselWerte = boost::lexical_cast<std::string>(-6);
    return code == -2 ? keineArt : code == -4 ? schluessel : schluesselWerte;
}

std::string ohneRaender(const std::string& text) {
    const std::size_t anfang = text.find_first_not_of(' ');
    if (anfang == std::string::npos) {
        return std::string();
    }
    return text.substr(anfang, text.find_last_not_of(' ') - anfang + 1);
}

}  // namespace

LayerSpec parseLayerSpec(const std::string& token) {
    if (token == "e") {
        return LayerSpec(-1, -1);
    }
    // The codes must be matched before the split, which would take their minus sign for a range
    // separator.
    for (int code : {-2, -4, -6}) {
        if (token == codeText(code)) {
            return LayerSpec(code, code);
        }
    }
    std::vector<std::string> teile;
    splitOhneLeeresEnde(token, '-', teile);
    // front and back need at least one piece, so an empty result fails here like any other
    // unreadable number.
    if (teile.empty()) {
        throw boost::bad_lexical_cast();
    }
    // A single number is both the first and the last piece: "3" gives (3, 3), "1-5" gives (1, 5).
    return LayerSpec(boost::lexical_cast<int>(teile.front()), boost::lexical_cast<int>(teile.back()));
}

SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text) {
    if (text.empty()) {
        return SemanticIndexTemplate(std::string());
    }
    if (text.front() == '"') {
        return SemanticIndexTemplate(text.size() < 2 ? std::string() : text.substr(1, text.size() - 2));
    }
    return SemanticIndexTemplate(parseFeldIndexTemplate(text));
}

FeldIndexTemplate parseFeldIndexTemplate(const std::string& text) {
    FeldIndexTemplateBuilder builder;
    std::string rest = text;
    // The key goes first because it may hold "->" and '@' itself: in a@1#b@2->c the column c
    // belongs to b, not to a.
    const std::size_t raute = rest.find('#');
    if (raute != std::string::npos) {
        builder.setSemanticIndexTemplate(parseSemanticIndexTemplate(rest.substr(raute + 1)));
        rest.erase(raute);
    }
    const std::size_t pfeil = rest.find("->");
    if (pfeil != std::string::npos) {
        builder.setSpalte(rest.substr(pfeil + 2));
        rest.erase(pfeil);
    }
    std::vector<std::string> teile;
    splitOhneLeeresEnde(ohneRaender(rest), '@', teile);
    if (teile.size() < 2) {
        throw fehlerhafteCodeerzeugung("Template " + text + " ohne Art");
    }
    builder.setFeldname(teile[0]);
    const LayerSpec art = parseLayerSpec(teile[1]);
    builder.setArt(art.first, art.second);
    // For a@e@1-5 the art is (-1, -1) and this loop adds the one layer (1, 5).
    for (std::size_t i = 2; i < teile.size(); ++i) {
        const LayerSpec ebene = parseLayerSpec(teile[i]);
        builder.addEbene(ebene.first, ebene.second);
    }
    return builder.build();
}

}  // namespace sarvekrules_42_0

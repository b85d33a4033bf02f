#pragma once

#include <string>

#include "rules/check/FeldIndexTemplate.h"

namespace sarvekrules_42_0 {

// The text form of a template: name@art@layer...[->column][#key]. A text
// without an art piece is faulty generated code; a layer piece that is
// neither a code nor a number or range throws boost::bad_lexical_cast.
FeldIndexTemplate parseFeldIndexTemplate(const std::string& text);
// "" and "\"K\"" are literal keys; anything else a nested template.
SemanticIndexTemplate parseSemanticIndexTemplate(const std::string& text);
// "e" is -1; "-2", "-4", "-6" the codes; "3" and "1-5" ranges.
LayerSpec parseLayerSpec(const std::string& token);

}  // namespace sarvekrules_42_0

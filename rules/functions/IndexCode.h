#pragma once

#include <string>

#include "rules/values/ZUVString.h"

namespace sarvekrules_42_0 {

class FeldIndexTemplate;
class IterationState;
class RuntimeController;

// The group index that a key code of a template stands for in a walk's
// state: -4 takes the key of the template's key source, -6 the state's key,
// each looked up in the group; -4 stays when the template names no key
// source, -6 when the state is empty. Any other code is returned as given.
int resolveIndexCode(RuntimeController& ctx, const std::string& gruppenName, int code,
                     const IterationState& zustand, const FeldIndexTemplate& t);

// The text value of the occurrence that the template names in the state.
ZUVString getStringWert(RuntimeController& ctx, const FeldIndexTemplate& t, const IterationState& zustand);
// The text as a value without flags; the context is not read.
ZUVString erzeugeZUVString(RuntimeController& ctx, std::string text);

}  // namespace sarvekrules_42_0

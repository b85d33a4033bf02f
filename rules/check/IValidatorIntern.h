#pragma once

namespace sarvekrules_42_0 {

// The validator of generated code that a check carries along; nothing in
// the runtime calls it.
class IValidatorIntern {
public:
    virtual ~IValidatorIntern() = default;
    virtual void initialisiere() = 0;
    virtual void pruefe() = 0;
    virtual void beende() = 0;
};

// A validator that does nothing, for checks without generated rules.
class ValidatorInternDummy : public IValidatorIntern {
public:
    void initialisiere() override {}
    void pruefe() override {}
    void beende() override {}
};

}  // namespace sarvekrules_42_0

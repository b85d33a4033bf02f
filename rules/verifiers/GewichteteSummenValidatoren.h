/*
 * Declares one validator per state, each called through IUstIdNrValidator with the number already
 * stripped of its prefix. The classes add no fields of their own, and getCountryCode names the
 * prefix that belongs to the check.
 */
#pragma once

#include <string>

#include "rules/verifiers/IUstIdNrValidator.h"
#include "rules/verifiers/UstIdNrValidatorBase.h"

namespace sarvekrules_42_0 {

// States whose number ends in a check digit over a weighted digit sum.

class DaenemarkValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "DK"; }
};

// Nine digits that must begin with 1 and 0.
class EstlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "EE"; }
};

// Nine digits, the last one checked modulo 11.
class GriechenlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    // The VAT prefix is EL, unlike the country code GR in the IBAN table.
    std::string getCountryCode() const override { return "EL"; }
};

// Eight digits; some leading sevens have no valid check digit at all.
class FinnlandValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "FI"; }
};

// Eight digits, with the weights 9, 7, 3, 1 repeating.
class UngarnValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "HU"; }
};

// Ten digits, the last being the remainder itself.
class PolenValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "PL"; }
};

// Nine digits; every leading eight has a check digit.
class PortugalValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "PT"; }
};

// Eight digits without a leading zero.
class SlowenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "SI"; }
};

// The one number here of variable length, five to ten digits.
class RumaenienValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "RO"; }
};

// Six digits above 100000, followed by a check value of two digits.
class MaltaValidator : public IUstIdNrValidator, public UstIdNrValidatorBase {
public:
    bool isValid(const std::string& number) const override;
    std::string getCountryCode() const override { return "MT"; }
};

}  // namespace sarvekrules_42_0

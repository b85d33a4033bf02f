#pragma once

#include <string>
#include <vector>

namespace sarvekrules_42_0 {

// The helpers every VAT-id validator shares; the second base of each.
class UstIdNrValidatorBase {
public:
    virtual ~UstIdNrValidatorBase() = default;

    bool istZiffer(char c) const { return c >= '0' && c <= '9'; }
    // 'A' to 'Z' only.
    bool istGrossbuchstabe(char c) const { return c >= 'A' && c <= 'Z'; }

    // One value per character; empty when the text is empty or holds a
    // character that is not a digit.
    static std::vector<int> toZiffern(const std::string& text);
    // The digit sum of 2·d for a digit d.
    static int verdoppelteQuersumme(int d) { return d / 5 + 2 * (d % 5); }
    // The digit text's value modulo n, digit by digit, so any length fits.
    // A non-digit throws boost::bad_lexical_cast, n <= 0 std::invalid_argument.
    static int modZiffernString(const std::string& digits, int n);
    // Whether the value is a valid date laid out as the pattern ("yyMMdd",
    // "ddMMyy") says; a two-digit year is the latest such year up to now.
    static bool istGueltigesDatum(const std::string& pattern, const std::string& value);
};

}  // namespace sarvekrules_42_0

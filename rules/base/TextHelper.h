#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Byte-wise text helpers of the rules runtime. Texts are UTF-8 where the data
// are, but every helper here counts and compares bytes.
namespace sarvekrules_42_0 {

// Position of the first element equal to the text; -1 when absent.
int indexOf(const std::vector<std::string>& liste, const std::string& text);

// True when nothing remains after trimming blanks, then tabs, then line
// feeds, then carriage returns from both ends, one kind after the other (so
// tab, blank, tab is not blank).
bool isNurLeerraum(const std::string& text);
inline bool isBlank(const std::string& text) {
    return isNurLeerraum(text);
}

// True for the empty text and for "null".
bool isNullOrEmpty(const std::string& text);

std::string join(const std::vector<std::string>& teile, const std::string& trenner);
std::string joinWithChar(const std::vector<std::string>& teile, char trenner);

// Without its first and last character; "" when shorter than 2.
std::string stripFirstAndLast(const std::string& text);

// Every character of the text that occurs in `zeichen` becomes `ersatz`.
std::string replaceCharsBy(const std::string& text, const std::string& zeichen, const std::string& ersatz);
std::string replaceChar(const std::string& text, char von, char nach);
// Every non-overlapping occurrence, left to right; replacements are not
// rescanned. An empty `suche` changes nothing.
std::string replaceAll(std::string text, const std::string& suche, const std::string& ersatz);

// Two ways of splitting, both appending to `teile`; an empty text gives one
// empty field, every separator ends a field (so ",a" starts with an empty
// one). They differ only at a trailing separator:
// split keeps an empty last field ("a," gives "a" and ""), as the date
// parser needs;
void split(const std::string& text, char trenner, std::vector<std::string>& teile);
// splitOhneLeeresEnde drops it ("a," gives "a"), as the table cache and the
// data helpers need.
void splitOhneLeeresEnde(const std::string& text, char trenner, std::vector<std::string>& teile);

// An empty prefix gives true.
bool startsWith(const std::string& text, const std::string& anfang);
// The first character is a blank or a tab.
bool startsWithBlank(const std::string& text);

// The leading decimal number as strtol reads it (leading white space and a
// sign allowed); 0 when there is none; clamped to the 32-bit range.
int32_t strToInt(const std::string& text);

// Lower-case copy by the classic locale, whatever the process's global
// locale: only 'A' to 'Z' change.
std::string toLowerCopy(const std::string& text);

// The text from its first character not in `zeichen`; "" when all are.
std::string trimLeft(const std::string& text, const std::string& zeichen);
// The text up to its last character not in `zeichen`; a text made only of
// such characters comes back unchanged (trim still empties it).
std::string trimRight(const std::string& text, const std::string& zeichen);
std::string trim(const std::string& text, const std::string& zeichen);
// trim with blank, tab, line feed, vertical tab, form feed, carriage return.
std::string trimWhitespace(const std::string& text);

}  // namespace sarvekrules_42_0

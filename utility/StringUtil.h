#pragma once

// Searching, cutting, trimming and replacing in UTF-8 texts. Positions are byte offsets;
// counts named n are characters. Substring searches compare bytes.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace xarc::util {

// The default set of trim and of the number texts: space, tab, carriage return, line feed.
inline const std::string WHITESPACE = " \t\r\n";
// Separators of date and time texts.
inline const std::string DOT = ".";
inline const std::string COLON = ":";

// Searching and testing ----------------------------------------------------------------------

bool startsWith(const std::string& text, const std::string& prefix);
bool endsWith(const std::string& text, const std::string& suffix);
bool contains(const std::string& text, const std::string& sub);
size_t findLast(const std::string& text, const std::string& sub);
// Position of sub inside the first n characters of text.
size_t findInPrefix(const std::string& text, const std::string& sub, size_t n);

// characterSet is a UTF-8 text of characters; one that is not valid UTF-8 gives npos.
size_t findFirstOf(const std::string& text, const std::string& characterSet, size_t startPosition = 0);
size_t findFirstNotOf(const std::string& text, const std::string& characterSet, size_t startPosition = 0);
size_t findLastOf(const std::string& text, const std::string& characterSet, size_t startPosition = 0);
size_t findLastNotOf(const std::string& text, const std::string& characterSet, size_t startPosition = 0);

// Whether the last of the non-overlapping occurrences of sub ends at the end of text.
bool endsWithOccurrence(const std::string& text, const std::string& sub);
size_t countChar(const std::string& text, char byte);
// One of the byte-order marks of UTF-8, UTF-16, UTF-EBCDIC, UTF-7 and UTF-1.
bool hasByteOrderMark(const char* cText);

bool isDigit(uint16_t character);
bool isAsciiLetter(uint16_t character);
bool isAsciiAlnum(uint16_t character);
bool isAllDigits(const std::string& text);

// Cutting and assembling ---------------------------------------------------------------------

std::string left(const std::string& text, size_t n);
std::string right(const std::string& text, size_t n);
std::string dropLeft(const std::string& text, size_t n);
std::string dropRight(const std::string& text, size_t n);
// Return the cut part and leave the rest in text.
std::string takeLeft(std::string& text, size_t n);
std::string takeRight(std::string& text, size_t n);
std::string takeToken(std::string& text, char separator);
std::string takeLastToken(std::string& text, const std::string& separatorSet);

// The whole text when sub does not occur.
std::string substringBefore(const std::string& text, const std::string& sub);
std::string substringFrom(const std::string& text, const std::string& sub);
std::string substringBeforeLast(const std::string& text, const std::string& sub);
std::string substringAfterLast(const std::string& text, const std::string& sub);

void splitAtFirst(const std::string& separator, const std::string& text, std::string& before,
                  std::string& after);
// Empty pieces are kept.
std::vector<std::string> splitAnyOf(const std::string& text, const std::string& separatorCharacters);
// "a, b oder c"; "{ leer! }" for no element.
std::string joinAlternatives(const std::vector<std::string>& texts);
std::string joinWithSuffix(const std::set<std::string>& texts, const std::string& separator);

std::string ensurePrefix(const std::string& text, const std::string& prefix);
std::string ensureSuffix(const std::string& text, const std::string& suffix);
std::string padLeft(const std::string& text, size_t width, uint16_t character);
std::string padRight(const std::string& text, size_t width, uint16_t character);
// Combining circumflex and caron stay behind the character they belong to.
std::string reverse(const std::string& text);

// Removing and replacing ---------------------------------------------------------------------

// trimLeft removes bytes of set; trimRight removes characters of set and keeps a malformed byte.
void trimLeft(std::string& text, const std::string& set);
void trimRight(std::string& text, const std::string& set);
void trimBoth(std::string& text, const std::string& set);
std::string trim(const std::string& text, const std::string& set = WHITESPACE);
std::string trimLeftCopy(const std::string& text, const std::string& set = WHITESPACE);
std::string trimRightCopy(const std::string& text, const std::string& set = WHITESPACE);
// trim for a set of ASCII bytes, as a view into text: no copy.
std::string_view trimAsciiView(std::string_view text, std::string_view asciiSet);

std::string replaceAll(const std::string& text, const std::string& search, const std::string& replacement);
// Removes sub again and again until none is left ("aabb" without "ab" is "").
std::string removeAll(const std::string& text, const std::string& sub);
std::string removeChar(const std::string& text, uint16_t character);
std::string removeAnyOf(const std::string& text, const std::string& characterSet);
void removeAnyOfInPlace(std::string& text, const std::string& characterSet);

std::string keepDigits(const std::string& text);
std::string keepLettersAndDigits(const std::string& text);
// ASCII letters, digits and the German umlauts and sharp s.
std::string keepGermanLettersAndDigits(const std::string& text);

// Escaping and formatting --------------------------------------------------------------------

// Percent-escapes controls, bytes from 0x80 and the characters "$&+,/:;=?@ #%".
std::string urlEscape(const std::string& text);

// printf-style text of at most maxLength characters (longer output is cut); empty for a null
// format or a formatting error. Never pass outside text as the format.
std::string formatText(size_t maxLength, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The decimal point of the process's global locale, as a one-character text.
std::string localeDecimalPoint();

}  // namespace xarc::util

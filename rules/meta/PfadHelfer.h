#pragma once

#include <cstddef>
#include <string>

// Cutting identifier paths ("/Vordruck/Gruppe/.../Feld") at "/".
namespace sarvekrules_42_0 {

// The path up to its group of level n: /A/B/C gives /A for 0, /A/B for 1 and
// the whole path from 2 on.
std::string getPfadBis(const std::string& pfad, std::size_t n);

// The number of "/" in the text.
int anzahlPfadTrenner(const std::string& text);

// From the second character up to the next "/": the form of /V/G/F is V.
// Empty for a text of one character.
std::string firstPathSegment(const std::string& text);
// After the last "/"; the whole text when it has none.
std::string lastPathSegment(const std::string& text);
// Before the last "/"; the whole text when it has none.
std::string parentPath(const std::string& text);

}  // namespace sarvekrules_42_0

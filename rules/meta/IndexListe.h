#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Helpers over index lists as the walks and identifiers pass them.
namespace sarvekrules_42_0 {

// out = source[from, to), padded with zeros where `to` reaches past the end;
// empty when `from` is the size or equals `to`. from > size or from > to
// throws std::invalid_argument.
void subVector(const std::vector<int>& i_source, std::size_t i_from, std::size_t i_to, std::vector<int>& out);

// "1,-2,+3" gives [1, -2, 3]; a piece that is no int throws
// boost::bad_lexical_cast.
std::vector<int> parseIntListe(const std::string& text);

// The first position holding `wert`; -1 when absent.
int positionVon(const std::vector<int>& liste, int wert);

// Same length, longer than `von`, and equal from position `von` on.
bool gleichAb(const std::vector<int>& a, const std::vector<int>& b, int von);

}  // namespace sarvekrules_42_0

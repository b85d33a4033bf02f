/*
 * Searches, splits, joins, replaces and trims strings byte by byte, with no shared state. Both
 * split functions run through one helper and differ in a single flag. The trims build on each
 * other: trim cuts the right end first, then the left, and the blank test chains four trims. A
 * `zeichen` argument is a set of bytes, so a multi-byte UTF-8 character in it matches by each of
 * its bytes.
 */
#include "rules/base/TextHelper.h"

#include <cstdint>
#include <cstdlib>

namespace sarvekrules_42_0 {

int indexOf(const std::vector<std::string>& liste, const std::string& text) {
    for (std::size_t i = 0; i < liste.size(); ++i) {
        if (liste[i] == text) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// Not the same as an empty trimWhitespace: for tab, blank, tab the tab step leaves the blank, and
// no later step removes it.
bool isNurLeerraum(const std::string& text) {
    std::string rest = trim(text, " ");
    rest = trim(rest, "\t");
    rest = trim(rest, "\n");
    rest = trim(rest, "\r");
    return rest.empty();
}

bool isNullOrEmpty(const std::string& text) {
    return text.empty() || text == "null";
}

std::string join(const std::vector<std::string>& teile, const std::string& trenner) {
    std::string ergebnis;
    for (std::size_t i = 0; i < teile.size(); ++i) {
        // The separator goes between elements, empty ones included: two empty texts joined with
        // "," give ",".
        if (i > 0) {
            ergebnis += trenner;
        }
        ergebnis += teile[i];
    }
    return ergebnis;
}

std::string joinWithChar(const std::vector<std::string>& teile, char trenner) {
    return join(teile, std::string(1, trenner));
}

std::string stripFirstAndLast(const std::string& text) {
    // On an empty text substr(1) would throw.
    if (text.size() < 2) {
        return std::string();
    }
    return text.substr(1, text.size() - 2);
}

std::string replaceCharsBy(const std::string& text, const std::string& zeichen, const std::string& ersatz) {
    std::string ergebnis;
    ergebnis.reserve(text.size());
    for (char c : text) {
        if (zeichen.find(c) != std::string::npos) {
            ergebnis += ersatz;
        } else {
            ergebnis += c;
        }
    }
    return ergebnis;
}

std::string replaceChar(const std::string& text, char von, char nach) {
    std::string ergebnis = text;
    for (char& c : ergebnis) {
        if (c == von) {
            c = nach;
        }
    }
    return ergebnis;
}

std::string replaceAll(std::string text, const std::string& suche, const std::string& ersatz) {
    // An empty search text is found at every position, so the loop below would never end.
    if (suche.empty()) {
        return text;
    }
    std::string::size_type pos = 0;
    while ((pos = text.find(suche, pos)) != std::string::npos) {
        text.replace(pos, suche.size(), ersatz);
        // Skipping the inserted text keeps "a" to "aa" from looping forever. With "aa" to "b",
        // "aaa" becomes "ba".
        pos += ersatz.size();
    }
    return text;
}

namespace {

void splitFelder(const std::string& text, char trenner, bool leeresEndeBehalten,
                 std::vector<std::string>& teile) {
    if (text.empty()) {
        teile.emplace_back();
        return;
    }
    std::string::size_type anfang = 0;
    std::string::size_type pos;
    while ((pos = text.find(trenner, anfang)) != std::string::npos) {
        teile.push_back(text.substr(anfang, pos - anfang));
        anfang = pos + 1;
    }
    // After a trailing separator `anfang` equals the text size, and substr there gives "". Without
    // the flag just that one field is dropped: "a,," still gives "a" and "".
    if (anfang < text.size() || leeresEndeBehalten) {
        teile.push_back(text.substr(anfang));
    }
}

}  // namespace

void split(const std::string& text, char trenner, std::vector<std::string>& teile) {
    splitFelder(text, trenner, true, teile);
}

void splitOhneLeeresEnde(const std::string& text, char trenner, std::vector<std::string>& teile) {
    splitFelder(text, trenner, false, teile);
}

bool startsWith(const std::string& text, const std::string& anfang) {
    // compare shortens the range to the text's length, so a text shorter than the prefix is simply
    // unequal.
    return text.compare(0, anfang.size(), anfang) == 0;
}

bool startsWithBlank(const std::string& text) {
    return !text.empty() && (text[0] == ' ' || text[0] == '\t');
}

int32_t strToInt(const std::string& text) {
    long wert = std::strtol(text.c_str(), nullptr, 10);
    // A 64-bit long would not clamp at the 32-bit limits on its own.
    if (wert > INT32_MAX) {
        return INT32_MAX;
    }
    if (wert < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(wert);
}

std::string toLowerCopy(const std::string& text) {
    std::string ergebnis = text;
    for (char& c : ergebnis) {
        // Bytes of multi-byte UTF-8 characters lie outside this range and stay intact.
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ergebnis;
}

std::string trimLeft(const std::string& text, const std::string& zeichen) {
    std::string::size_type pos = text.find_first_not_of(zeichen);
    if (pos == std::string::npos) {
        return std::string();
    }
    return text.substr(pos);
}

std::string trimRight(const std::string& text, const std::string& zeichen) {
    std::string::size_type pos = text.find_last_not_of(zeichen);
    if (pos == std::string::npos) {
        // trim relies on trimLeft to empty this text; direct callers get it back whole.
        return text;
    }
    return text.substr(0, pos + 1);
}

std::string trim(const std::string& text, const std::string& zeichen) {
    return trimLeft(trimRight(text, zeichen), zeichen);
}

std::string trimWhitespace(const std::string& text) {
    return trim(text, " \t\n\v\f\r");
}

}  // namespace sarvekrules_42_0

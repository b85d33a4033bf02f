/*
 * Decides by hand-written scans whether a text has the form of an identifier, an e-mail address or
 * a date. The functions keep no state and judge form only, so check digits and calendar values are
 * not examined here. Most test the length first and then each character, either by predicate or by
 * the class bits of zeichenKlasse.
 */
#include "rules/verifiers/KennungsMuster.h"

#include <cstring>

namespace sarvekrules_42_0 {

namespace {

// True for an empty text, so callers that need content must check the length themselves.
template <typename Klasse>
bool alle(std::string_view text, Klasse klasse) {
    for (char c : text) {
        if (!klasse(c)) {
            return false;
        }
    }
    return true;
}

bool istEmailLokal(char c) {
    // strchr also finds the terminating zero of its list, so without the first test a NUL
    // character would count as allowed.
    return istBuchstabeOderZiffer(c) || (c != '\0' && std::strchr(".!#$%&'*+/=?^_`{|}~-", c) != nullptr);
}

// One label: 1 to 63 letters, digits or hyphens, no hyphen at either end.
bool istDomainLabel(std::string_view label) {
    // The test for empty comes first because front() and back() need at least one character.
    return !label.empty() && label.size() <= 63 && istBuchstabeOderZiffer(label.front()) &&
           istBuchstabeOderZiffer(label.back()) &&
           alle(label, [](char c) { return istBuchstabeOderZiffer(c) || c == '-'; });
}

}  // namespace

bool passtIdNr(std::string_view text) {
    return text.size() == 11 && alle(text, istZiffer);
}

bool passtIBAN(std::string_view text) {
    if (text.size() < 5 || text.size() > 34) {
        return false;
    }
    constexpr std::uint8_t BUCHSTABE = KLASSE_GROSS | KLASSE_KLEIN;
    // ANDing the classes of positions 2 and 3 leaves the digit bit only if both are digits.
    bool alleTreffen = (zeichenKlasse(text[0]) & BUCHSTABE) != 0 &&
                       (zeichenKlasse(text[1]) & BUCHSTABE) != 0 &&
                       (zeichenKlasse(text[2]) & zeichenKlasse(text[3]) & KLASSE_ZIFFER) != 0;
    for (char c : text.substr(4)) {
        alleTreffen &= (zeichenKlasse(c) & KLASSE_BUCHSTABE_ODER_ZIFFER) != 0;
    }
    return alleTreffen;
}

bool passtBIC(std::string_view text) {
    if (text.size() != 8 && text.size() != 11) {
        return false;
    }
    constexpr std::uint8_t BUCHSTABE = KLASSE_GROSS | KLASSE_KLEIN;
    bool passt = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Six letters come first; the remaining two or five characters may be letters or digits.
        const std::uint8_t erlaubt = i < 6 ? BUCHSTABE : std::uint8_t{KLASSE_BUCHSTABE_ODER_ZIFFER};
        passt &= (zeichenKlasse(text[i]) & erlaubt) != 0;
    }
    return passt;
}

std::string_view emailTopLevelDomain(std::string_view text) {
    // The local part holds no "@", so the first one ends it.
    const std::size_t at = text.find('@');
    if (at == 0 || at == std::string_view::npos || !alle(text.substr(0, at), istEmailLokal)) {
        return {};
    }
    // Labels hold no dot, so the domain splits at every one.
    std::string_view rest = text.substr(at + 1);
    for (;;) {
        const std::size_t punkt = rest.find('.');
        // Without a dot, punkt is npos and substr takes the whole rest. A trailing dot leaves an
        // empty label, which fails.
        const std::string_view label = rest.substr(0, punkt);
        if (!istDomainLabel(label)) {
            return {};
        }
        if (punkt == std::string_view::npos) {
            return label;
        }
        rest.remove_prefix(punkt + 1);
    }
}

// The month place takes 00 to 19, so "19.25" passes.
bool passtDatumMMJJ(std::string_view text) {
    return text.size() == 5 && (text[0] == '0' || text[0] == '1') && istZiffer(text[1]) && text[2] == '.' &&
           istZiffer(text[3]) && istZiffer(text[4]);
}

// The day place takes 00 to 39; the rest is left to passtDatumMMJJ.
bool passtDatumTTMMJJ(std::string_view text) {
    return text.size() == 8 && text[0] >= '0' && text[0] <= '3' && istZiffer(text[1]) && text[2] == '.' &&
           passtDatumMMJJ(text.substr(3));
}

UStIdNrForm ustIdNrForm(std::string_view text) {
    if (text.size() < 2 || !istGrossbuchstabe(text[0]) || !istGrossbuchstabe(text[1])) {
        return UStIdNrForm::KEINE;
    }
    bool ungueltig = false;
    std::uint8_t klassen = 0;
    for (char c : text.substr(2)) {
        const std::uint8_t klasse = zeichenKlasse(c);
        ungueltig |= klasse == 0;
        // The union of all classes seen tells afterwards whether a plus or star occurred: "AT+12"
        // reports MIT_PLUS_ODER_STERN, while "AT" alone counts as letters and digits only.
        klassen |= klasse;
    }
    if (ungueltig) {
        return UStIdNrForm::KEINE;
    }
    return (klassen & KLASSE_PLUS_STERN) != 0 ? UStIdNrForm::MIT_PLUS_ODER_STERN
                                              : UStIdNrForm::NUR_BUCHSTABEN_UND_ZIFFERN;
}

bool passtUStIdNr(std::string_view text) {
    return ustIdNrForm(text) != UStIdNrForm::KEINE;
}

bool passtUStIdNrOhneZeichen(std::string_view text) {
    return ustIdNrForm(text) == UStIdNrForm::NUR_BUCHSTABEN_UND_ZIFFERN;
}

// Expects the nine digits without the country prefix.
bool passtDeutscheUStIdNr(std::string_view text) {
    return text.size() == 9 && text[0] >= '1' && text[0] <= '9' && alle(text, istZiffer);
}

}  // namespace sarvekrules_42_0

/*
 * Builds inputs for the take-over rules and turns their answers into plain values that tests can
 * compare and print. Eingabe supplies field occurrences, and vorschrift makes a prescription out
 * of short Zuweisung rows. On the way back auspacken walks the units of an answer and lies copies
 * each assignment into a Zuordnung of texts, deleting the source. An answer can therefore be
 * unpacked only once.
 */
#pragma once

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/any.hpp>

#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaEntity.h"
#include "rules/interfaces/MetaEigenschaftsTypen.h"
#include "rules/meta/RtExternalIdentifier.h"
#include "rules/takeover/ZielVorschrift.h"
#include "rules/takeover/ZuweisungsBedingung.h"

namespace uebernahmetest {

using namespace sarvekrules_42_0;

// "name[1,2]".
inline std::string alsText(const IIdentifier& id) {
    // An identifier without indices comes out as "name[]".
    std::string text = id.getName() + "[";
    for (std::size_t k = 0; k < id.getIndexListe().size(); ++k) {
        text += (k == 0 ? "" : ",") + std::to_string(id.getIndexListe()[k]);
    }
    return text + "]";
}

// Field occurrences with values, as the take-over keys receive them; it
// owns the identifiers.
class Eingabe {
public:
    Eingabe& setze(const std::string& name, std::vector<int> indizes, const std::string& wert) {
        // The map is keyed by address, so two calls with the same name and indices make two
        // entries. The unique_ptr keeps each address fixed while the vector grows; the keys are
        // valid only as long as this object lives.
        ids.push_back(std::make_unique<RtExternalIdentifier>(name, std::move(indizes), -2));
        felder[ids.back().get()] = wert;
        return *this;
    }
    // Ordered by pointer, hence not necessarily in the order of the calls to setze.
    std::map<const IIdentifier*, std::string> felder;

private:
    std::vector<std::unique_ptr<RtExternalIdentifier>> ids;
};

// An assignment, read and compared by its texts.
struct Zuordnung {
    long gruppe;
    bool benutzerEntscheidet;
    std::vector<std::string> quellen;
    std::vector<std::pair<std::vector<std::string>, std::string>> ziele;

    // The order of sources and targets counts, since the vectors are compared element by element.
    bool operator==(const Zuordnung& b) const {
        return std::tie(gruppe, benutzerEntscheidet, quellen, ziele) ==
               std::tie(b.gruppe, b.benutzerEntscheidet, b.quellen, b.ziele);
    }
};

// GoogleTest finds this function through the namespace of Zuordnung and uses it to print values in
// failed comparisons.
inline void PrintTo(const Zuordnung& z, std::ostream* out) {
    *out << "{Gruppe " << z.gruppe << (z.benutzerEntscheidet ? " Benutzer" : "") << ", Quellen";
    for (const auto& q : z.quellen) {
        *out << " " << q;
    }
    *out << ", Ziele";
    for (const auto& [felder, wert] : z.ziele) {
        for (const auto& f : felder) {
            *out << " " << f;
        }
        *out << "='" << wert << "'";
    }
    *out << "}";
}

// Reads and deletes the assignment.
inline Zuordnung lies(const IMetaZuordnung* z) {
    Zuordnung gelesen{
        liesEigenschaft<MetaZuordnungTypen::GruppenIDFuerNaechsteFreie>(*z, "GruppenIDFuerNaechsteFreie"),
        liesEigenschaft<MetaZuordnungTypen::BenutzerEntscheidet>(*z, "BenutzerEntscheidet"),
        {},
        {}};
    for (const IIdentifier* q : liesEigenschaft<MetaZuordnungTypen::Quelleinheit>(*z, "Quelleinheit")) {
        gelesen.quellen.push_back(alsText(*q));
    }
    for (const auto& [felder, wert] : liesEigenschaft<MetaZuordnungTypen::Zieleinheit>(*z, "Zieleinheit")) {
        // The empty pair goes in first, so that back() names the target unit being filled.
        gelesen.ziele.emplace_back();
        for (const IIdentifier* f : felder) {
            gelesen.ziele.back().first.push_back(alsText(*f));
        }
        gelesen.ziele.back().second = wert;
    }
    // Everything needed has been copied into texts by now. The pointer passed in is dead after the
    // call, so it must come from new and be held by no other owner.
    delete z;
    return gelesen;
}

// The answer of a take-over key, every assignment deleted.
inline std::vector<std::vector<Zuordnung>> auspacken(const boost::any& antwort) {
    std::vector<std::vector<Zuordnung>> einheiten;
    // The cast takes a reference to the stored vector and throws bad_any_cast unless the type
    // matches exactly. Afterwards the answer still holds the pointers, but they no longer point to
    // live objects.
    for (const auto& einheit :
         boost::any_cast<const std::vector<std::vector<const IMetaZuordnung*>>&>(antwort)) {
        einheiten.emplace_back();
        for (const IMetaZuordnung* z : einheit) {
            einheiten.back().push_back(lies(z));
        }
    }
    return einheiten;
}

// Only the targets have to be given; a test names the further values as far as it departs from the
// defaults.
struct Zuweisung {
    const char* ziele;
    int op = 6;
    const char* vergleichswert = "";
    bool nurBeiAenderung = false;
    bool fehlerIgnorieren = false;
    // A constant assigned in place of the source value.
    const char* konstante = nullptr;
};

inline ZuweisungsBedingung bedingung(const Zuweisung& z) {
    return ZuweisungsBedingung(z.ziele,
                               z.konstante != nullptr ? KonvertierungsInformation(std::string(z.konstante))
                                                      : KonvertierungsInformation(NONE),
                               false, z.fehlerIgnorieren, IfCondition(z.op, z.vergleichswert),
                               z.nurBeiAenderung);
}

// A prescription of these assignments, built from a table with its end
// mark as generated code writes it.
inline ZielVorschrift vorschrift(const std::vector<Zuweisung>& zuweisungen,
                                 bool benutzerEntscheidet = false) {
    std::vector<ZuweisungsBedingung> tabelle;
    for (const Zuweisung& z : zuweisungen) {
        tabelle.push_back(bedingung(z));
    }
    // The default-made element is the end mark. ZielVorschrift receives a bare pointer without a
    // length, so the mark has to be last and must be there even when no assignments are given.
    tabelle.emplace_back();
    return ZielVorschrift(tabelle.data(), benutzerEntscheidet);
}

}  // namespace uebernahmetest

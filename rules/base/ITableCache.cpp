/*
 * Inflates the compressed CSV tables of a descriptor array and keeps them by name for lookup. The
 * constructor does all the work: entpacke turns a descriptor into text, parse cuts that into lines
 * and cells, and the result is stored by column. Nothing changes the map afterwards, so getTabelle
 * only reads. An exception from either step leaves the constructor, so a half-filled cache never
 * exists.
 */
#include "rules/base/ITableCache.h"

#include <stdexcept>
#include <utility>

#include <zlib.h>

#include "rules/base/TextHelper.h"
#include "rules/base/ZahlText.h"

namespace sarvekrules_42_0 {

namespace {

std::string entpacke(const TabellenDeskriptor& deskriptor, const std::string& name) {
    // Checked before the casts below, which would turn a negative length into a huge unsigned one.
    if (deskriptor.groesse < 0 || deskriptor.komprimierteGroesse < 0) {
        throw std::runtime_error("Ungueltige Groessenangabe der Tabelle " + name);
    }
    std::string text(static_cast<std::size_t>(deskriptor.groesse), '\0');
    // In and out: uncompress reads the buffer's capacity here and writes back the length it
    // produced. A stream that yields less than groesse still returns Z_OK, so the length is
    // compared as well.
    uLongf laenge = static_cast<uLongf>(deskriptor.groesse);
    // zlib wants a writable buffer even for an empty table.
    Bytef puffer = 0;
    Bytef* ziel = text.empty() ? &puffer : reinterpret_cast<Bytef*>(&text[0]);
    const int rc =
        uncompress(ziel, &laenge, deskriptor.daten, static_cast<uLong>(deskriptor.komprimierteGroesse));
    if (rc != Z_OK || laenge != static_cast<uLongf>(deskriptor.groesse)) {
        throw std::runtime_error(toString(rc) + " != Z_OK || " + toString(static_cast<long>(laenge)) +
                                 " != static_cast<uLongf>(" + toString(deskriptor.groesse) + ")");
    }
    return text;
}

// Header and data lines both pass through here, so column names and values are cut and trimmed
// alike.
std::vector<std::string> zellen(const std::string& zeile) {
    std::vector<std::string> teile;
    splitOhneLeeresEnde(zeile, ';', teile);
    for (std::string& teil : teile) {
        teil = trimWhitespace(teil);
    }
    return teile;
}

// A line without its "\n"; `pos` moves behind it.
std::string naechsteZeile(const std::string& text, std::size_t& pos) {
    const std::size_t ende = text.find('\n', pos);
    // A last line without "\n" runs to the end of the text and leaves `pos` at its size, which
    // ends the loop in parse.
    const std::size_t stop = ende == std::string::npos ? text.size() : ende;
    std::string zeile = text.substr(pos, stop - pos);
    pos = ende == std::string::npos ? text.size() : ende + 1;
    return zeile;
}

// Turns rows into columns: "A;B", "1;2", "3;4" become A -> {1, 3} and B -> {2, 4}. Columns come
// into being with the first data line, so a text with only a header gives an empty map.
Tabelle parse(const std::string& text, const std::string& name) {
    std::size_t pos = 0;
    const std::vector<std::string> kopf = zellen(naechsteZeile(text, pos));
    Tabelle tabelle;
    while (pos < text.size()) {
        const std::string zeile = naechsteZeile(text, pos);
        // A line ending in "\r\n" counts as the same line ending in "\n".
        if (zeile.empty() || zeile == "\r") {
            continue;
        }
        const std::vector<std::string> werte = zellen(zeile);
        if (werte.size() != kopf.size()) {
            throw std::runtime_error("Erroneous csv-file " + name + " values " + zeile +
                                     " do not correspond to header size " +
                                     toString(static_cast<long>(kopf.size())));
        }
        for (std::size_t i = 0; i < kopf.size(); ++i) {
            tabelle[kopf[i]].push_back(werte[i]);
        }
    }
    return tabelle;
}

}  // namespace

ITableCache::ITableCache(const TabellenDeskriptor* deskriptoren) {
    for (const TabellenDeskriptor* d = deskriptoren; d != nullptr && d->daten != nullptr; ++d) {
        const std::string name = d->name != nullptr ? d->name : "";
        Tabelle tabelle = parse(entpacke(*d, name), name);
        // emplace keeps an existing entry. The later table of the same name has been unpacked and
        // parsed by then, so an error in it still throws.
        tabellen.emplace(name, std::move(tabelle));
    }
}

ITableCache::~ITableCache() = default;

// The reference stays valid as long as the cache lives.
const Tabelle& ITableCache::getTabelle(const std::string& name) const {
    const auto it = tabellen.find(name);
    if (it == tabellen.end()) {
        throw std::out_of_range("invalid map<K, T> key");
    }
    return it->second;
}

}  // namespace sarvekrules_42_0

/*
 * Walks once over the entries of a data block, checks each known field or group entry and reports
 * findings to the result object. Accepted values are first collected in wertSpeicher, and only
 * after the walk do they move into the CheckState. The delay matters because the USB index info is
 * fed with values during the walk and asked for internal indexes afterwards. Values that fail the
 * length, character, blank or format checks are remembered in the state as invalid input, and
 * unknown names are gathered there and reported at the end. The data must be set on the state
 * before a check starts.
 */
#include "rules/check/CheckCommand.h"

#include <boost/any.hpp>

#include "rules/base/FormaleFehlerKeys.h"
#include "rules/base/TextHelper.h"
#include "rules/base/Utf8Text.h"
#include "rules/base/ZahlText.h"
#include "rules/check/FeldWerteIteratorWrapper.h"
#include "rules/check/Vorhandensein.h"
#include "rules/formats/FormatCheckContext.h"
#include "rules/formats/FormatDefinitionString.h"
#include "rules/formats/FormatFehler.h"
#include "rules/formats/IFormatDefinition.h"
#include "rules/interfaces/IDaten.h"
#include "rules/interfaces/IErgebnis.h"
#include "rules/interfaces/IIdentifier.h"
#include "rules/interfaces/IMetaDataValidierung.h"
#include "rules/meta/FehlerhafteCodeerzeugung.h"
#include "rules/meta/IdentifierAbleitung.h"
#include "rules/meta/PfadHelfer.h"

namespace sarvekrules_42_0 {

namespace {

constexpr std::size_t MAX_WERTLAENGE = 99999;
constexpr char FELDNAME[] = "<fieldName>";

// Creates the silent logger only when the caller gave none, so the logger wrapped by the command
// is never null. In the other case the owning pointer stays empty.
std::unique_ptr<LoggerImpl> stillFallsNull(ILogger* logger) {
    return logger == nullptr ? std::make_unique<LoggerImpl>() : nullptr;
}

// The text of a finding on the context number at index position i.
std::string kontextnummerText(int fehlerId, bool pamo, const IIdentifier& feld, std::size_t i) {
    // Fills the group placeholders with the path up to position i and the index found there. The
    // field name placeholder is left for melde.
    std::string text = getFormalFehlertext(fehlerId, pamo);
    text = replaceAll(std::move(text), "<groupName>", getPfadBis(feld.getName(), i));
    text = replaceAll(std::move(text), "<groupIndexSpecified>", toString(feld.getIndexListe()[i]));
    return text;
}

// Only space and tab count; a line break at either end of a value is not caught by this test.
bool istBlank(char zeichen) {
    return zeichen == ' ' || zeichen == '\t';
}

// Returns its argument after making sure that it has at least one level. The index checks rely on
// this when they read position 0.
const std::vector<long>& pflichtEbenen(const std::vector<long>& maxima, const std::string& name) {
    if (maxima.empty()) {
        throw fehlerhafteCodeerzeugung(name + " ohne Indexebenen");
    }
    return maxima;
}

}  // namespace

// One shared map, created on the first call and alive until the program ends, so callers may keep
// the reference.
const std::map<std::string, const void*>& leereZusatzObjekte() {
    static const std::map<std::string, const void*> leer;
    return leer;
}

CheckCommand::CheckCommand(IValidatorIntern* validator, const IMetaDataValidierung* meta, ILogger* logger,
                           IDaten* daten)
    : CheckCommand(validator, ValidierungsModus(), meta, logger) {
    checkState.setDaten(daten);
}

// Member order matters here: stillerLogger must exist before logger takes its pointer, and modus
// before konverter and checkState, which are given parts of it. this->modus names the member,
// since the parameter of the same name hides it; the state must point to the command's own copy,
// not to the caller's object. A meldeModus of 1 switches findings off.
CheckCommand::CheckCommand(IValidatorIntern* validator, const ValidierungsModus& modus,
                           const IMetaDataValidierung* meta, ILogger* logger)
    : stillerLogger(stillFallsNull(logger)),
      logger(logger == nullptr ? stillerLogger.get() : logger),
      modus(modus),
      konverter(meta->getDezimaltrenner(), this->modus.darstellung, meta->getVZFuerDatumsErgaenzung()),
      validator(validator),
      meta(meta),
      checkState(meta, &this->modus, &konverter),
      zeichenTester(&meta->getErlaubteZeichen()),
      melden(modus.meldeModus != 1),
      defdaten(modus.defdaten) {}

IDaten& CheckCommand::daten() const {
    IDaten* daten = checkState.getDaten();
    if (daten == nullptr) {
        throw fehlerhafteCodeerzeugung("Formale Pruefung ohne Daten");
    }
    return *daten;
}

// Runs in fixed stages: prepare the filter, walk the entries, move the values into the state, take
// over the invalid input, report unknown names. The result pointer is kept as a member because
// melde and pruefeWert need it deep inside the walk.
void CheckCommand::pruefeFormal(const std::set<RtInternalIdentifier>* filter, IErgebnis* neuesErgebnis) {
    ergebnis = neuesErgebnis;
    if (logger.isDebugEnabled()) {
        logger.debug("Starte die formale Pruefung");
    }
    const ValidationLogger::Zeitpunkt t0 = logger.startZeitmessung();

    CheckState::Register filterListe;
    if (filter != nullptr) {
        std::set<RtInternalIdentifier> menge = *filter;
        // Where field names are not unique, groups are entries too, so the filter also has to
        // admit the groups around each wanted field.
        if (!meta->isFeldnamenEindeutig()) {
            for (const RtInternalIdentifier& id : *filter) {
                std::optional<RtInternalIdentifier> eltern =
                    getElternIdentifier(id, meta->getPfadName(id.getName()));
                // Stopping at a parent that is already in the set loses nothing: it either belongs
                // to the filter and gets its own turn in the loop, or came from an earlier climb
                // that went on from there.
                while (eltern && menge.insert(*eltern).second) {
                    eltern = getElternIdentifier(*eltern, meta->getPfadName(eltern->getName()));
                }
            }
        }
        for (const RtInternalIdentifier& id : menge) {
            filterListe[id.getName()].insert(id);
        }
    }
    // Null stands for no filter, so an empty filter set admits every entry instead of none.
    const CheckState::Register* filterMap = filterListe.empty() ? nullptr : &filterListe;

    // Entries may be left over if an earlier check ended in an exception.
    wertSpeicher.clear();
    IDatenIterator* iterator = daten().createIterator();
    if (iterator == nullptr) {
        throw fehlerhafteCodeerzeugung("Formale Pruefung ohne Iterator");
    }
    FeldWerteIteratorWrapper eintraege(logger.getLogger(), iterator);
    for (; eintraege.isValid(); eintraege.next()) {
        const IIdentifier* feld = eintraege.getIdentifier();
        const std::string& name = feld->getName();
        const FeldPruefAngaben& angaben = checkState.getFeldAngaben().pruefAngabenFuer(name);
        // A name with a unique name is a field. Otherwise it can still be a group, but only where
        // field names are not unique; whatever remains is unknown.
        if (angaben.uniqueName != nullptr) {
            pruefeFeld(feld, eintraege, angaben, filterMap);
        } else if (meta->hatMetaContainer(name) && !meta->isFeldnamenEindeutig()) {
            pruefeContainerEintrag(feld, eintraege);
        } else {
            checkState.merkeUnbekannt(feld);
        }
    }
    // Must follow the complete walk, because the internal USB indexes are asked for here. Invalid
    // input is taken over next, as it needs the same index info.
    uebertrageWerte(filterMap);
    checkState.uebernehmeUngueltigeEingaben();
    meldeUnbekannteFelder();
    if (logger.isTraceEnabled()) {
        logger.logDauer("Die formale Pruefung benoetigt ", t0);
    }
    wertSpeicher.clear();
}

// Takes one field entry from the index checks to the store. An entry with a faulty index is only
// reported, while a faulty value is also remembered as invalid input, so that the state can
// exclude the field and its groups.
void CheckCommand::pruefeFeld(const IIdentifier* feld, const FeldWerteIteratorWrapper& eintrag,
                              const FeldPruefAngaben& angaben, const CheckState::Register* filterMap) {
    const std::string& uniqueName = *angaben.uniqueName;
    const std::vector<long>& maxima = pflichtEbenen(*angaben.maxima, feld->getName());
    // The number of indexes is checked first, since the two checks after it read indexes and
    // maxima at the same positions. The chain stops at the first failure, so an entry yields at
    // most one index finding.
    if (!pruefeIndexAnzahl(feld, maxima.size()) || !pruefeMindestIndizes(feld) ||
        !pruefeHoechstIndizes(feld, maxima) || !pruefeUsb(feld, angaben.maxUsb)) {
        return;
    }
    if (logger.isTraceEnabled()) {
        logger.trace("Field == " + daten().getFeldPfad(feld));
    }
    // As toRtInternalIdentifier gives it.
    RtInternalIdentifier id(uniqueName, feld->getIndexListe(), feld->getArt());
    // The filter applies only from here on; index and USB findings are also reported for fields
    // outside it.
    if (!findeImRegisterOderOffen(filterMap, id)) {
        return;
    }
    if (angaben.format == nullptr) {
        throw fehlerhafteCodeerzeugung("Feld " + id.getName() + " ohne Format");
    }
    const IFormatDefinition& format = *angaben.format;
    // For these fields only their presence counts: the value is neither read nor checked, and a
    // fixed marker is stored as both texts.
    if (angaben.ohneKonvertierung) {
        speichereWert(std::move(id), WERT_VORHANDEN, WERT_VORHANDEN);
        return;
    }
    std::string wert = eintrag.getWert();
    // Exactly 99999 characters still pass. The length is taken before line breaks are shortened,
    // so "\r\n" still has both its characters here.
    if (utf8Length(wert) > MAX_WERTLAENGE) {
        melde(feld, FormaleFehlerKeys::wertZuLang, getFormalFehlertext(75, meta->istQuelldatenart()), true);
        checkState.merkeUngueltigeEingabe(feld);
        return;
    }
    if (wert.find("\r\n") != std::string::npos) {
        wert = replaceAll(std::move(wert), "\r\n", "\n");
    }
    // A result of 1 means rejected, with the finding already handled. A 2 is accepted and counted
    // as well, and other results are simply accepted.
    const int r = pruefeWert(wert, feld, angaben);
    if (r == 1) {
        checkState.merkeUngueltigeEingabe(feld);
        return;
    }
    if (r == 2) {
        ++anzahlTestIdNummer;
    }
    // Both forms are kept: the text as given, after the line break change, and the internal one
    // that the state registers and compares.
    std::string intern = format.convertValue(wert, konverter, false, defdaten);
    speichereWert(std::move(id), std::move(wert), std::move(intern));
}

// Guarantees the later index checks equal list lengths. With two levels expected and only [1]
// given, the text names 1 as specified and 2 as expected.
bool CheckCommand::pruefeIndexAnzahl(const IIdentifier* feld, std::size_t erwartet) {
    const std::size_t anzahl = feld->getIndexListe().size();
    if (anzahl == erwartet) {
        return true;
    }
    std::string text = getFormalFehlertext(80, meta->istQuelldatenart());
    text = replaceAll(std::move(text), "<fieldPathName>", feld->getName());
    text = replaceAll(std::move(text), "<numberOfIndicesSpecified>", toString(static_cast<long>(anzahl)));
    text = replaceAll(std::move(text), "<numberOfIndicesExpected>", toString(static_cast<long>(erwartet)));
    melde(feld, FormaleFehlerKeys::falscheAnzahlIndices, text, true);
    return false;
}

// Requires a matching, non-empty index list, which pruefeIndexAnzahl and pflichtEbenen ensure
// together. Only the first index below 1 is reported, and no log line is written for it.
bool CheckCommand::pruefeMindestIndizes(const IIdentifier* feld) {
    const std::vector<int>& indizes = feld->getIndexListe();
    const bool pamo = meta->istQuelldatenart();
    if (indizes.at(0) < 1) {
        melde(feld, FormaleFehlerKeys::zuKleineLfdNummer, getFormalFehlertext(66, pamo), false);
        return false;
    }
    for (std::size_t i = 1; i < indizes.size(); ++i) {
        if (indizes[i] >= 1) {
            continue;
        }
        // The last position counts as the line, those between first and last as context numbers:
        // [1, 0] gives text 68, while [1, 0, 3] gives text 81 for position 1.
        if (i + 1 == indizes.size()) {
            melde(feld, FormaleFehlerKeys::zuKleineZeile, getFormalFehlertext(68, pamo), false);
        } else {
            melde(feld, FormaleFehlerKeys::zuKleineKontextnummer, kontextnummerText(81, pamo, *feld, i),
                  false);
        }
        return false;
    }
    return true;
}

// Mirrors pruefeMindestIndizes for the upper bounds, which are inclusive, and also stops at the
// first violation. Both lists must have the same length.
bool CheckCommand::pruefeHoechstIndizes(const IIdentifier* feld, const std::vector<long>& maxima) {
    const std::vector<int>& indizes = feld->getIndexListe();
    const bool pamo = meta->istQuelldatenart();
    if (indizes.at(0) > maxima.at(0)) {
        melde(feld, FormaleFehlerKeys::zuGrosseLfdNummer, getFormalFehlertext(67, pamo), true);
        return false;
    }
    for (std::size_t i = 1; i < indizes.size(); ++i) {
        if (indizes[i] <= maxima.at(i)) {
            continue;
        }
        if (i + 1 == indizes.size()) {
            melde(feld, FormaleFehlerKeys::zuGrosseZeile, getFormalFehlertext(69, pamo), true);
        } else {
            std::string text = kontextnummerText(82, pamo, *feld, i);
            text = replaceAll(std::move(text), "<maxGroupIndex>", toString(maxima[i]));
            melde(feld, FormaleFehlerKeys::zuGrosseKontextnummer, text, true);
        }
        return false;
    }
    return true;
}

// The value -2 means "no USB index" on both sides: as maximum for the field, as index for the
// entry. With a maximum of 3, index 3 passes, 4 gives text 71, 0 gives text 70 and -2 gives text
// 72.
bool CheckCommand::pruefeUsb(const IIdentifier* feld, int m) {
    // Updated before the checks, so the maximum of a field counts even if its entry is then
    // rejected. It starts at -1, so a field without USB index leaves it unchanged.
    hoechsterMaxUsb = std::max(hoechsterMaxUsb, m);
    const int u = feld->getArt();
    const bool pamo = meta->istQuelldatenart();
    if (m == -2) {
        if (u == -2) {
            return true;
        }
        melde(feld, FormaleFehlerKeys::usbAngegebenBeiMaxUsbNull, getFormalFehlertext(73, pamo), true);
        return false;
    }
    if (u == -2) {
        melde(feld, FormaleFehlerKeys::keinUsbAngegeben, getFormalFehlertext(72, pamo), true);
        return false;
    }
    if (u >= 1) {
        if (u <= m) {
            return true;
        }
        melde(feld, FormaleFehlerKeys::zuGrosserUsb, getFormalFehlertext(71, pamo), true);
        return false;
    }
    melde(feld, FormaleFehlerKeys::zuKleinerUsb, getFormalFehlertext(70, pamo), false);
    return false;
}

// Returns 1 for a rejected value, otherwise the result of the format check. Only the first
// matching fault is reported: a value with a forbidden character and a leading blank gives text 79
// alone.
int CheckCommand::pruefeWert(const std::string& wert, const IIdentifier* feld,
                             const FeldPruefAngaben& angaben) {
    const bool pamo = meta->istQuelldatenart();
    int fehlerId = 0;
    const char* fehlerKey = nullptr;
    // Has to come first, since front and back below need a non-empty text.
    if (wert.empty()) {
        fehlerId = 74;
        fehlerKey = FormaleFehlerKeys::feldLeer;
    } else if (!zeichenErlaubt(wert, angaben)) {
        fehlerId = 79;
        fehlerKey = FormaleFehlerKeys::ZeichenNichtImZeichensatz;
    } else if (istBlank(wert.front())) {
        fehlerId = 76;
        fehlerKey = FormaleFehlerKeys::fuehrendesBlank;
    } else if (istBlank(wert.back())) {
        fehlerId = 77;
        fehlerKey = FormaleFehlerKeys::nachfolgendesBlank;
    }
    if (fehlerKey != nullptr) {
        melde(feld, fehlerKey, getFormalFehlertext(fehlerId, pamo), true);
        return 1;
    }
    const FormatCheckContext kontext(wert, feld, ergebnis, !melden, &konverter, defdaten, &logger,
                                     checkState.getDaten(), pamo);
    return angaben.format->checkValue(kontext, meta);
}

// Enumeration values skip the character test while the converter converts enumerations; with that
// switched off they are tested like other values. A field whose enumeration entry is unset ends in
// an exception.
bool CheckCommand::zeichenErlaubt(const std::string& wert, const FeldPruefAngaben& angaben) const {
    if (!angaben.enumeration) {
        throw boost::bad_any_cast();
    }
    if (*angaben.enumeration && konverter.isKonvertiereEnumerationen()) {
        return true;
    }
    return zeichenTester.test(wert);
}

// Group entries get the index checks but no USB, filter or format check. An empty value is dropped
// without a finding. The stored entry has no field record, which ergaenzeEltern and
// uebertrageWerte recognise by the null pointer.
void CheckCommand::pruefeContainerEintrag(const IIdentifier* feld, const FeldWerteIteratorWrapper& eintrag) {
    const std::vector<long>& maxima =
        pflichtEbenen(meta->getMaxIndicesContainer(feld->getName()), feld->getName());
    if (!pruefeIndexAnzahl(feld, maxima.size()) || !pruefeMindestIndizes(feld) ||
        !pruefeHoechstIndizes(feld, maxima)) {
        return;
    }
    const std::string wert = eintrag.getWert();
    if (!wert.empty()) {
        wertSpeicher.try_emplace(RtInternalIdentifier(feld->getName(), feld->getIndexListe(), feld->getArt()),
                                 AngenommenerWert{wert, wert});
    }
}

// The first value for an identifier wins; a repeated one is dropped without a finding and is not
// registered for the USB index.
void CheckCommand::speichereWert(RtInternalIdentifier id, std::string angegeben, std::string intern) {
    const auto [eintrag, neu] =
        wertSpeicher.try_emplace(std::move(id), AngenommenerWert{std::move(angegeben), std::move(intern)});
    if (!neu) {
        return;
    }
    // Reads from the stored element from here on, because the parameters have been moved into it.
    const RtInternalIdentifier& gespeichert = eintrag->first;
    AngenommenerWert& wert = eintrag->second;
    wert.feld = &checkState.getFeldAngaben().fuer(gespeichert.getName());
    if (wert.feld->maxUsb != -2) {
        checkState.getUsbIndexInfo().registriereWert(gespeichert, wert.intern, *wert.feld);
    }
}

// Without unique field names every admitted value brings its enclosing
// group occurrences, as present.
void CheckCommand::ergaenzeEltern(const CheckState::Register* filterMap) {
    const FeldAngabenCache& angaben = checkState.getFeldAngaben();
    // The entries are collected before any group is added, because adding inserts into the same
    // map and a loop over it would also visit new groups. The pointers stay valid, since inserting
    // into a std::map does not move its elements.
    std::vector<const WertSpeicher::value_type*> zugelassen;
    for (const auto& eintrag : wertSpeicher) {
        if (findeImRegisterOderOffen(filterMap, eintrag.first)) {
            zugelassen.push_back(&eintrag);
        }
    }
    const auto neuVorhanden = [this](const RtInternalIdentifier& gruppe) {
        return wertSpeicher.try_emplace(gruppe, AngenommenerWert{WERT_VORHANDEN, WERT_VORHANDEN}).second;
    };
    // Neighbours in the store mostly share their group occurrence, which the
    // first of them has stored with its own parents.
    std::optional<RtInternalIdentifier> letzteEltern;
    for (const auto* eintrag : zugelassen) {
        const RtInternalIdentifier& id = eintrag->first;
        const std::string& pfad =
            eintrag->second.feld != nullptr ? *eintrag->second.feld->pfad : angaben.pfad(id.getName());
        if (letzteEltern && istElternIdentifier(*letzteEltern, id, pfad)) {
            continue;
        }
        letzteEltern = getElternIdentifier(id, pfad);
        // A group already stored ends the climb: it was either added with its parents or is an
        // entry of the walk, which climbs in its own turn if the filter admits it.
        if (!letzteEltern || !neuVorhanden(*letzteEltern)) {
            continue;
        }
        std::optional<RtInternalIdentifier> eltern =
            getElternIdentifier(*letzteEltern, angaben.pfad(letzteEltern->getName()));
        while (eltern && neuVorhanden(*eltern)) {
            eltern = getElternIdentifier(*eltern, angaben.pfad(eltern->getName()));
        }
    }
}

void CheckCommand::uebertrageWerte(const CheckState::Register* filterMap) {
    if (!meta->isFeldnamenEindeutig()) {
        ergaenzeEltern(filterMap);
    }
    UsbIndexInfo& usb = checkState.getUsbIndexInfo();
    // The iterator must advance before extract, which invalidates the iterator to the removed
    // element. Outside the map the key may be changed; setting the USB index inside it could break
    // the sort order.
    for (auto eintrag = wertSpeicher.begin(); eintrag != wertSpeicher.end();) {
        // Taken out, so that the identifier and its texts move into the state.
        auto knoten = wertSpeicher.extract(eintrag++);
        RtInternalIdentifier& id = knoten.key();
        AngenommenerWert& wert = knoten.mapped();
        // Without a field record, the index info and the state look the field up by name.
        if (wert.feld == nullptr) {
            id.setArt(usb.getInternenUsbIndex(id));
            checkState.setzeWert(std::move(id), std::move(wert.angegeben), std::move(wert.intern));
        } else {
            id.setArt(usb.getInternenUsbIndex(id, *wert.feld));
            checkState.setzeWert(std::move(id), std::move(wert.angegeben), std::move(wert.intern),
                                 *wert.feld);
        }
    }
    // Missing keys can be determined only once the last value is in the state.
    checkState.vervollstaendige();
}

// Reports each unknown name once, whatever the filter. Indexes are set to 0, since the finding
// concerns the name and not one occurrence: [3, 2] with USB index 1 is reported as [0, 0] with 0,
// while -2 is kept.
void CheckCommand::meldeUnbekannteFelder() {
    for (const auto& [name, eintrag] : checkState.getUnbekannteFelder()) {
        const RtExternalIdentifier feld(name, std::vector<int>(eintrag.getIndexListe().size(), 0),
                                        eintrag.getArt() == -2 ? -2 : 0);
        melde(&feld, FormaleFehlerKeys::feldUnbekannt, getFormalFehlertext(78, meta->istQuelldatenart()),
              true);
    }
}

// Common exit for the findings raised here; format checks receive the result object through their
// context instead. The field path is filled in at this point, so callers replace only the
// placeholders special to their text.
void CheckCommand::melde(const IIdentifier* feld, const char* fehlerKey, const std::string& text,
                         bool mitLog) {
    if (!melden) {
        return;
    }
    const std::string pfad = daten().getFeldPfad(feld);
    if (mitLog && logger.isInfoEnabled()) {
        logger.info("Feld <" + pfad + "> hat formalen Fehler " + fehlerKey + ": " + text);
    }
    std::string gefuellt = text;
    gefuellt = replaceAll(std::move(gefuellt), FELDNAME, pfad);
    sendFormatError(ergebnis, fehlerKey, feld, gefuellt, false);
}

}  // namespace sarvekrules_42_0

#pragma once

#include <cstdint>
#include <forward_list>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/FeldArena.h"
#include "framework/Kopftexte.h"
#include "framework/ZUVIdentifier.h"
#include "host/INutzdaten.h"
#include "host/IPrintIdentifier.h"
#include "rules/interfaces/IDaten.h"

namespace xarc::zuv2 {

// The field values of one data block with its header texts; the rules
// runtime sees it as IDaten, the host as INutzdatenblock. Fields and texts
// lie in an arena that the blocks of one request may share; it lives as long
// as the last block that uses it.
class ZUVDaten : public sarvekrules_42_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    // One stored value and its identifier. Name and index list are not
    // copied per value: they live in the block, in a mapping that outlives
    // it, or in a list shared by all blocks. Never moves while the block
    // lives.
    class Feld final : public sarvekrules_42_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
    public:
        Feld(const std::string& name, const std::vector<int>& indices, int art, std::string_view wert,
             std::uint32_t rang)
            : name_(&name), indices_(&indices), wert_(wert), art_(art), rang_(rang) {}
        Feld(const Feld&) = delete;
        Feld& operator=(const Feld&) = delete;
        ~Feld() override = default;

        const std::string& getName() const override { return *name_; }
        const std::vector<int>& getIndexListe() const override { return *indices_; }
        int getArt() const override { return art_; }
        // An owning ZUVIdentifier, so that the copy may outlive the block.
        sarvekrules_42_0::IIdentifier* clone() const override;
        const std::string& getDefaultName() const override;
        // Points into the block's arena.
        std::string_view getWert() const { return wert_; }

    private:
        friend class ZUVDaten;
        const std::string* name_;
        const std::vector<int>* indices_;
        std::string_view wert_;
        int art_;
        // The name's place in the block's name order; 0 when unknown.
        std::uint32_t rang_;
    };
    // The fields in key order.
    using FeldListe = std::vector<Feld*>;

    // pfadPrefix is put in front of every field path. The block takes an
    // arena of its own when it first needs one.
    explicit ZUVDaten(const std::string& pfadPrefix = std::string());
    // The block keeps its fields and texts in arena, shared with other
    // blocks; null gives it one of its own.
    explicit ZUVDaten(std::shared_ptr<FeldArena> arena);
    ~ZUVDaten() override;

    ZUVDaten(const ZUVDaten&) = delete;
    ZUVDaten& operator=(const ZUVDaten&) = delete;

    // Identifiers with an empty index list throw std::invalid_argument in
    // getWert, setWert, hasFeld and addWert.
    std::string getWert(const sarvekrules_42_0::IIdentifier* feld) const override;
    std::string getFeldPfad(const sarvekrules_42_0::IIdentifier* feld) const override;
    sarvekrules_42_0::IDatenIterator* createIterator() const override;
    // Replaces a value stored before; null is ignored. The replaced text
    // stays in the arena until the arena ends.
    void setWert(const sarvekrules_42_0::IIdentifier* feld, std::string wert) override;
    virtual plugin2::iface::IPrintDatenIterator* createPrintIterator() const;
    // Logs the fields (not their values) to the host log.
    virtual void dump() const;
    virtual std::vector<std::string>& getTextListe();
    virtual void addText(const std::string& text);

    const std::string& getNutzdatenTicket() const override { return nutzdatenTicket_; }

    bool hasFeld(const sarvekrules_42_0::IIdentifier& feld) const;
    // The value of the field name with the indices 1, 1 and no sub-area;
    // null when none is stored. Builds no identifier.
    const std::string_view* findWert(const std::string& name) const;
    // Stores only when no value is stored yet; true when stored.
    bool addWert(const sarvekrules_42_0::IIdentifier& feld, std::string_view wert);
    std::size_t getAnzahlFelder() const { return ordnung_.size(); }
    const FeldListe& getFelder() const { return ordnung_; }
    // The fields of the name, under any indices and sub-area, in key order.
    std::pair<FeldListe::const_iterator, FeldListe::const_iterator> felderNamens(std::string_view name) const;
    // A print iterator at the field, or null when the block does not hold it.
    plugin2::iface::IPrintDatenIterator* createPrintIteratorAb(
        const sarvekrules_42_0::IIdentifier& feld) const;

    // New indices and sub-area for one field; the name and value stay.
    struct NeuerSchluessel {
        std::vector<int> indices;
        int art;
    };
    // Gives every field its new key at once, neu[i] for getFelder()[i], and
    // orders the fields by them. Of fields that end up under one key the
    // first in the old order stays. Iterators over the block end. Throws
    // std::invalid_argument for a list of another length or an empty index
    // list, with the block unchanged.
    void ersetzeSchluessel(std::vector<NeuerSchluessel>&& neu);

    // The header texts other than the ticket lie in the arena (Kopftexte).
    void setNutzdatenTicket(std::string_view text) { nutzdatenTicket_.assign(text); }
    void setNutzdatenHeaderVersion(std::string_view text) {
        setKopf(Kopftexte::NutzdatenHeaderVersion, text);
    }
    void setNutzdatenVersion(std::string_view text) { setKopf(Kopftexte::NutzdatenVersion, text); }
    void setEmpfaengerId(std::string_view text) { setKopf(Kopftexte::EmpfaengerId, text); }
    void setEmpfaenger(std::string_view text) { setKopf(Kopftexte::Empfaenger, text); }
    void setProduktName(std::string_view text) { setKopf(Kopftexte::ProduktName, text); }
    void setProduktVersion(std::string_view text) { setKopf(Kopftexte::ProduktVersion, text); }
    void setDatenLieferant(std::string_view text) { setKopf(Kopftexte::DatenLieferant, text); }

    std::string_view getNutzdatenHeaderVersion() const {
        return kopf_.get(Kopftexte::NutzdatenHeaderVersion);
    }
    std::string_view getNutzdatenVersion() const { return kopf_.get(Kopftexte::NutzdatenVersion); }
    std::string_view getEmpfaengerId() const { return kopf_.get(Kopftexte::EmpfaengerId); }
    std::string_view getEmpfaenger() const { return kopf_.get(Kopftexte::Empfaenger); }
    std::string_view getProduktName() const { return kopf_.get(Kopftexte::ProduktName); }
    std::string_view getProduktVersion() const { return kopf_.get(Kopftexte::ProduktVersion); }
    std::string_view getDatenLieferant() const { return kopf_.get(Kopftexte::DatenLieferant); }

    // Fields, prefix and header texts; the text list is not compared.
    bool operator==(const ZUVDaten& other) const;

protected:
    // Stores a value under an identifier that the caller built already.
    void storeWert(ZUVIdentifier&& feld, std::string_view wert);
    // The same without copying the name: it must outlive the block. A name
    // with a place (rang, from 1) in the block's name order is ordered by
    // that place against the other names that have one. Byte order and that
    // order agree, so placed and other names mix.
    void storeWertUnterFremdemNamen(const std::string& name, const std::vector<int>& indices, int art,
                                    std::string_view wert, std::uint32_t rang = 0);
    // The places given so far belong to a name order that ends: the fields
    // stored so far are ordered by their names from now on.
    void vergissRaenge();
    // Stores under a name that the block takes over, with the indices 1, 1
    // and no sub-area.
    void storeWertUnterEigenemNamen(std::string&& name, std::string_view wert);

private:
    struct Schluessel {
        const std::string& name;
        int art;
        const std::vector<int>& indices;
        std::uint32_t rang;
    };
    static int vergleiche(const Feld& feld, const Schluessel& key);
    FeldArena& arena();
    void setKopf(Kopftexte::Teil teil, std::string_view text) { kopf_.set(teil, text, arena()); }
    // Where the field would stand in ordnung_, and whether it is there.
    std::pair<FeldListe::iterator, bool> suche(const Schluessel& key);
    FeldListe::const_iterator findeFeld(const sarvekrules_42_0::IIdentifier& feld) const;
    FeldListe::const_iterator findeFeld(const Schluessel& key) const;
    // A stable copy of the index list, shared by the fields of the block.
    const std::vector<int>& indexListe(const std::vector<int>& indices);
    void insert(FeldListe::iterator stelle, const Schluessel& key, std::string_view wert);
    // insert under a name the block keeps itself.
    void insertEigen(FeldListe::iterator stelle, std::string name, int art, const std::vector<int>& indices,
                     std::string_view wert);
    void replace(Feld& feld, std::string_view wert);

    std::shared_ptr<FeldArena> arena_;
    std::string nutzdatenTicket_;
    Kopftexte kopf_;
    // Made when first asked for; most blocks have none.
    std::unique_ptr<std::vector<std::string>> textListe_;

    // The fields live in the arena; the block ends their lives.
    FeldListe ordnung_;
    // Names the block owns, for fields stored under foreign identifiers.
    std::forward_list<std::string> eigeneNamen_;
    // Index lists other than the shared one, each once: the fields of a row
    // share one, and a repeated group brings one per row. Nodes never move.
    std::set<std::vector<int>> indexListen_;
};

// True when some field of the block has vordruck as its first path step.
bool hasVordruck(const sarvekrules_42_0::IDaten* block, const std::string& vordruck);
// The same over the block's own field list, without an iterator.
bool hasVordruck(const ZUVDaten& block, const std::string& vordruck);

}  // namespace xarc::zuv2

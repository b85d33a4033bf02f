#pragma once

#include <cstdint>
#include <forward_list>
#include <string>
#include <utility>
#include <vector>

#include "framework/ZUVIdentifier.h"
#include "host/INutzdaten.h"
#include "host/IPrintIdentifier.h"
#include "rules/interfaces/IDaten.h"

namespace xarc::zuv2 {

// The field values of one data block with its header texts; the rules
// runtime sees it as IDaten, the host as INutzdatenblock.
class ZUVDaten : public sarvekrules_42_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    // One stored value and its identifier. Name and index list are not
    // copied per value: they live in the block, in a mapping that outlives
    // it, or in a list shared by all blocks. Never moves while the block
    // lives.
    class Feld : public sarvekrules_42_0::IIdentifier, public plugin2::iface::IPrintIdentifier {
    public:
        Feld(const std::string& name, const std::vector<int>& indices, int art, std::string wert,
             const void* rangQuelle, std::uint32_t rang)
            : name_(&name),
              indices_(&indices),
              art_(art),
              rang_(rang),
              rangQuelle_(rangQuelle),
              wert_(std::move(wert)) {}
        Feld(const Feld&) = delete;
        Feld& operator=(const Feld&) = delete;
        ~Feld() override = default;

        const std::string& getName() const override { return *name_; }
        const std::vector<int>& getIndexListe() const override { return *indices_; }
        int getArt() const override { return art_; }
        // An owning ZUVIdentifier, so that the copy may outlive the block.
        sarvekrules_42_0::IIdentifier* clone() const override;
        const std::string& getDefaultName() const override;
        const std::string& getWert() const { return wert_; }

    private:
        friend class ZUVDaten;
        const std::string* name_;
        const std::vector<int>* indices_;
        int art_;
        // The name's place in the name order of rangQuelle_; 0 when unknown.
        std::uint32_t rang_;
        const void* rangQuelle_;
        std::string wert_;
    };
    // The fields in key order.
    using FeldListe = std::vector<Feld*>;

    // pfadPrefix is put in front of every field path.
    explicit ZUVDaten(const std::string& pfadPrefix = std::string());
    ~ZUVDaten() override = default;

    ZUVDaten(const ZUVDaten&) = delete;
    ZUVDaten& operator=(const ZUVDaten&) = delete;

    // Identifiers with an empty index list throw std::invalid_argument in
    // getWert, setWert, hasFeld and addWert.
    std::string getWert(const sarvekrules_42_0::IIdentifier* feld) const override;
    std::string getFeldPfad(const sarvekrules_42_0::IIdentifier* feld) const override;
    sarvekrules_42_0::IDatenIterator* createIterator() const override;
    // Replaces a value stored before; null is ignored.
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
    const std::string* findWert(const std::string& name) const;
    // Stores only when no value is stored yet; true when stored.
    bool addWert(const sarvekrules_42_0::IIdentifier& feld, std::string wert);
    std::size_t getAnzahlFelder() const { return ordnung_.size(); }
    const FeldListe& getFelder() const { return ordnung_; }

    void setNutzdatenTicket(std::string text) { nutzdatenTicket_ = std::move(text); }
    void setNutzdatenHeaderVersion(std::string text) { nutzdatenHeaderVersion_ = std::move(text); }
    void setNutzdatenVersion(std::string text) { nutzdatenVersion_ = std::move(text); }
    void setEmpfaengerId(std::string text) { empfaengerId_ = std::move(text); }
    void setEmpfaenger(std::string text) { empfaenger_ = std::move(text); }
    void setProduktName(std::string text) { produktName_ = std::move(text); }
    void setProduktVersion(std::string text) { produktVersion_ = std::move(text); }
    void setDatenLieferant(std::string text) { datenLieferant_ = std::move(text); }

    const std::string& getNutzdatenHeaderVersion() const { return nutzdatenHeaderVersion_; }
    const std::string& getNutzdatenVersion() const { return nutzdatenVersion_; }
    const std::string& getEmpfaengerId() const { return empfaengerId_; }
    const std::string& getEmpfaenger() const { return empfaenger_; }
    const std::string& getProduktName() const { return produktName_; }
    const std::string& getProduktVersion() const { return produktVersion_; }
    const std::string& getDatenLieferant() const { return datenLieferant_; }

    // Fields, prefix and header texts; the text list is not compared.
    bool operator==(const ZUVDaten& other) const;

protected:
    // Stores a value under an identifier that the caller built already.
    void storeWert(ZUVIdentifier&& feld, std::string&& wert);
    // The same without copying the name: it must outlive the block. Names
    // with a place (rang, from 1) in the name order of rangQuelle are
    // ordered by that place against names of the same source.
    void storeWertUnterFremdemNamen(const std::string& name, const std::vector<int>& indices, int art,
                                    std::string&& wert, const void* rangQuelle = nullptr,
                                    std::uint32_t rang = 0);
    // Stores under a name that the block takes over, with the indices 1, 1
    // and no sub-area.
    void storeWertUnterEigenemNamen(std::string&& name, std::string&& wert);

private:
    std::string pfadPrefix_;
    std::string nutzdatenTicket_;
    std::string nutzdatenHeaderVersion_;
    std::string nutzdatenVersion_;
    std::string empfaengerId_;
    std::string empfaenger_;
    std::string produktName_;
    std::string produktVersion_;
    std::string datenLieferant_;
    std::vector<std::string> textListe_;

    struct Schluessel {
        const std::string& name;
        int art;
        const std::vector<int>& indices;
        const void* rangQuelle;
        std::uint32_t rang;
    };
    static int vergleiche(const Feld& feld, const Schluessel& key);
    // Where the field would stand in ordnung_, and whether it is there.
    std::pair<FeldListe::iterator, bool> suche(const Schluessel& key);
    FeldListe::const_iterator findeFeld(const sarvekrules_42_0::IIdentifier& feld) const;
    FeldListe::const_iterator findeFeld(const Schluessel& key) const;
    // A stable copy of the index list, shared by the fields of the block.
    const std::vector<int>& indexListe(const std::vector<int>& indices);
    void insert(FeldListe::iterator stelle, const Schluessel& key, std::string&& wert);
    // insert under a name the block keeps itself.
    void insertEigen(FeldListe::iterator stelle, std::string name, int art, const std::vector<int>& indices,
                     std::string&& wert);

    // The fields, newest first: a list never moves its elements, and holds
    // no spare slots, as a deque's blocks would for every data block.
    std::forward_list<Feld> felder_;
    FeldListe ordnung_;
    // Names the block owns, for fields stored under foreign identifiers.
    std::forward_list<std::string> eigeneNamen_;
    // Index lists other than the shared one; a block has few.
    std::forward_list<std::vector<int>> indexListen_;
};

// True when some field of the block has vordruck as its first path step.
bool hasVordruck(const sarvekrules_42_0::IDaten* block, const std::string& vordruck);
// The same over the block's own field list, without an iterator.
bool hasVordruck(const ZUVDaten& block, const std::string& vordruck);

}  // namespace xarc::zuv2

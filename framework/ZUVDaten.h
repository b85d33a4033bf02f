#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/ZUVIdentifier.h"
#include "host/INutzdaten.h"
#include "host/IPrintIdentifier.h"
#include "rules/meta/IDaten.h"

namespace xarc::zuv2 {

// The field values of one data block with its header texts; the rules
// runtime sees it as IDaten, the host as INutzdatenblock.
class ZUVDaten : public sarvekrules_42_0::IDaten, public plugin2::iface::INutzdatenblock {
public:
    using FeldMap = std::map<ZUVIdentifier, std::string, IdentifierOrder>;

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
    // Stores only when no value is stored yet; true when stored.
    bool addWert(const sarvekrules_42_0::IIdentifier& feld, std::string wert);
    std::size_t getAnzahlFelder() const { return felder_.size(); }
    const FeldMap& getFelder() const { return felder_; }

    void setNutzdatenTicket(const std::string& text) { nutzdatenTicket_ = text; }
    void setNutzdatenHeaderVersion(const std::string& text) { nutzdatenHeaderVersion_ = text; }
    void setNutzdatenVersion(const std::string& text) { nutzdatenVersion_ = text; }
    void setEmpfaengerId(const std::string& text) { empfaengerId_ = text; }
    void setEmpfaenger(const std::string& text) { empfaenger_ = text; }
    void setProduktName(const std::string& text) { produktName_ = text; }
    void setProduktVersion(const std::string& text) { produktVersion_ = text; }
    void setDatenLieferant(const std::string& text) { datenLieferant_ = text; }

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
    FeldMap felder_;
};

// True when some field of the block has vordruck as its first path step.
bool hasVordruck(const sarvekrules_42_0::IDaten* block, const std::string& vordruck);

}  // namespace xarc::zuv2

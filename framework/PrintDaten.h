#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/IMetaModellQuelle.h"
#include "framework/ZUVDaten.h"
#include "host/IControlData.h"
#include "host/IPrintDaten.h"
#include "rules/interfaces/IMetaFeld.h"

namespace xarc::zuv2 {

// The contents of one block with its fields' meta data, for the host's
// print component. With a meta model the constructor renumbers the block's
// keyed groups for printing; the block stays so afterwards. An identifier
// that the block did not make is answered like a field without value and
// meta data.
class PrintDaten : public plugin2::iface::IPrintDaten {
public:
    // block must not be null (std::invalid_argument); quelle may be.
    PrintDaten(ZUVDaten* block, std::uint32_t index, std::uint32_t anzahl, const IMetaModellQuelle* quelle,
               plugin2::iface::IControlData* controlData, std::int64_t kontext,
               const std::string& pdfDateiname);
    PrintDaten(const PrintDaten&) = delete;
    PrintDaten& operator=(const PrintDaten&) = delete;

    using Id = plugin2::iface::IPrintIdentifier;

    std::string getWert(const Id* feld) override;
    plugin2::iface::IPrintDatenIterator* createPrintIterator() override;
    std::string getFeldPfad(const Id* feld) override;
    std::string getSbKzText(const Id* feld) override;
    std::string getFeldtyp(const Id* feld) override;
    std::string getSbKzSchluessel(const Id* feld) override;
    std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) override;
    std::string getSonderdruck(const Id* feld) override;
    std::string getFormat(const Id* feld) override;
    int getNachkommastellen(const Id* feld) override;
    bool isErsteSeiteFeld(const Id* feld) override;
    bool getFalse() override { return false; }
    bool isFeldnamenEindeutig() override;
    plugin2::iface::IControlData* getControlData() override { return controlData_; }
    std::int64_t getKontext() override { return kontext_; }
    plugin2::iface::INutzdatenblock* getNutzdatenblock() override { return block_; }
    bool findeFeld(const std::string& pfad,
                   std::shared_ptr<plugin2::iface::IPrintDatenIterator>& out) override;
    bool hatFeld(const std::string& pfad) override;
    bool getPfadZuFeldname(const std::string& name, std::string& out) override;
    std::uint32_t getBlockIndex() override { return index_; }
    std::uint32_t getBlockAnzahl() override { return anzahl_; }
    std::string getPdfDateiname() override { return pdfDateiname_; }
    void setOhneSbKz(bool ohneSbKz) override { ohneSbKz_ = ohneSbKz; }

    // The identifier's name.
    virtual const std::string& getName(const Id* feld) const;

private:
    // The field's meta data; null, with the log line, when there is none.
    const sarvekrules_42_0::IMetaFeld* metaFeldZu(const std::string& name) const;
    const sarvekrules_42_0::IMetaFeld* metaFeldZu(const Id* feld) const;
    // Text property of the field's meta data, "" without.
    std::string textEigenschaft(const Id* feld, const char* key) const;
    // The field's code entry's text: the first or the second.
    std::string codeText(const Id* feld, bool zweiter) const;
    // The identifier of a path: indices 1, as many as the names require.
    bool pfadIdentifier(const std::string& pfad, ZUVIdentifier& out);

    ZUVDaten* block_;
    std::uint32_t index_;
    std::uint32_t anzahl_;
    const sarvekrules_42_0::IMetaDatenartVZApp* meta_;
    const sarvekrules_42_0::DarstellungsInformation* darstellung_;
    plugin2::iface::IControlData* controlData_;
    std::int64_t kontext_;
    std::string pdfDateiname_;
    bool ohneSbKz_ = false;
};

}  // namespace xarc::zuv2

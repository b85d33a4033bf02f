/*
 * Gives the printer access to one data block without showing how the block stores its fields. The
 * printer walks the fields with an IPrintDatenIterator, takes each identifier from it and passes
 * that back to the getters for the value, path, type or format. The identifiers belong to the
 * block, so they must not be used after it is gone.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "host/HostApi.h"
#include "host/IControlData.h"
#include "host/INutzdaten.h"
#include "host/IPrintIdentifier.h"

namespace xarc::plugin2::iface {

// The contents of one data block with its field meta data, handed to the
// host's print component.
class XARC_HOST_API IPrintDaten {
public:
    virtual ~IPrintDaten() = default;
    // The identifier carries a name and an index list, so repeated fields of one name can be told
    // apart.
    virtual std::string getWert(const IPrintIdentifier* feld) = 0;
    virtual IPrintDatenIterator* createPrintIterator() = 0;
    virtual std::string getFeldPfad(const IPrintIdentifier* feld) = 0;
    virtual std::string getSbKzText(const IPrintIdentifier* feld) = 0;
    virtual std::string getFeldtyp(const IPrintIdentifier* feld) = 0;
    virtual std::string getSbKzSchluessel(const IPrintIdentifier* feld) = 0;
    virtual std::string getOberflaechenwert(const std::string& feldname, const std::string& wert) = 0;
    virtual std::string getSonderdruck(const IPrintIdentifier* feld) = 0;
    virtual std::string getFormat(const IPrintIdentifier* feld) = 0;
    virtual int getNachkommastellen(const IPrintIdentifier* feld) = 0;
    virtual bool isErsteSeiteFeld(const IPrintIdentifier* feld) = 0;
    virtual bool getFalse() = 0;
    virtual bool isFeldnamenEindeutig() = 0;
    virtual IControlData* getControlData() = 0;
    virtual std::int64_t getKontext() = 0;
    virtual INutzdatenblock* getNutzdatenblock() = 0;
    // Unlike createPrintIterator, this hands the iterator out in a shared_ptr, so the caller must
    // not delete it.
    virtual bool findeFeld(const std::string& pfad, std::shared_ptr<IPrintDatenIterator>& out) = 0;
    virtual bool hatFeld(const std::string& pfad) = 0;
    virtual bool getPfadZuFeldname(const std::string& name, std::string& out) = 0;
    virtual std::uint32_t getBlockIndex() = 0;
    virtual std::uint32_t getBlockAnzahl() = 0;
    virtual std::string getPdfDateiname() = 0;
    virtual void setOhneSbKz(bool ohneSbKz) = 0;
};

}  // namespace xarc::plugin2::iface

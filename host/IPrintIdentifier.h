#pragma once

#include <string>
#include <vector>

#include "host/HostApi.h"

namespace xarc::plugin2::iface {

// A field occurrence as the host's print side sees it. Never deleted
// through this interface: the block that holds it owns it.
class XARC_HOST_API IPrintIdentifier {
public:
    virtual const std::string& getName() const = 0;
    virtual const std::vector<int>& getIndexListe() const = 0;
    virtual int getArt() const = 0;
    virtual const std::string& getDefaultName() const = 0;

protected:
    ~IPrintIdentifier() = default;
};

// A walk over the fields of a block for printing.
class XARC_HOST_API IPrintDatenIterator {
public:
    virtual ~IPrintDatenIterator() = default;
    virtual bool isValid() const = 0;
    virtual void next() = 0;
    // The current field's identifier, owned by the block.
    virtual const IPrintIdentifier* getIdentifier() = 0;
    virtual std::string getWert() const = 0;
};

}  // namespace xarc::plugin2::iface

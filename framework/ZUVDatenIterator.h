#pragma once

#include "framework/ZUVDaten.h"
#include "host/IPrintIdentifier.h"
#include "rules/interfaces/IDaten.h"

namespace xarc::zuv2 {

// Walks the fields of a block in key order, for the rules runtime and for
// printing. Valid only while the block's fields are not changed. Past the
// end it stands still: no identifier, empty value.
class ZUVDatenIterator : public sarvekrules_42_0::IDatenIterator, public plugin2::iface::IPrintDatenIterator {
public:
    explicit ZUVDatenIterator(const ZUVDaten::FeldListe& felder);
    // Starts at start, a position in felder.
    ZUVDatenIterator(const ZUVDaten::FeldListe& felder, ZUVDaten::FeldListe::const_iterator start);

    bool isValid() const override;
    void next() override;
    const sarvekrules_42_0::IIdentifier* getIdentifier() const override;
    const plugin2::iface::IPrintIdentifier* getIdentifier() override;
    std::string getWert() const override;

private:
    ZUVDaten::FeldListe::const_iterator current_;
    ZUVDaten::FeldListe::const_iterator end_;
};

}  // namespace xarc::zuv2

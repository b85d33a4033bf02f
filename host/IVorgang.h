#pragma once

#include <cstddef>
#include <string>

#include "host/HostApi.h"
#include "host/IControlData.h"
#include "host/INutzdaten.h"

namespace xarc::plugin2::iface {

// A view into the request's own document text.
struct XmlAusschnitt {
    const char* anfang = nullptr;
    std::size_t laenge = 0;
};

// One request of the host.
class XARC_HOST_API IVorgang {
public:
    // Deletes the data-block list that was set last.
    virtual ~IVorgang() = default;
    // The request document. The text stays put while the request lives:
    // the excerpt handed to setXmlAusschnitt points into it.
    virtual const std::string& getXml() const = 0;
    virtual IControlData* getControlData() = 0;
    // The list set before, or null.
    virtual INutzdaten* getNutzdaten() = 0;
    // Takes ownership of the new list. The previous list is not deleted
    // here: whoever replaces it deletes it.
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    virtual void setXmlAusschnitt(const XmlAusschnitt& ausschnitt) = 0;
};

}  // namespace xarc::plugin2::iface

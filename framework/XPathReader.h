#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "framework/XPathMapping.h"
#include "framework/ZUVNutzdatenListe.h"
#include "host/IHostObject.h"
#include "host/IVorgang.h"

namespace xarc::zuv2 {

// Reads the request document of one request into a new data-block list
// and tells the request where its data blocks lie in the document.
class XPathReader {
public:
    // sammeldatenErlaubt false allows one Nutzdatenblock only.
    XPathReader(plugin2::iface::IHostObject* hostObjekt, bool sammeldatenErlaubt);
    ~XPathReader() = default;

    XPathReader(const XPathReader&) = delete;
    XPathReader& operator=(const XPathReader&) = delete;

    // Sets a new list on the request, reads into it and sets the excerpt.
    // 0, 610301006, 610301109 or 610301110. The blocks share the mapping;
    // it must not change any more.
    int readSarvekData(plugin2::iface::IVorgang* vorgang, std::shared_ptr<const XPathMapping> mapping);
    // Parses one document into ziel; the same codes.
    int readXml(ZUVNutzdatenListe* ziel, std::shared_ptr<const XPathMapping> mapping, const std::string& xml);
    // The same over a copy of the mapping (none: an empty one).
    int readSarvekData(plugin2::iface::IVorgang* vorgang, const XPathMapping* mapping);
    int readXml(ZUVNutzdatenListe* ziel, const XPathMapping* mapping, const std::string& xml);

    // Byte offsets of the data blocks, from the last parse that ended normally.
    std::uint64_t getExcerptStart() const { return excerptStart_; }
    std::uint64_t getExcerptEnd() const { return excerptEnd_; }

private:
    plugin2::iface::IHostObject* hostObjekt_;
    bool sammeldatenErlaubt_;
    std::uint64_t excerptStart_ = 0;
    std::uint64_t excerptEnd_ = 0;
};

}  // namespace xarc::zuv2

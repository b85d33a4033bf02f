#pragma once

#include <string>
#include <vector>

#include "framework/XPathMapping.h"
#include "framework/ZUVDaten.h"

// A request document around the given data blocks, and a small mapping of
// the payload's fields, shared by the request reader tests and the fuzz seed.
namespace requestdoc {

inline const std::string kPayload = "/Sarvek[1]/DatenTeil[1]/Nutzdatenblock[*]/Nutzdaten[1]/Datenabholung[1]";

inline std::string block(const std::string& ticket, const std::string& payload = std::string()) {
    return "<Nutzdatenblock><NutzdatenHeader version=\"11\"><NutzdatenTicket>" + ticket +
           "</NutzdatenTicket><Empfaenger id=\"F\">9198</Empfaenger><Hersteller>"
           "<ProduktName>Produkt</ProduktName><ProduktVersion>1.0</ProduktVersion></Hersteller>"
           "<DatenLieferant>Lieferant</DatenLieferant></NutzdatenHeader><Nutzdaten>"
           "<Datenabholung version=\"12\">" +
           (payload.empty() ? std::string("<Anfrage von=\"20240101\" bis=\"20240630\"><Id>x1</Id></Anfrage>")
                            : payload) +
           "</Datenabholung></Nutzdaten></Nutzdatenblock>";
}

inline std::string document(const std::string& bloecke,
                            const std::string& transferHeader = "<DatenArt>X</DatenArt>") {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Sarvek xmlns=\"http://www.sarvek.example/11\" "
           "version=\"11\"><TransferHeader>" +
           transferHeader + "</TransferHeader><DatenTeil>" + bloecke + "</DatenTeil></Sarvek>";
}

inline std::string documentOfBlocks(int n) {
    std::string bloecke;
    for (int i = 1; i <= n; ++i) {
        bloecke += block("T" + std::to_string(i));
    }
    return document(bloecke);
}

inline void addPayloadMapping(xarc::zuv2::XPathMapping& mapping) {
    mapping.addMapping(kPayload + "/Anfrage[1]", "/Anfrage/Exists");
    mapping.addMapping(kPayload + "/Anfrage[1]/@von", "/Anfrage/Von");
    mapping.addMapping(kPayload + "/Anfrage[1]/@bis", "/Anfrage/Bis");
    mapping.addMapping(kPayload + "/Anfrage[1]/Id[%1]", "/Anfrage/Id");
    mapping.addMapping(kPayload + "/Fingerprint[1]", "/Fingerprint");
}

inline std::string wert(const xarc::zuv2::ZUVDaten& block, const std::string& feld,
                        std::vector<int> indices = {1, 1}) {
    const xarc::zuv2::ZUVIdentifier id(feld, indices);
    return block.getWert(&id);
}

}  // namespace requestdoc

/*
 * Validates a request in two stages with one Xerces reader: first the entry schema is loaded as a
 * grammar, then the request is parsed. Includes met on the way go through MemorySchemas, which
 * asks the plugin's resolver, falls back to the host's table and inflates the result. FirstError
 * keeps the earliest finding of both stages, and a finding in the schemas ends the run before the
 * request is parsed.
 */
#include "cli/SchemaValidation.h"

#include <zlib.h>
#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/EntityResolver.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/DefaultHandler.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLException.hpp>
#include <xercesc/validators/common/Grammar.hpp>

#include <map>

#include "cli/HostSchemas.h"
#include "cli/XercesText.h"
#include "utility/xml/ValidatingXmlReader.h"

namespace xarc::check {

namespace {

using namespace xercesc;

// The system id of the request while it is parsed.
const char* const REQUEST_ID = "request";

// The size must match exactly: uncompress fails when the stream holds more than expected bytes,
// and the length test catches one that holds fewer. Failure is reported as an empty string, which
// schema() treats like an unknown name.
std::string inflate(const void* data, std::size_t compressed, std::size_t expected) {
    std::string out(expected, '\0');
    uLongf length = static_cast<uLongf>(expected);
    const int rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &length, static_cast<const Bytef*>(data),
                              static_cast<uLong>(compressed));
    if (rc != Z_OK || length != expected) {
        return std::string();
    }
    return out;
}

// Schemas are known by file name alone, so "../common/types.xsd" is looked up as "types.xsd".
std::string baseName(const std::string& path) {
    const auto slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Answers every schema location from the plugin's resolver or the host's
// own header schemas; anything else stays unresolved.
class MemorySchemas : public EntityResolver {
public:
    explicit MemorySchemas(plugin2::iface::ISchemaResolverService& resolver) : resolver_(resolver) {
        for (std::size_t i = 0; HOST_SCHEMAS.data[i] != nullptr; ++i) {
            host_[HOST_SCHEMAS.names[i]] = {HOST_SCHEMAS.data[i], HOST_SCHEMAS.compressedSizes[i],
                                            HOST_SCHEMAS.uncompressedSizes[i]};
        }
    }

    // The plugin's answer has precedence: a name it resolves is not looked up in host_, even if
    // its data do not inflate. The returned pointer stays valid as long as this object, because
    // std::map does not move its elements when others are added. Failures are not cached, so the
    // same name is asked for again.
    const std::string* schema(const std::string& name) {
        auto cached = texts_.find(name);
        if (cached != texts_.end()) {
            return &cached->second;
        }
        const void* data = nullptr;
        std::size_t uncompressed = 0;
        std::size_t compressed = 0;
        std::string text;
        if (resolver_.resolveSchema(name, &data, &uncompressed, &compressed)) {
            text = inflate(data, compressed, uncompressed);
        } else if (auto it = host_.find(name); it != host_.end()) {
            text = inflate(it->second.data, it->second.compressed, it->second.uncompressed);
        }
        if (text.empty()) {
            return nullptr;
        }
        return &texts_.emplace(name, std::move(text)).first->second;
    }

    InputSource* resolveEntity(const XMLCh*, const XMLCh* systemId) override {
        const std::string name = baseName(utf8(systemId));
        const std::string* text = schema(name);
        if (text == nullptr) {
            // Keeps the first missing name; later ones do not replace it.
            unresolved = unresolved.empty() ? name : unresolved;
            static const XMLByte nothing[] = "";
            // A null result would let Xerces open the system id itself, from disk or network, so
            // an unknown name gets an empty source instead. The parser takes ownership of the
            // returned source, but the text behind it stays in texts_.
            return new MemBufInputSource(nothing, 0, systemId);
        }
        return new MemBufInputSource(reinterpret_cast<const XMLByte*>(text->data()), text->size(),
                                     name.c_str());
    }

    std::string unresolved;

private:
    struct Stream {
        const void* data;
        std::size_t compressed;
        std::size_t uncompressed;
    };
    plugin2::iface::ISchemaResolverService& resolver_;
    std::map<std::string, Stream> host_;
    std::map<std::string, std::string> texts_;
};

// Recording without throwing lets the parser go on after a validation error; later findings are
// dropped because first is already set.
class FirstError : public DefaultHandler {
public:
    void warning(const SAXParseException&) override {}
    void error(const SAXParseException& e) override { record(e); }
    void fatalError(const SAXParseException& e) override { record(e); }

    std::optional<SchemaFehler> first;

private:
    void record(const SAXParseException& e) {
        if (!first) {
            const std::string dokument = utf8(e.getSystemId());
            first = SchemaFehler{dokument == REQUEST_ID ? std::string() : dokument,
                                 static_cast<unsigned long>(e.getLineNumber()),
                                 static_cast<unsigned long>(e.getColumnNumber()), utf8(e.getMessage())};
        }
    }
};

}  // namespace

std::optional<SchemaFehler> validateRequest(const std::string& xml,
                                            plugin2::iface::ISchemaResolverService& resolver) {
    std::string entry;
    resolver.getEntrySchemaName(entry);
    MemorySchemas schemas(resolver);
    const std::string* envelope = schemas.schema(entry);
    if (envelope == nullptr) {
        return SchemaFehler{entry, 0, 0, "Schema kann nicht gelesen werden"};
    }

    // Declared before the reader, like schemas, so that both outlive the reader that holds
    // pointers to them.
    FirstError errors;
    util::xml::ValidatingXmlReader validating;
    SAX2XMLReader& reader = validating.reader();
    reader.setEntityResolver(&schemas);
    reader.setErrorHandler(&errors);

    try {
        MemBufInputSource schemaSource(reinterpret_cast<const XMLByte*>(envelope->data()), envelope->size(),
                                       entry.c_str());
        if (reader.loadGrammar(schemaSource, Grammar::SchemaGrammarType, true) == nullptr && !errors.first) {
            return SchemaFehler{entry, 0, 0, "Schema kann nicht gelesen werden"};
        }
        // Comes before the recorded errors because the empty source given for a missing schema
        // causes a parse error of its own, which would hide the name that is really missing.
        if (!schemas.unresolved.empty()) {
            return SchemaFehler{schemas.unresolved, 0, 0, "Schema nicht gefunden"};
        }
        // Past this point first is empty, so a finding recorded later comes from the parse of the
        // request.
        if (errors.first) {
            return errors.first;
        }
        MemBufInputSource documentSource(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(),
                                         REQUEST_ID);
        documentSource.setCopyBufToStream(false);
        reader.parse(documentSource);
    } catch (const SAXParseException&) {
        // A fatal error of the set-up, handed to the error handler first.
    } catch (const XMLException& e) {
        // The exception knows no place in the document (its line is one of Xerces' own sources).
        return SchemaFehler{std::string(), 0, 0, utf8(e.getMessage())};
    }
    return errors.first;
}

}  // namespace xarc::check

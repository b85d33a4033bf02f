/*
 * Runs a Xerces SAX2 parse over the request text and turns failures of the document into result
 * codes. readSarvekData() puts a new list on the vorgang, lets readXml() fill it and then builds
 * the excerpt from the two offsets that readXml() took from the handler. These offsets are the
 * state kept from one call to the next, so the excerpt is built only after NoError. The overloads
 * with a plain mapping pointer make a shared copy first and then go the same way.
 */
#include "framework/XPathReader.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <memory>
#include <new>

#include "framework/FunctionTrace.h"
#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "framework/ReaderException.h"
#include "framework/RequestReaderFeatures.h"
#include "framework/ResultCode.h"
#include "framework/XPathReaderHandler.h"
#include "host/FactoryFunctions.h"
#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XercesGuard.h"
#include "utility/xml/XmlTranscoding.h"

namespace xarc::zuv2 {

namespace {

const char* const kReadSarvekData = "xarc::zuv2::XPathReader::readSarvekData";
const char* const kReadXml = "xarc::zuv2::XPathReader::readXml";
const char* const kBufferId = "sonstige Datenarten (XPath, in Memory)";

std::unique_ptr<plugin2::iface::IProgressObject> createProgress(plugin2::iface::IHostObject* host) {
    auto factory = plugin2::iface::factoryAs<plugin2::iface::ProgressFactory>(
        plugin2::iface::getFactoryFuncById(plugin2::iface::ProgressFactoryId));
    // Progress is optional: without a factory the pointer is null, and its users test for that.
    return std::unique_ptr<plugin2::iface::IProgressObject>(factory != nullptr ? factory(host) : nullptr);
}

std::string xercesMessage(const XMLCh* message) {
    return util::xml::transcodeToString(message,
                                        util::xml::makeTranscoder(util::xml::TranscoderEncoding::Utf8),
                                        util::xml::TranscodeErrorMode::AsciiFallback);
}

// Xerces counts its source offsets behind a byte-order mark.
std::uint64_t byteOrderMarkLength(const std::string& xml) {
    if (xml.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        return 3;
    }
    if (xml.compare(0, 2, "\xFF\xFE") == 0 || xml.compare(0, 2, "\xFE\xFF") == 0) {
        return 2;
    }
    return 0;
}

// Moves an offset from the parser's count to a byte position in the request text: 120 behind a
// UTF-8 mark becomes 123.
std::uint64_t documentOffset(std::uint64_t sourceOffset, std::uint64_t bom) {
    // 0 stays "not seen".
    return sourceOffset == 0 ? 0 : sourceOffset + bom;
}

void logFailure(const std::string& message) {
    logHost(LogLevel::Error, kReadXml, ": ", escapeForLog(message));
}

// The handler lives shorter than the reader; the reader must not keep
// pointing at it.
class HandlerInstallation {
public:
    HandlerInstallation(xercesc::SAX2XMLReader& reader, XPathReaderHandler& handler) : reader_(reader) {
        reader_.setContentHandler(&handler);
        reader_.setErrorHandler(&handler);
    }
    ~HandlerInstallation() {
        // Runs on an exception from the parse too, while the reader still exists.
        reader_.setContentHandler(nullptr);
        reader_.setErrorHandler(nullptr);
    }
    HandlerInstallation(const HandlerInstallation&) = delete;
    HandlerInstallation& operator=(const HandlerInstallation&) = delete;

private:
    xercesc::SAX2XMLReader& reader_;
};

std::shared_ptr<const XPathMapping> shareCopy(const XPathMapping* mapping) {
    // The blocks share the mapping and may outlive the caller's object, hence the copy. Null gives
    // a mapping without any field, so each value ends up as unknown.
    return std::make_shared<const XPathMapping>(mapping != nullptr ? *mapping : XPathMapping());
}

}  // namespace

XPathReader::XPathReader(plugin2::iface::IHostObject* hostObjekt, bool sammeldatenErlaubt)
    : hostObjekt_(hostObjekt), sammeldatenErlaubt_(sammeldatenErlaubt) {}

int XPathReader::readSarvekData(plugin2::iface::IVorgang* vorgang, const XPathMapping* mapping) {
    return readSarvekData(vorgang, shareCopy(mapping));
}

int XPathReader::readXml(ZUVNutzdatenListe* ziel, const XPathMapping* mapping, const std::string& xml) {
    return readXml(ziel, shareCopy(mapping), xml);
}

int XPathReader::readSarvekData(plugin2::iface::IVorgang* vorgang,
                                std::shared_ptr<const XPathMapping> mapping) {
    FunctionTrace trace(LogLevel::Info, kReadSarvekData);
    if (plugin2::iface::INutzdaten* alt = vorgang->getNutzdaten(); alt != nullptr) {
        logHost(LogLevel::Warning, kReadSarvekData,
                ": Der uebergebene Nutzdatenbereich ist nicht leer, er wird vor dem Einlesen "
                "geloescht!");
        delete alt;
    }
    auto* liste = new ZUVNutzdatenListe();
    // Set before the parse, so after a failure the vorgang still has the list, with the blocks
    // that were complete by then.
    vorgang->setNutzdaten(liste);

    const int code = readXml(liste, std::move(mapping), vorgang->getXml());
    if (code != ResultCode::NoError) {
        std::string text = "Das Einlesen der SarvekDaten ist fehlgeschlagen. Fehlercode: ";
        appendDecimal(text, static_cast<unsigned long long>(code));
        logHost(LogLevel::Error, text);
        return code;
    }

    const std::string& xml = vorgang->getXml();
    plugin2::iface::XmlAusschnitt ausschnitt;
    // Keeps the pointer within the text. Without any data block excerptStart_ is 0 and the excerpt
    // starts at the first byte.
    const std::uint64_t start = excerptStart_ < xml.size() ? excerptStart_ : xml.size();
    ausschnitt.anfang = xml.data() + start;
    if (excerptEnd_ == 0 || excerptEnd_ < excerptStart_ || excerptEnd_ > xml.size()) {
        // No DatenTeil end behind the first block (e.g. a block outside a
        // DatenTeil): there is no stretch to point at.
        logHost(LogLevel::Warning, kReadSarvekData,
                ": Der Bereich der Nutzdatenbloecke im Dokument kann nicht bestimmt werden; "
                "es wird ein leerer XML-Ausschnitt uebergeben");
    } else {
        // Here excerptStart_ <= excerptEnd_ <= xml.size() holds, so the subtraction cannot wrap
        // and start equals excerptStart_. Offsets 200 and 950 give a length of 750.
        ausschnitt.laenge = static_cast<std::size_t>(excerptEnd_ - excerptStart_);
    }
    vorgang->setXmlAusschnitt(ausschnitt);
    logHost(LogLevel::Info, "Das Einlesen der SarvekDaten war erfolgreich.");
    return code;
}

int XPathReader::readXml(ZUVNutzdatenListe* ziel, std::shared_ptr<const XPathMapping> mapping,
                         const std::string& xml) {
    // Declared ahead of the try block so that it outlives the reader, the handler and the catch
    // clauses, which still read Xerces messages.
    const util::xml::XercesGuard xerces;
    const std::unique_ptr<plugin2::iface::IProgressObject> progress = createProgress(hostObjekt_);
    const std::size_t size = xml.size();
    if (progress != nullptr) {
        progress->setProgress(plugin2::iface::IProgressObject::ReadingRequest, 0, size);
    }
    int code = ResultCode::NoError;
    try {
        util::xml::HardenedXmlReader hardened;
        xercesc::SAX2XMLReader& reader = hardened.reader();
        setRequestFeatures(reader);
        // The order of these locals matters, as they are destroyed in reverse: first the
        // installation takes the handler off the reader, then the handler goes, and the reader
        // last.
        XPathReaderHandler handler(ziel, std::move(mapping), &reader, sammeldatenErlaubt_, xml.size(),
                                   progress.get());
        const HandlerInstallation installation(reader, handler);
        xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(xml.data()), xml.size(), kBufferId,
                                          false);
        // The request's own text outlives the parse: no copy of it.
        source.setCopyBufToStream(false);
        reader.parse(source);
        // Reached only when the parse has returned normally. An exception skips the offsets as
        // well, which then keep the values of an earlier parse.
        code = handler.getCode();
        const std::uint64_t bom = byteOrderMarkLength(xml);
        excerptStart_ = documentOffset(handler.getExcerptStart(), bom);
        excerptEnd_ = documentOffset(handler.getExcerptEnd(), bom);
        if (code == ResultCode::NoError && progress != nullptr) {
            progress->setProgress(plugin2::iface::IProgressObject::ReadingRequest, size, size);
        }
    } catch (const ReaderException& e) {
        // Has its own clause because the exception brings the code to return, for example the one
        // for a second data block where only one is allowed.
        logFailure(e.getMessage());
        code = e.getCode();
    } catch (const std::exception& e) {
        // Also the refusal of the hardened set-up (a DTD subset, an entity).
        logFailure(e.what());
        code = ResultCode::ReadFailed;
    } catch (const xercesc::OutOfMemoryException&) {
        logHost(LogLevel::Error, kReadXml, ": Nicht genuegend Arbeitsspeicher");
        // A throw from one catch clause is not caught by the clauses beside it, so this reaches
        // the caller and no code is returned.
        throw std::bad_alloc();
    } catch (const xercesc::XMLException& e) {
        // Broken input bytes can surface as a Xerces exception rather than
        // a parse error; they are bad input all the same.
        logFailure(xercesMessage(e.getMessage()));
        code = ResultCode::ReadFailed;
    } catch (const xercesc::SAXException& e) {
        logFailure(xercesMessage(e.getMessage()));
        code = ResultCode::ReadFailed;
    } catch (...) {
        // An exception of unknown type says nothing about the document, so it is logged and passed
        // on.
        logHost(LogLevel::Error, kReadXml, ": Ausnahme aufgetreten");
        throw;
    }
    return code;
}

}  // namespace xarc::zuv2

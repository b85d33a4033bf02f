/*
 * Drives one forward pass over a document and turns its outcome into a result set.
 * parseXmlByXPaths prepares the context, installs two handlers in the reader and lets runPass pull
 * token after token until the handler is done or the document ends. The context keeps the reader,
 * the scan token and whether more is left, so a later call with the same context and buffer goes
 * on where this one stopped. The functions for a single value wrap such a pass and throw when it
 * failed without finding the value.
 */
#include "utility/xml/XmlReadPass.h"

#include "utility/TextConversion.h"
#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XmlEncodingHandler.h"
#include "utility/xml/XmlReaderContext.h"
#include "utility/xml/XmlReaderHandler.h"
#include "utility/xml/XmlTranscoding.h"

#include <xercesc/framework/MemBufInputSource.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/OutOfMemoryException.hpp>
#include <xercesc/util/XMLException.hpp>

#include <memory>
#include <new>

namespace xarc::util::xml {

XmlReaderHandlerException::XmlReaderHandlerException(const std::string& message)
    : std::runtime_error(message) {}

namespace {

// Detaches the pass's handlers from a reader that may outlive the pass.
class HandlerInstallation {
public:
    HandlerInstallation(xercesc::SAX2XMLReader& reader, XmlReaderHandler& handler,
                        XmlEncodingHandler& encodingHandler)
        : reader_(reader), encodingHandler_(encodingHandler) {
        reader_.setContentHandler(&handler);
        reader_.setErrorHandler(&handler);
        reader_.installAdvDocHandler(&encodingHandler_);
    }
    ~HandlerInstallation() {
        // runPass has usually removed this handler already; Xerces then just reports that it was
        // not found.
        reader_.removeAdvDocHandler(&encodingHandler_);
        reader_.setContentHandler(nullptr);
        reader_.setErrorHandler(nullptr);
    }
    HandlerInstallation(const HandlerInstallation&) = delete;
    HandlerInstallation& operator=(const HandlerInstallation&) = delete;

private:
    xercesc::SAX2XMLReader& reader_;
    XmlEncodingHandler& encodingHandler_;
};

std::string xercesText(const XMLCh* text, const XmlReaderContext& context) {
    return transcodeToString(text, context.transcoder, TranscodeErrorMode::AsciiFallback);
}

// Runs the parser until the document ends or the handler has what it needs. A resumed pass skips
// parseFirst and so never touches source: the reader still holds the stream of the first pass.
void runPass(XmlReaderContext& context, xercesc::InputSource& source, XmlReaderHandler& handler,
             XmlEncodingHandler& encodingHandler, bool fresh, bool moreToParse) {
    xercesc::SAX2XMLReader& reader = context.reader->reader();
    bool more = moreToParse;
    if (fresh) {
        // Reads the prolog, so XMLDecl is called in here and a wrong encoding is refused before
        // the first element.
        more = reader.parseFirst(source, context.scanToken);
        context.encodingName = encodingHandler.getDeclaredEncoding();
    }
    // The declaration has been read; every further event would go through
    // the encoding handler's empty callbacks too.
    reader.removeAdvDocHandler(&encodingHandler);
    while (more) {
        // Before parseNext the offset is the start of the token about to be read. The handler
        // needs it to tell where content ends and a tag begins.
        context.position = reader.getSrcOffset();
        handler.setPosition(context.position);
        more = reader.parseNext(context.scanToken);
        // Tested after the step, so that more already tells whether the document goes on behind
        // the token that completed the pass.
        if (handler.isDone()) {
            break;
        }
    }
    context.moreToParse = more;
}

}  // namespace

// A null context means a pass of its own, which cannot be resumed. The result's spans point into
// data in both cases, not into the context.
XmlResultSet& parseXmlByXPaths(XmlResultSet& out, const char* data, std::size_t length, const XmlQuery& root,
                               TransformationTable* table, std::string* output, const std::string& stopPath,
                               XmlReaderContext* context, const std::string& encoding) {
    std::unique_ptr<XmlReaderContext> ownContext;
    if (context == nullptr) {
        ownContext = XmlReaderContext::create();
        context = ownContext.get();
    }
    // The reader doubles as the mark of a started document: a context that has one is resumed,
    // even if its earlier pass failed.
    const bool fresh = !context->reader;
    if (fresh) {
        context->reader = std::make_unique<HardenedXmlReader>();
    }

    // The last argument leaves the buffer with the caller; Xerces does not delete it.
    xercesc::MemBufInputSource source(reinterpret_cast<const XMLByte*>(data), length, "XML Document", false);
    // The caller's buffer outlives every pass over it: the values are spans of it.
    source.setCopyBufToStream(false);
    // A given encoding overrides what the parser would detect, and the encoding handler compares
    // the declaration with the same name.
    if (!encoding.empty()) {
        const XmlChBuffer encodingName = transcodeToXmlCh(encoding, context->transcoder);
        source.setEncoding(encodingName.get());
    }
    if (output != nullptr) {
        output->reserve(length);
    }

    // Until the pass ends normally the document counts as finished: after a
    // failure Xerces' scanner cannot be resumed.
    const bool moreBefore = context->moreToParse;
    // Read before it is cleared, since runPass needs the old value. After a failure it stays
    // false, and a further pass over this context parses nothing.
    context->moreToParse = false;
    // Stands outside the try block: what compiling the query throws reaches the caller and does
    // not become an error code.
    XmlReaderHandler handler(data, length, root, *context, stopPath, table, output);
    XmlEncodingHandler encodingHandler(encoding, context->transcoder);
    {
        // The inner block ends the installation before the two handlers are destroyed, while the
        // catch branches can still ask them for records and flags.
        HandlerInstallation installation(context->reader->reader(), handler, encodingHandler);
        try {
            runPass(*context, source, handler, encodingHandler, fresh, moreBefore);
            // Reached when the parser stopped without an exception; a failed pass leaves the
            // transformation unfinished.
            handler.transformation().finish();
            out = handler.hasRecords()
                      ? XmlResultSet(handler.takeRecords(), context->encodingName,
                                     encodingHandler.isEncodingDeclared(), handler.recordPaths())
                      : XmlResultSet(std::vector<XmlResultRecord>(), context->encodingName,
                                     encodingHandler.isEncodingDeclared());
        } catch (const xercesc::OutOfMemoryException&) {
            // Running out of memory says nothing about the document, so it leaves as an exception
            // instead of an error code.
            throw std::bad_alloc();
        } catch (const xercesc::SAXParseException& e) {
            // Comes from the handler's fatalError or from its depth limit. Line and column are
            // those of the exception, 0 and 0 if it was made without a locator.
            const std::string text = "Fehler beim Einlesen der XML-Daten in Zeile " +
                                     util::toString(static_cast<unsigned long long>(e.getLineNumber())) +
                                     " Spalte " +
                                     util::toString(static_cast<unsigned long long>(e.getColumnNumber())) +
                                     ". Nachricht: \"" + xercesText(e.getMessage(), *context) + "\"";
            // Values found before the error are kept beside the error code, so a caller may still
            // use what preceded the damaged place.
            out = handler.hasRecords()
                      ? XmlResultSet(XmlResultSet::NotWellFormed, text, handler.takeRecords(),
                                     context->encodingName, encodingHandler.isEncodingDeclared(),
                                     handler.recordPaths())
                      : XmlResultSet(XmlResultSet::NotWellFormed, text, encodingHandler.isEncodingDeclared());
        } catch (const xercesc::XMLException& e) {
            // Errors outside the grammar of the document carry a code instead of a line, and the
            // records are dropped.
            out = XmlResultSet(
                XmlResultSet::XercesError,
                "Fehler beim Einlesen der XML-Daten. Code: " + util::toString(static_cast<int>(e.getCode())) +
                    " Nachricht: \"" + xercesText(e.getMessage(), *context) + "\"",
                encodingHandler.isEncodingDeclared());
        } catch (const WrongEncodingException& e) {
            // No records can exist yet: the declaration precedes the root element.
            out = XmlResultSet(XmlResultSet::WrongEncoding, e.what(), encodingHandler.isEncodingDeclared());
        } catch (const XmlReaderHandlerException& e) {
            out = XmlResultSet(XmlResultSet::HandlerError, e.what(), encodingHandler.isEncodingDeclared());
        } catch (const XmlInputRefusedException& e) {
            out = XmlResultSet(XmlResultSet::HandlerError, e.what(), encodingHandler.isEncodingDeclared());
        }
    }
    return out;
}

XmlResultSet& readXmlValues(XmlResultSet& out, const char* data, std::size_t length, const XmlQuery& root,
                            const std::string& stopPath, XmlReaderContext* context,
                            const std::string& encoding) {
    return parseXmlByXPaths(out, data, length, root, nullptr, nullptr, stopPath, context, encoding);
}

namespace {

// Reads with a limit of 1, so that the pass can stop at the first match instead of reading to the
// document's end.
XmlResultSet readFirstValue(const char* data, std::size_t length, const std::string& xpath) {
    XmlQuery root = XmlQuery::root();
    root.addSubQuery(XmlQuery(xpath, 1));
    XmlResultSet result;
    readXmlValues(result, data, length, root);
    // An error is fatal only without a value; one that was read before the error is still
    // returned.
    if (result.hasError() && !result.hasValue(0)) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + xpath +
                                 "): " + result.getErrorText());
    }
    return result;
}

}  // namespace

std::string readXmlValue(const char* data, std::size_t length, const std::string& xpath) {
    const XmlResultSet result = readFirstValue(data, length, xpath);
    try {
        // Decoding happens in here and not in the pass, so its failure gets the same wording and
        // the path added.
        return result.getValue(0);
    } catch (const ParseException& e) {
        throw std::runtime_error("Fehler beim Lesen der XML-Daten (XPath: " + xpath + "): " + e.what());
    }
}

std::string readXmlValue(const std::string& document, const std::string& xpath) {
    return readXmlValue(document.data(), document.size(), xpath);
}

std::string readXmlRawValue(const char* data, std::size_t length, const std::string& xpath) {
    const XmlResultSet result = readFirstValue(data, length, xpath);
    const char* value = nullptr;
    std::size_t size = 0;
    // Copied into a string of its own, as the value is a span of the input. No value gives an
    // empty string, just like an empty element.
    return result.getRawValue(0, value, size) ? std::string(value, size) : std::string();
}

std::string readXmlRawValue(const std::string& document, const std::string& xpath) {
    return readXmlRawValue(document.data(), document.size(), xpath);
}

}  // namespace xarc::util::xml

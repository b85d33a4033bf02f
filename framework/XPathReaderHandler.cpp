#include "framework/XPathReaderHandler.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLString.hpp>

#include <limits>
#include <stdexcept>

#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "framework/ReaderException.h"
#include "framework/ResultCode.h"
#include "framework/XPathPattern.h"
#include "framework/ZUVIdentifier.h"
#include "utility/xml/XmlTranscoding.h"

namespace xarc::zuv2 {

namespace {

const std::string kDatenTeil = "DatenTeil";
const std::string kNutzdatenblock = "Nutzdatenblock";
const std::string kNutzdatenHeader = "NutzdatenHeader";
const std::string kNutzdaten = "Nutzdaten";
const std::string kNutzdatenTicket = "NutzdatenTicket";
const std::string kEmpfaenger = "Empfaenger";
const std::string kDatenLieferant = "DatenLieferant";
const std::string kHersteller = "Hersteller";
const std::string kProduktName = "ProduktName";
const std::string kProduktVersion = "ProduktVersion";
const std::string kVersion = "version";
const std::string kId = "id";
const char* const kBlanks = " \t\r\n";
// Indices end up in int index lists.
constexpr int kMaxIndex = std::numeric_limits<int>::max();
// The namespace of XML Schema instance attributes (xsi:schemaLocation ...).
const XMLCh kXsiNamespace[] = u"http://www.w3.org/2001/XMLSchema-instance";

const char* const kElementCheck = "xarc::zuv2::XPathReaderHandler::elementCheck";
const char* const kHeaderAttribute = "xarc::zuv2::XPathReaderHandler::readNutzdatenheaderAttribute";
const char* const kHeaderElementAttribute =
    "xarc::zuv2::XPathReaderHandler::readNutzdatenheaderElementAttribute";
const char* const kHerstellerWert = "xarc::zuv2::XPathReaderHandler::readHerstellerWert";
const char* const kHeaderWert = "xarc::zuv2::XPathReaderHandler::readNutzdatenheaderWert";

std::string lineAndColumn(const char* lineText, std::uint64_t line, const char* columnText,
                          std::uint64_t column, const char* end) {
    std::string text = lineText;
    appendDecimal(text, line);
    text += columnText;
    appendDecimal(text, column);
    text += end;
    return text;
}

}  // namespace

XPathReaderHandler::XPathReaderHandler(ZUVNutzdatenListe* ziel, std::shared_ptr<const XPathMapping> mapping,
                                       xercesc::SAX2XMLReader* reader, bool sammeldatenErlaubt,
                                       std::size_t documentLength, plugin2::iface::IProgressObject* progress)
    : ziel_(ziel),
      mapping_(mapping != nullptr ? std::move(mapping) : std::make_shared<const XPathMapping>()),
      documentLength_(documentLength),
      progress_(progress),
      reader_(reader),
      transcoder_(util::xml::makeTranscoder(util::xml::TranscoderEncoding::Utf8)),
      blockMaximum_(sammeldatenErlaubt ? 0 : 1) {
    if (transcoder_ == nullptr) {
        raiseError(ResultCode::ReadFailed, "Kein UTF-8-Transcoder verfuegbar");
    }
    // The document level.
    counters_.emplace_back();
}

XPathReaderHandler::~XPathReaderHandler() = default;

void XPathReaderHandler::raiseError(int code, std::string message) {
    code_ = code;
    throw ReaderException(code, locatorPrefix() + message);
}

void XPathReaderHandler::warn(const std::string& message) {
    logHost(LogLevel::Warning, locatorPrefix(), message);
}

std::string XPathReaderHandler::locatorPrefix() const {
    if (locator_ == nullptr) {
        return std::string();
    }
    return lineAndColumn("Zeile ", locator_->getLineNumber(), " (Spalte ", locator_->getColumnNumber(),
                         "): ");
}

void XPathReaderHandler::transcodeInto(std::string& out, const XMLCh* text, std::size_t length) {
    // Names and most texts are ASCII; those need no transcoder call.
    const std::size_t start = out.size();
    char chunk[256];
    for (std::size_t done = 0; done < length;) {
        const std::size_t n = length - done < sizeof chunk ? length - done : sizeof chunk;
        XMLCh seen = 0;
        for (std::size_t i = 0; i < n; ++i) {
            seen |= text[done + i];
            chunk[i] = static_cast<char>(text[done + i]);
        }
        if (seen >= 0x80) {
            out.resize(start);
            try {
                out += util::xml::transcodeToString(text, length, transcoder_,
                                                    util::xml::TranscodeErrorMode::Throw);
            } catch (const std::runtime_error& e) {
                raiseError(ResultCode::ReadFailed, e.what());
            }
            return;
        }
        out.append(chunk, n);
        done += n;
    }
}

std::string XPathReaderHandler::transcode(const XMLCh* text) {
    std::string out;
    if (text != nullptr) {
        transcodeInto(out, text, xercesc::XMLString::stringLen(text));
    }
    return out;
}

XPathReaderHandler::Check XPathReaderHandler::elementCheck(const std::string& expected, HeaderSeen& record,
                                                           int maximum) {
    if (startName_ != expected) {
        // Every check of this handler is optional.
        return record.inside ? Check::Inside : Check::Outside;
    }
    if (record.inside) {
        raiseError(ResultCode::ReadFailed, std::string(kElementCheck) + ": Element " + startName_ +
                                               " darf nicht verschachtelt werden");
    }
    record.inside = true;
    ++record.count;
    if (maximum < 1 || record.count <= maximum) {
        return Check::Matched;
    }
    if (&record == &nutzdatenblock_) {
        raiseError(ResultCode::SammeldatenNotAllowed,
                   "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart "
                   "nicht erlaubt.");
    }
    const int code = &record == &nutzdaten_ ? ResultCode::TooManyNutzdaten : ResultCode::ReadFailed;
    raiseError(code, std::string(kElementCheck) + ": Zu viele Elemente: " + startName_);
}

std::uint64_t XPathReaderHandler::nextIndex(const std::string& name) {
    CounterLevel& level = counters_[depth_];
    for (std::size_t i = 0; i < level.used; ++i) {
        if (level.entries[i].first == name) {
            return ++level.entries[i].second;
        }
    }
    if (level.used < level.entries.size()) {
        level.entries[level.used].first.assign(name);
        level.entries[level.used].second = 1;
    } else {
        level.entries.emplace_back(name, 1);
    }
    ++level.used;
    return 1;
}

void XPathReaderHandler::pushElement(const std::string& name, std::uint64_t index) {
    ++depth_;
    if (counters_.size() <= depth_) {
        counters_.emplace_back();
    }
    counters_[depth_].used = 0;
    if (pathLengths_.size() < depth_) {
        pathLengths_.emplace_back();
        hasChild_.emplace_back();
        stepInvalid_.emplace_back();
    }
    pathLengths_[depth_ - 1] = {path_.size(), splitPath_.path.size()};
    hasChild_[depth_ - 1] = 0;
    const bool invalid = !isXPathName(name) || index > static_cast<std::uint64_t>(kMaxIndex);
    stepInvalid_[depth_ - 1] = invalid ? 1 : 0;
    invalidSteps_ += invalid ? 1 : 0;
    path_ += '/';
    path_ += name;
    path_ += '[';
    if (index < 10) {
        path_ += static_cast<char>('0' + index);
    } else {
        appendDecimal(path_, index);
    }
    path_ += ']';
    splitPath_.path += '/';
    splitPath_.path += name;
    splitPath_.indices.push_back({false, static_cast<std::uint32_t>(invalid ? 0 : index)});
}

void XPathReaderHandler::popElement() {
    path_.resize(pathLengths_[depth_ - 1].path);
    splitPath_.path.resize(pathLengths_[depth_ - 1].splitPath);
    splitPath_.indices.pop_back();
    invalidSteps_ -= stepInvalid_[depth_ - 1] != 0 ? 1 : 0;
    --depth_;
}

void XPathReaderHandler::setDocumentLocator(const xercesc::Locator* const locator) {
    locator_ = locator;
}

void XPathReaderHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                      const xercesc::Attributes& attributes) {
    if (depth_ > 0) {
        hasChild_[depth_ - 1] = 1;
    }
    previousStartOffset_ = startOffset_;
    startOffset_ = reader_->getSrcOffset();
    // Of the previous start name only this is ever asked.
    previousStartWasNutzdaten_ = startName_ == kNutzdaten;
    startName_.clear();
    transcodeInto(startName_, localname, xercesc::XMLString::stringLen(localname));
    text_.clear();
    pushElement(startName_, nextIndex(startName_));

    Check check = elementCheck(kNutzdatenblock, nutzdatenblock_, blockMaximum_);
    if (check == Check::Matched) {
        block_ = std::make_unique<ZuvMappedDaten>(mapping_);
        if (excerptStart_ == 0) {
            // In a valid document the end of the DatenTeil start tag.
            excerptStart_ = previousStartOffset_;
        }
        return;
    }
    if (check == Check::Outside) {
        return;
    }
    check = elementCheck(kNutzdatenHeader, nutzdatenHeader_, 1);
    if (check == Check::Matched) {
        readNutzdatenheaderAttributes(attributes);
        return;
    }
    if (check == Check::Inside) {
        if (elementCheck(kHersteller, hersteller_, 1) == Check::Outside) {
            readNutzdatenheaderElementAttributes(attributes);
        }
        return;
    }
    if (elementCheck(kNutzdaten, nutzdaten_, 1) == Check::Inside) {
        readNutzdatenAttributes(attributes);
    }
}

void XPathReaderHandler::readNutzdatenheaderAttributes(const xercesc::Attributes& attributes) {
    const XMLSize_t n = attributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        const std::string value = transcode(attributes.getValue(i));
        if (name == kVersion) {
            block_->setNutzdatenHeaderVersion(value);
        } else {
            warn(std::string(kHeaderAttribute) + ": Unerwartetes Attribut: " + name + " in Nutzdatenheader");
        }
    }
}

void XPathReaderHandler::readNutzdatenheaderElementAttributes(const xercesc::Attributes& attributes) {
    const XMLSize_t n = attributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        const std::string name = transcode(attributes.getLocalName(i));
        const std::string value = transcode(attributes.getValue(i));
        if (startName_ != kEmpfaenger) {
            warn(std::string(kHeaderElementAttribute) + ": Unerwartetes Element: " + startName_);
        } else if (name == kId) {
            block_->setEmpfaengerId(value);
        } else {
            warn(std::string(kHeaderElementAttribute) + ": Unerwartetes Attribut: " + name +
                 " im Element: " + startName_);
        }
    }
}

void XPathReaderHandler::readNutzdatenAttributes(const xercesc::Attributes& attributes) {
    const XMLSize_t n = attributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        const XMLCh* uri = attributes.getURI(i);
        if (uri != nullptr && xercesc::XMLString::equals(uri, kXsiNamespace)) {
            continue;
        }
        const XMLCh* localName = attributes.getLocalName(i);
        const XMLCh* value = attributes.getValue(i);
        attributeName_.clear();
        transcodeInto(attributeName_, localName, xercesc::XMLString::stringLen(localName));
        attributeValue_.clear();
        transcodeInto(attributeValue_, value, xercesc::XMLString::stringLen(value));
        if (previousStartWasNutzdaten_ && attributeName_ == kVersion) {
            // The version of the element that opens the payload.
            block_->setNutzdatenVersion(attributeValue_);
        } else {
            // The attribute step, for the time of this one value.
            const std::size_t elementPath = path_.size();
            const std::size_t elementSplitPath = splitPath_.path.size();
            path_ += "/@";
            path_ += attributeName_;
            splitPath_.path += "/@";
            splitPath_.path += attributeName_;
            splitPath_.indices.push_back({false, 1});
            storeValue(attributeValue_, true, isXPathName(attributeName_));
            path_.resize(elementPath);
            splitPath_.path.resize(elementSplitPath);
            splitPath_.indices.pop_back();
        }
        hasChild_[depth_ - 1] = 1;
    }
}

void XPathReaderHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Texts outside the data blocks are never used.
    if (!nutzdatenblock_.inside) {
        return;
    }
    transcodeInto(text_, chars, length);
}

void XPathReaderHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    previousEndOffset_ = endOffset_;
    endOffset_ = reader_->getSrcOffset();
    // The name of an end tag is that of its start tag: the last step.
    const std::string_view name =
        std::string_view(splitPath_.path).substr(pathLengths_[depth_ - 1].splitPath + 1);

    if (name == kDatenTeil) {
        excerptEnd_ = previousEndOffset_;
    } else if (name == kNutzdatenblock) {
        if (block_ != nullptr) {
            ziel_->add(std::move(block_));
        }
        nutzdatenblock_.inside = false;
        nutzdatenHeader_.count = 0;
        hersteller_.count = 0;
        nutzdaten_.count = 0;
    } else if (name == kNutzdaten) {
        nutzdaten_.inside = false;
    } else if (name == kNutzdatenHeader) {
        nutzdatenHeader_.inside = false;
    } else if (name == kHersteller) {
        hersteller_.inside = false;
    } else if (block_ != nullptr) {
        endInsideNutzdatenblock(name, text_);
    }
    text_.clear();
    popElement();
}

void XPathReaderHandler::endInsideNutzdatenblock(std::string_view name, const std::string& value) {
    if (nutzdatenHeader_.inside && hersteller_.inside) {
        if (name == kProduktName) {
            block_->setProduktName(value);
        } else if (name == kProduktVersion) {
            block_->setProduktVersion(value);
        } else {
            warn(std::string(kHerstellerWert) + ": Unerwartetes Element: " + std::string(name) +
                 " in Hersteller");
        }
    } else if (nutzdatenHeader_.inside) {
        if (name == kNutzdatenTicket) {
            block_->setNutzdatenTicket(value);
        } else if (name == kEmpfaenger) {
            block_->setEmpfaenger(value);
        } else if (name == kDatenLieferant) {
            block_->setDatenLieferant(value);
        } else {
            warn(std::string(kHeaderWert) + ": Unerwartetes Element: " + std::string(name) +
                 " in Nutzdatenheader");
        }
    } else if (nutzdaten_.inside) {
        storeValue(value, false, true);
        if (progress_ != nullptr && endsInNutzdaten_ % 128 == 0) {
            progress_->setProgress(plugin2::iface::IProgressObject::ReadingRequest, startOffset_,
                                   documentLength_);
        }
        ++endsInNutzdaten_;
    }
}

void XPathReaderHandler::storeValue(const std::string& value, bool isAttribute, bool lastStepValid) {
    bool found = false;
    try {
        found = invalidSteps_ == 0 && lastStepValid ? block_->setWertByXPath(path_, splitPath_, value)
                                                    : block_->setWertByXPath(path_, value);
    } catch (const InvalidXPathSyntax& e) {
        raiseError(ResultCode::ReadFailed, e.what());
    }
    if (found) {
        return;
    }
    if (isAttribute) {
        storeUnknown("Unbekanntes Attribut \"", path_, value);
        return;
    }
    // A container's blank text between its children is no value.
    const bool blank = value.find_first_not_of(kBlanks) == std::string::npos;
    if (!blank || !hasChild_[depth_ - 1]) {
        storeUnknown("Unbekanntes Feld \"", path_, value);
    }
}

void XPathReaderHandler::storeUnknown(const char* kind, const std::string& xpath, const std::string& value) {
    const std::uint64_t line = locator_ != nullptr ? locator_->getLineNumber() : 0;
    const std::uint64_t column = locator_ != nullptr ? locator_->getColumnNumber() : 0;
    logHost(LogLevel::Debug, kind, xpath,
            lineAndColumn("\" in Zeile ", line, " und Spalte ", column, " gefunden."));
    const ZUVIdentifier feld(xpath, std::vector<int>{1, 1}, ZUVIdentifier::KeineArt);
    block_->setWert(&feld, value);
}

void XPathReaderHandler::warning(const xercesc::SAXParseException&) {}

void XPathReaderHandler::error(const xercesc::SAXParseException& exc) {
    fatalError(exc);
}

void XPathReaderHandler::fatalError(const xercesc::SAXParseException& exc) {
    code_ = ResultCode::ReadFailed;
    std::string message =
        lineAndColumn("Zeile ", exc.getLineNumber(), " (Spalte ", exc.getColumnNumber(), ") : ");
    message += transcode(exc.getMessage());
    throw ReaderException(ResultCode::ReadFailed, std::move(message));
}

}  // namespace xarc::zuv2

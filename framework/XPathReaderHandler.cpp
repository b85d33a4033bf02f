/*
 * Turns the SAX events of one parse into data blocks. startElement() numbers the element among its
 * siblings, pushes it on open_ and follows the mapping tree by one step, so that a value finds its
 * field by node and not by path text. The HeaderSeen records, kept by elementCheck() and
 * endElement(), tell which part of a block the parse is in. endElement() uses the text that
 * characters() gathered to fill block_, and hands the block to ziel_ at its end. Errors leave
 * through the parser as ReaderException; unexpected header parts only cause a warning.
 */
#include "framework/XPathReaderHandler.h"

#include <xercesc/sax/Locator.hpp>
#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLString.hpp>

#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "framework/HostLogger.h"
#include "framework/LogText.h"
#include "framework/ReaderException.h"
#include "framework/ResultCode.h"
#include "framework/Utf16Text.h"
#include "framework/XPathPattern.h"
#include "utility/xml/XmlLimits.h"
#include "utility/xml/XmlTranscoding.h"

namespace xarc::zuv2 {

namespace {

// Names the handler asks for by number: XmlNameTable gives them these.
enum KnownName : std::uint32_t {
    // The place in this list is the number, from 0 for kDatenTeil to 11 for kId, and must match
    // the place of the text in kKnownNames. A new name has to go into both at the same position.
    kDatenTeil,
    kNutzdatenblock,
    kNutzdatenHeader,
    kNutzdaten,
    kNutzdatenTicket,
    kEmpfaenger,
    kDatenLieferant,
    kHersteller,
    kProduktName,
    kProduktVersion,
    kVersion,
    kId,
};
const std::initializer_list<const XMLCh*> kKnownNames = {
    u"DatenTeil",       u"Nutzdatenblock", u"NutzdatenHeader", u"Nutzdaten",
    u"NutzdatenTicket", u"Empfaenger",     u"DatenLieferant",  u"Hersteller",
    u"ProduktName",     u"ProduktVersion", u"version",         u"id",
};
constexpr std::uint32_t kNone = XPathMappingTree::kNone;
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

// Blanks as a container's text between its children holds them.
bool isBlank(const std::u16string& text) {
    // A text without characters counts as blank too; storeText() relies on that for containers
    // that hold child elements alone.
    for (char16_t c : text) {
        if (c != u' ' && c != u'\t' && c != u'\r' && c != u'\n') {
            return false;
        }
    }
    return true;
}

}  // namespace

// names_ is built from mapping_ and transcoder_, so both must be declared ahead of it in the
// class: members are initialised in the order of their declaration. A blockMaximum_ of 0 stands
// for no limit. A null mapping is replaced by an empty one, so mapping_ can be used unchecked.
XPathReaderHandler::XPathReaderHandler(ZUVNutzdatenListe* ziel, std::shared_ptr<const XPathMapping> mapping,
                                       xercesc::SAX2XMLReader* reader, bool sammeldatenErlaubt,
                                       std::size_t documentLength, plugin2::iface::IProgressObject* progress)
    : ziel_(ziel),
      mapping_(mapping != nullptr ? std::move(mapping) : std::make_shared<const XPathMapping>()),
      documentLength_(documentLength),
      progress_(progress),
      reader_(reader),
      transcoder_(util::xml::makeTranscoder(util::xml::TranscoderEncoding::Utf8)),
      blockMaximum_(sammeldatenErlaubt ? 0 : 1),
      names_(mapping_->tree(), transcoder_, kKnownNames),
      startName_(kNone) {
    if (transcoder_ == nullptr) {
        raiseError(ResultCode::ReadFailed, "Kein UTF-8-Transcoder verfuegbar");
    }
    // The document level.
    counters_.emplace_back();
}

XPathReaderHandler::~XPathReaderHandler() = default;

// Does not return. Functions with a result, such as attributeName() and elementCheck(), end in
// this call without a return statement behind it.
void XPathReaderHandler::raiseError(int code, std::string message) {
    code_ = code;
    throw ReaderException(code, locatorPrefix() + message);
}

void XPathReaderHandler::warn(const std::string& message) {
    log_.line(LogLevel::Warning, locatorPrefix(), message);
}

std::string XPathReaderHandler::locatorPrefix() const {
    if (locator_ == nullptr) {
        return std::string();
    }
    return lineAndColumn("Zeile ", locator_->getLineNumber(), " (Spalte ", locator_->getColumnNumber(),
                         "): ");
}

std::string_view XPathReaderHandler::transcodeValue(const XMLCh* text, std::size_t length) {
    // The result is a view into value_, which the next transcoding overwrites. A caller must have
    // used or copied it before it transcodes anything else.
    value_.clear();
    try {
        appendUtf8(value_, text, length, transcoder_);
    } catch (const std::runtime_error& e) {
        raiseError(ResultCode::ReadFailed, e.what());
    }
    return value_;
}

std::string_view XPathReaderHandler::transcodeValue(const XMLCh* text) {
    // Null is taken as an empty text, as stringLen needs no call then.
    return transcodeValue(text, text != nullptr ? xercesc::XMLString::stringLen(text) : 0);
}

std::string_view XPathReaderHandler::transcodeText() {
    return transcodeValue(text_.data(), text_.size());
}

std::string XPathReaderHandler::transcode(const XMLCh* text) {
    // Returns a copy, so this result stays valid when value_ is used again.
    return std::string(transcodeValue(text));
}

std::uint32_t XPathReaderHandler::attributeName(const xercesc::Attributes& attributes, XMLSize_t i) {
    try {
        return names_.attributeName(startName_, i, attributes.getLocalName(i));
    } catch (const std::runtime_error& e) {
        raiseError(ResultCode::ReadFailed, e.what());
    }
}

const std::string& XPathReaderHandler::nameText(std::uint32_t number) const {
    return names_[number].text;
}

// Tells how the element just started relates to the expected one: it is that element (Matched),
// lies within it (Inside) or neither (Outside). A match opens the record, and endElement() closes
// it again. An expected element within itself is an error, whatever the maximum.
XPathReaderHandler::Check XPathReaderHandler::elementCheck(std::uint32_t expected, HeaderSeen& record,
                                                           int maximum) {
    if (startName_ != expected) {
        // Every check of this handler is optional.
        return record.inside ? Check::Inside : Check::Outside;
    }
    if (record.inside) {
        raiseError(ResultCode::ReadFailed, std::string(kElementCheck) + ": Element " + nameText(startName_) +
                                               " darf nicht verschachtelt werden");
    }
    record.inside = true;
    ++record.count;
    // With a maximum of 1 the second match has count 2 and falls through to the errors; a maximum
    // of 0 lets any number pass.
    if (maximum < 1 || record.count <= maximum) {
        return Check::Matched;
    }
    // The record's address tells which limit was broken, since data blocks, Nutzdaten and the
    // header elements have different codes.
    if (&record == &nutzdatenblock_) {
        raiseError(ResultCode::SammeldatenNotAllowed,
                   "Mehr als ein Nutzdatenblock gefunden. Sammeldaten sind bei dieser Datenart "
                   "nicht erlaubt.");
    }
    const int code = &record == &nutzdaten_ ? ResultCode::TooManyNutzdaten : ResultCode::ReadFailed;
    raiseError(code, std::string(kElementCheck) + ": Zu viele Elemente: " + nameText(startName_));
}

// Counts the elements of one name under the current parent: children A, B, A get 1, 1 and 2. It
// has to run before pushElement(), because afterwards open_.size() names the level of the new
// element's own children.
std::uint64_t XPathReaderHandler::nextIndex(std::uint32_t name) {
    CounterLevel& level = counters_[open_.size()];
    for (std::size_t i = 0; i < level.used; ++i) {
        if (level.entries[i].first == name) {
            return ++level.entries[i].second;
        }
    }
    // Entries beyond used are left from an earlier parent at this depth and are overwritten, which
    // saves allocations.
    if (level.used < level.entries.size()) {
        level.entries[level.used] = {name, 1};
    } else {
        level.entries.emplace_back(name, 1);
    }
    ++level.used;
    return 1;
}

void XPathReaderHandler::pushElement(std::uint32_t name, std::uint64_t index) {
    // An invalid step is only marked here. It becomes an error when a value is to be stored below
    // it, so odd names outside the payload do no harm.
    const bool invalid = !names_[name].xpathName || index > static_cast<std::uint64_t>(kMaxIndex);
    const XPathMappingTree::Node parent = open_.empty() ? XPathMappingTree::kRoot : open_.back().node;
    // A parent without a node gives a child without one, so everything below an unmapped element
    // stays unmapped.
    open_.push_back({name, index, mapping_->tree().child(parent, names_[name].elementStep), invalid, false});
    indices_.push_back({false, static_cast<std::uint32_t>(invalid ? 0 : index)});
    // Counting the invalid steps lets requireValidPath() judge the whole open path without walking
    // it.
    invalidSteps_ += invalid ? 1 : 0;
    if (counters_.size() <= open_.size()) {
        counters_.emplace_back();
    }
    // Restarts the numbering for the children of this element; the level may still hold the counts
    // of the sibling before it.
    counters_[open_.size()].used = 0;
    elementPathValid_ = false;
}

void XPathReaderHandler::popElement() {
    // Must read the flag before the entry is removed.
    invalidSteps_ -= open_.back().invalid ? 1 : 0;
    open_.pop_back();
    indices_.pop_back();
    elementPathValid_ = false;
}

// Builds the text only when it is asked for, and keeps the element part until the next push or
// pop. For an attribute c of the second B in A the result is "/A[1]/B[2]/@c". The reference is to
// path_, so the next call changes the text behind it.
const std::string& XPathReaderHandler::pathText(std::uint32_t attribute) {
    if (!elementPathValid_) {
        path_.clear();
        for (const OpenElement& element : open_) {
            path_ += '/';
            path_ += nameText(element.name);
            path_ += '[';
            appendDecimal(path_, element.index);
            path_ += ']';
        }
        elementPathLength_ = path_.size();
        elementPathValid_ = true;
    }
    // Cuts off the attribute that an earlier call appended, leaving the element part.
    path_.resize(elementPathLength_);
    if (attribute != kNone) {
        path_ += "/@";
        path_ += nameText(attribute);
    }
    return path_;
}

void XPathReaderHandler::setDocumentLocator(const xercesc::Locator* const locator) {
    locator_ = locator;
}

void XPathReaderHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                      const xercesc::Attributes& attributes) {
    // Checked before anything is pushed, so open_ never grows beyond the limit.
    if (open_.size() >= util::xml::kMaxElementDepth) {
        raiseError(ResultCode::ReadFailed, util::xml::depthExceededText());
    }
    if (!open_.empty()) {
        open_.back().hasChild = true;
    }
    previousStartOffset_ = startOffset_;
    startOffset_ = reader_->getSrcOffset();
    // Of the previous start name only this is ever asked.
    previousStartWasNutzdaten_ = startName_ == kNutzdaten;
    try {
        startName_ = names_.elementName(localname);
    } catch (const std::runtime_error& e) {
        raiseError(ResultCode::ReadFailed, e.what());
    }
    // Drops what the parent had gathered so far. At an end tag text_ therefore holds only the
    // characters since the last tag: for "x", a child and "y" it is "y".
    text_.clear();
    pushElement(startName_, nextIndex(startName_));

    // The checks run from the outer element to the inner ones, and each deeper check is made only
    // when the one around it reported Inside.
    Check check = elementCheck(kNutzdatenblock, nutzdatenblock_, blockMaximum_);
    if (check == Check::Matched) {
        block_ = std::make_unique<ZuvMappedDaten>(mapping_, arena_);
        // Zero means not seen yet, so later blocks leave the start of the first one in place.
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
        // Attributes of Hersteller and of the elements within it are passed over; only the other
        // header elements have theirs read.
        if (elementCheck(kHersteller, hersteller_, 1) == Check::Outside) {
            readNutzdatenheaderElementAttributes(attributes);
        }
        return;
    }
    // Nutzdaten itself gives Matched, so its own attributes are not read, only those of the
    // elements below it.
    if (elementCheck(kNutzdaten, nutzdaten_, 1) == Check::Inside) {
        readNutzdatenAttributes(attributes);
    }
}

void XPathReaderHandler::readNutzdatenheaderAttributes(const xercesc::Attributes& attributes) {
    const XMLSize_t n = attributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        const std::uint32_t name = attributeName(attributes, i);
        if (name == kVersion) {
            block_->setNutzdatenHeaderVersion(transcodeValue(attributes.getValue(i)));
        } else {
            warn(std::string(kHeaderAttribute) + ": Unerwartetes Attribut: " + nameText(name) +
                 " in Nutzdatenheader");
        }
    }
}

void XPathReaderHandler::readNutzdatenheaderElementAttributes(const xercesc::Attributes& attributes) {
    const XMLSize_t n = attributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        const std::uint32_t name = attributeName(attributes, i);
        // The test is made per attribute, so an element without attributes causes no warning here.
        if (startName_ != kEmpfaenger) {
            warn(std::string(kHeaderElementAttribute) + ": Unerwartetes Element: " + nameText(startName_));
        } else if (name == kId) {
            block_->setEmpfaengerId(transcodeValue(attributes.getValue(i)));
        } else {
            warn(std::string(kHeaderElementAttribute) + ": Unerwartetes Attribut: " + nameText(name) +
                 " im Element: " + nameText(startName_));
        }
    }
}

void XPathReaderHandler::readNutzdatenAttributes(const xercesc::Attributes& attributes) {
    const XMLSize_t n = attributes.getLength();
    for (XMLSize_t i = 0; i < n; ++i) {
        const XMLCh* uri = attributes.getURI(i);
        // Schema instance attributes such as xsi:schemaLocation are not payload. They are skipped
        // before hasChild is set, so they do not count as content.
        if (uri != nullptr && xercesc::XMLString::equals(uri, kXsiNamespace)) {
            continue;
        }
        const std::uint32_t name = attributeName(attributes, i);
        const std::string_view value = transcodeValue(attributes.getValue(i));
        // True only for the first element started after the Nutzdaten start tag; its siblings and
        // children have another element before them, and a version attribute there is stored like
        // any other.
        if (previousStartWasNutzdaten_ && name == kVersion) {
            // The version of the element that opens the payload.
            block_->setNutzdatenVersion(value);
        } else {
            storeAttribute(name, value);
        }
        // An attribute counts as content like a child element, so storeText() does not report the
        // blank text of such an element as an unknown field.
        open_.back().hasChild = true;
    }
}

void XPathReaderHandler::characters(const XMLCh* const chars, const XMLSize_t length) {
    // Texts outside the data blocks are never used.
    if (!nutzdatenblock_.inside) {
        return;
    }
    // A SAX parser may deliver one text in several calls, so the pieces are appended.
    text_.append(chars, length);
}

void XPathReaderHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const) {
    // At the end of DatenTeil this is the end tag before it, in a regular document that of the
    // last data block, so the excerpt stops behind that block.
    previousEndOffset_ = endOffset_;
    endOffset_ = reader_->getSrcOffset();
    // The name of an end tag is that of its start tag.
    const std::uint32_t name = open_.back().name;

    if (name == kDatenTeil) {
        excerptEnd_ = previousEndOffset_;
    } else if (name == kNutzdatenblock) {
        if (block_ != nullptr) {
            ziel_->add(std::move(block_));
        }
        nutzdatenblock_.inside = false;
        // The limits for these three apply per data block, so they start again. The count of
        // nutzdatenblock_ goes on, as its limit applies to the whole document.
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
        endInsideNutzdatenblock(name);
    }
    // These two come last, because the code above still needs the gathered text and the open
    // element.
    text_.clear();
    popElement();
}

void XPathReaderHandler::endInsideNutzdatenblock(std::uint32_t name) {
    // Hersteller lies within the header, so both flags are set there and this case must be tested
    // before the plain header.
    if (nutzdatenHeader_.inside && hersteller_.inside) {
        if (name == kProduktName) {
            block_->setProduktName(transcodeText());
        } else if (name == kProduktVersion) {
            block_->setProduktVersion(transcodeText());
        } else {
            warn(std::string(kHerstellerWert) + ": Unerwartetes Element: " + nameText(name) +
                 " in Hersteller");
        }
    } else if (nutzdatenHeader_.inside) {
        if (name == kNutzdatenTicket) {
            block_->setNutzdatenTicket(transcodeText());
        } else if (name == kEmpfaenger) {
            block_->setEmpfaenger(transcodeText());
        } else if (name == kDatenLieferant) {
            block_->setDatenLieferant(transcodeText());
        } else {
            warn(std::string(kHeaderWert) + ": Unerwartetes Element: " + nameText(name) +
                 " in Nutzdatenheader");
        }
    } else if (nutzdaten_.inside) {
        storeText();
        // Reports at the first end tag and then at every 128th, with the offset of the latest
        // start tag as the position reached.
        if (progress_ != nullptr && endsInNutzdaten_ % 128 == 0) {
            progress_->setProgress(plugin2::iface::IProgressObject::ReadingRequest, startOffset_,
                                   documentLength_);
        }
        ++endsInNutzdaten_;
    }
}

void XPathReaderHandler::requireValidPath(std::uint32_t attribute) {
    // Any invalid element on the open path is enough, also one above Nutzdaten, since its step is
    // part of the XPath.
    if (invalidSteps_ != 0 || (attribute != kNone && !names_[attribute].xpathName)) {
        raiseError(ResultCode::ReadFailed, "Ungueltiger XPath: " + pathText(attribute));
    }
}

void XPathReaderHandler::storeText() {
    requireValidPath(kNone);
    const XPathMappingTree::Node node = open_.back().node;
    if (mapping_->tree().target(node) == kNone) {
        XPathMapping::logNoMapping(log_, pathText(kNone));
    } else {
        // False means that the value was not taken although the path has a target; it is then
        // handled like an unmapped one.
        if (block_->setWertByNode(node, indices_, transcodeText(), indexPuffer_)) {
            return;
        }
    }
    // A container's blank text between its children is no value.
    if (!isBlank(text_) || !open_.back().hasChild) {
        storeUnknown("Unbekanntes Feld \"", kNone, transcodeText());
    }
}

void XPathReaderHandler::storeAttribute(std::uint32_t attribute, std::string_view value) {
    requireValidPath(attribute);
    const XPathMappingTree::Node node =
        mapping_->tree().child(open_.back().node, names_[attribute].attributeStep);
    if (mapping_->tree().target(node) == kNone) {
        XPathMapping::logNoMapping(log_, pathText(attribute));
    } else {
        // The attribute step's index.
        indices_.push_back({false, 1});
        const bool stored = block_->setWertByNode(node, indices_, value, indexPuffer_);
        indices_.pop_back();
        if (stored) {
            return;
        }
    }
    storeUnknown("Unbekanntes Attribut \"", attribute, value);
}

void XPathReaderHandler::storeUnknown(const char* kind, std::uint32_t attribute, std::string_view value) {
    // Without a locator the position is logged as 0.
    const std::uint64_t line = locator_ != nullptr ? locator_->getLineNumber() : 0;
    const std::uint64_t column = locator_ != nullptr ? locator_->getColumnNumber() : 0;
    const std::string& xpath = pathText(attribute);
    log_.line(LogLevel::Debug, kind, xpath, "\" in Zeile ", line, " und Spalte ", column, " gefunden.");
    block_->setWertUnterXPath(xpath, value);
}

// Parser warnings do not affect the result and are dropped.
void XPathReaderHandler::warning(const xercesc::SAXParseException&) {}

void XPathReaderHandler::error(const xercesc::SAXParseException& exc) {
    // Errors that the parser could recover from end the parse too, so no block is filled from a
    // document reported as faulty.
    fatalError(exc);
}

void XPathReaderHandler::fatalError(const xercesc::SAXParseException& exc) {
    code_ = ResultCode::ReadFailed;
    // Takes the position from the exception and not from the locator, which is why raiseError()
    // with its own prefix is not used here.
    std::string message =
        lineAndColumn("Zeile ", exc.getLineNumber(), " (Spalte ", exc.getColumnNumber(), ") : ");
    message += transcode(exc.getMessage());
    throw ReaderException(ResultCode::ReadFailed, std::move(message));
}

}  // namespace xarc::zuv2

/*
 * Appends XML markup to the caller's string and delays the end of a tag so that attributes can
 * still join it. openTag leaves the tag pending, the attribute methods extend it, and the next
 * content or element event completes it through closePendingTag. The element stack supplies end
 * tag names and the indentation depth. Namespace overloads turn a URI into a prefix with
 * resolvePrefix and then take the same path as the plain-name ones. writeEndDocument ends whatever
 * is still open, including a tag left pending by the last event.
 */
#include "utility/xml/XmlStreamWriter.h"

#include "utility/StringUtil.h"
#include "utility/xml/XmlEscaping.h"

namespace xarc::util::xml {

namespace {

const char* const kNoOpenTag = "Kann Attribut nicht schreiben, weil kein aktuelles Element vorhanden ist";
const char* const kNoOpenElement = "Fehler beim schreiben eines Elementendes: Es gibt kein offenes Element.";
const char* const kUnknownNamespace = "Namensraum nicht gefunden";

// A comment may hold no "--" and may not end with "-": a blank goes between.
std::string commentBody(const std::string& text) {
    std::string body;
    body.reserve(text.size() + 2);
    for (char c : text) {
        // The test looks at the output so far, not at the input: "---" becomes "- - - ", where the
        // last blank comes from the check after the loop.
        if (c == '-' && !body.empty() && body.back() == '-') {
            body += ' ';
        }
        body += c;
    }
    if (!body.empty() && body.back() == '-') {
        body += ' ';
    }
    return body;
}

}  // namespace

XmlStreamWriterException::XmlStreamWriterException(const std::string& message)
    : std::runtime_error(message) {}

XmlStreamWriter::XmlStreamWriter(std::string* output, const std::string& encoding, bool indent)
    : encoding_(encoding), output_(output), indent_(indent) {}

void XmlStreamWriter::write(const char* data, std::size_t length) {
    output_->append(data, length);
    anythingWritten_ = true;
}

// Content and element events call this before they write; otherwise their output would land inside
// the unfinished tag. It does nothing when no tag is pending.
void XmlStreamWriter::closePendingTag() {
    if (pendingTag_ == StartTag) {
        write(">", 1);
    } else if (pendingTag_ == EmptyElement) {
        write("/>", 2);
    }
    pendingTag_ = None;
}

void XmlStreamWriter::writeNewline() {
    // The writer's first output gets no line break, so the document does not begin with a blank
    // line.
    if (indent_ && anythingWritten_) {
        write("\r\n", 2);
    }
}

// One tab per open element, so callers set the depth by when they push or pop the stack.
void XmlStreamWriter::writeIndent() {
    if (indent_ && anythingWritten_) {
        output_->append(elementStack_.size(), '\t');
    }
}

std::string XmlStreamWriter::qualified(const std::string& prefix, const std::string& localName) {
    return prefix.empty() ? localName : prefix + ":" + localName;
}

void XmlStreamWriter::writeStartDocument() {
    writeStartDocument("1.0");
}

void XmlStreamWriter::writeStartDocument(const std::string& version) {
    writeStartDocument(encoding_, version);
}

void XmlStreamWriter::writeStartDocument(const std::string& encoding, const std::string& version) {
    // The encoding is merely declared here; no bytes are converted to it.
    writeProcessingInstruction("xml", "version=\"" + version + "\" encoding=\"" + encoding + "\"");
}

void XmlStreamWriter::writeEndDocument() {
    // Needed when the root is an empty element: the stack is then empty, the loop does not run,
    // and the tag would stay unfinished.
    closePendingTag();
    while (!elementStack_.empty()) {
        writeEndElement();
    }
}

void XmlStreamWriter::openTag(const std::string& name, PendingTag kind) {
    writeNewline();
    writeIndent();
    write("<", 1);
    write(name);
    pendingTag_ = kind;
}

void XmlStreamWriter::writeStartElement(const std::string& localName) {
    closePendingTag();
    openTag(localName, StartTag);
    // Pushed after openTag so that the tag is indented by its ancestors alone: the root gets no
    // tab, its child gets one.
    elementStack_.push_back(localName);
    declareDefaultNamespaceOnce();
    // Keeps the end tag on the same line if no child element follows, so that indenting adds no
    // whitespace to a plain text value.
    lastWasMarkup_ = false;
}

// The prefix is resolved before anything is written, so an unknown URI throws and leaves the
// output as it was.
void XmlStreamWriter::writeStartElement(const std::string& namespaceUri, const std::string& localName) {
    const std::string prefix = resolvePrefix(namespaceUri);
    if (prefix.empty()) {
        writeStartElement(localName);
    } else {
        writeStartElement(prefix, localName, namespaceUri);
    }
}

// The URI is neither checked nor declared; writeNamespace can declare it while the tag is pending.
// It comes last here, but second in the matching writeEmptyElement.
void XmlStreamWriter::writeStartElement(const std::string& prefix, const std::string& localName,
                                        const std::string&) {
    writeStartElement(qualified(prefix, localName));
}

// The name is not pushed, because the tag ends the element itself. A writeEndElement after it
// therefore ends the parent.
void XmlStreamWriter::writeEmptyElement(const std::string& localName) {
    closePendingTag();
    openTag(localName, EmptyElement);
    declareDefaultNamespaceOnce();
    lastWasMarkup_ = true;
}

void XmlStreamWriter::writeEmptyElement(const std::string& namespaceUri, const std::string& localName) {
    closePendingTag();
    writeEmptyElement(qualified(resolvePrefix(namespaceUri), localName));
}

void XmlStreamWriter::writeEmptyElement(const std::string& prefix, const std::string&,
                                        const std::string& localName) {
    writeEmptyElement(qualified(prefix, localName));
}

void XmlStreamWriter::writeEndElement() {
    closePendingTag();
    if (elementStack_.empty()) {
        throw XmlStreamWriterException(kNoOpenElement);
    }
    const std::string name = std::move(elementStack_.back());
    // Popped before writeIndent, so that the end tag lines up with its start tag.
    elementStack_.pop_back();
    if (lastWasMarkup_) {
        writeNewline();
        writeIndent();
    }
    write("</", 2);
    write(name);
    write(">", 1);
    lastWasMarkup_ = true;
}

// With empty text the tag is still pending afterwards and can take attributes; with text the
// element has already ended and writeAttribute throws.
void XmlStreamWriter::writeTextElement(const std::string& name, const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(name);
        return;
    }
    writeStartElement(name);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElement(const std::string& namespaceUri, const std::string& localName,
                                       const std::string& text) {
    if (text.empty()) {
        writeEmptyElement(namespaceUri, localName);
        return;
    }
    writeStartElement(namespaceUri, localName);
    writeCharacters(text);
    writeEndElement();
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& name, const std::string& text) {
    if (!text.empty()) {
        writeTextElement(name, text);
    }
}

void XmlStreamWriter::writeTextElementIfNotEmpty(const std::string& namespaceUri,
                                                 const std::string& localName, const std::string& text) {
    if (!text.empty()) {
        writeTextElement(namespaceUri, localName, text);
    }
}

// Start tags and empty elements both pass. After text, a comment or an end tag nothing is pending,
// and an attribute would end up in the content.
void XmlStreamWriter::checkOpenTag() const {
    if (pendingTag_ == None) {
        throw XmlStreamWriterException(kNoOpenTag);
    }
}

void XmlStreamWriter::writeAttributeText(const std::string& name, const std::string& value) {
    write(" ", 1);
    write(name);
    write("=\"", 2);
    std::string escaped;
    // The escaped copy counts only when the call returns true; otherwise the value is written as
    // given.
    if (escapeAttributeValue(value.data(), value.size(), escaped)) {
        write(escaped);
    } else {
        write(value);
    }
    write("\"", 1);
}

void XmlStreamWriter::writeAttribute(const std::string& localName, const std::string& value) {
    checkOpenTag();
    writeAttributeText(localName, value);
}

void XmlStreamWriter::writeAttribute(const std::string& namespaceUri, const std::string& localName,
                                     const std::string& value) {
    checkOpenTag();
    writeAttributeText(qualified(resolvePrefix(namespaceUri), localName), value);
}

void XmlStreamWriter::writeAttribute(const std::string& prefix, const std::string&,
                                     const std::string& localName, const std::string& value) {
    checkOpenTag();
    writeAttributeText(qualified(prefix, localName), value);
}

// An empty result stands for an unknown URI, so a URI registered with an empty prefix looks
// unknown too.
std::string XmlStreamWriter::getPrefix(const std::string& uri) const {
    const auto found = prefixes_.find(uri);
    return found != prefixes_.end() ? found->second : std::string();
}

std::string XmlStreamWriter::resolvePrefix(const std::string& uri) const {
    // Tested first, so the default namespace needs no entry in prefixes_. While no default is set,
    // an empty URI matches here and gives an unprefixed name.
    if (uri == defaultNamespace_) {
        return {};
    }
    std::string prefix = getPrefix(uri);
    if (prefix.empty()) {
        throw XmlStreamWriterException(kUnknownNamespace);
    }
    return prefix;
}

void XmlStreamWriter::declareDefaultNamespaceOnce() {
    if (defaultNamespaceWritten_) {
        return;
    }
    const PendingTag pending = pendingTag_;
    // writeAttribute demands a pending tag. The real kind is put back afterwards, so that an empty
    // element still ends with "/>".
    pendingTag_ = StartTag;
    if (!defaultNamespace_.empty()) {
        writeDefaultNamespace(defaultNamespace_);
    }
    pendingTag_ = pending;
    // Set even without a default namespace: one that is set after the first element is not
    // declared unless setDefaultNamespaceWritten(false) is called as well.
    defaultNamespaceWritten_ = true;
}

void XmlStreamWriter::writeDefaultNamespace(const std::string& uri) {
    writeAttribute("xmlns", uri);
}

// Works like an attribute and throws when no tag is pending. It does not register the prefix;
// lookups by URI need setPrefix.
void XmlStreamWriter::writeNamespace(const std::string& prefix, const std::string& uri) {
    writeAttribute("xmlns:" + prefix, uri);
}

void XmlStreamWriter::writeCharacters(const std::string& text) {
    writeCharacters(text.data(), text.size());
}

void XmlStreamWriter::writeCharacters(const char* data, std::size_t length) {
    // Happens for a length of zero too, so empty text still ends the chance to add attributes.
    closePendingTag();
    std::string escaped;
    if (escapeText(data, length, escaped)) {
        write(escaped);
    } else {
        write(data, length);
    }
}

// "]]>" cannot stand inside a section: the section is closed after "]]" and
// the next one starts with ">".
void XmlStreamWriter::writeCData(const std::string& text) {
    closePendingTag();
    write("<![CDATA[", 9);
    std::size_t copyStart = 0;
    // For "a]]>b" p is 1: "a]]" is written, a new section starts, and copying resumes at index 3
    // with ">b".
    for (std::size_t p; (p = text.find("]]>", copyStart)) != std::string::npos; copyStart = p + 2) {
        write(text.data() + copyStart, p + 2 - copyStart);
        write("]]><![CDATA[", 12);
    }
    write(text.data() + copyStart, text.size() - copyStart);
    write("]]>", 3);
}

void XmlStreamWriter::writeComment(const std::string& text) {
    closePendingTag();
    write("<!--", 4);
    write(commentBody(text));
    write("-->", 3);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target) {
    closePendingTag();
    writeNewline();
    writeIndent();
    write("<?", 2);
    write(target);
    write("?>", 2);
}

void XmlStreamWriter::writeProcessingInstruction(const std::string& target, const std::string& data) {
    closePendingTag();
    writeNewline();
    writeIndent();
    write("<?", 2);
    write(target);
    write(" ", 1);
    // A "?>" inside the data would end the instruction early. The target gets no such treatment.
    write(replaceAll(data, "?>", "?&gt;"));
    write("?>", 2);
}

void XmlStreamWriter::writeDTD(const std::string& text) {
    closePendingTag();
    write("<!DOCTYPE ", 10);
    write(text);
    write(">", 1);
}

void XmlStreamWriter::writeRaw(const std::string& text) {
    writeRaw(text.data(), text.size());
}

// Nothing is escaped, and the element stack does not learn of tags in the data, so raw markup has
// to be balanced in itself.
void XmlStreamWriter::writeRaw(const char* data, std::size_t length) {
    closePendingTag();
    write(data, length);
}

}  // namespace xarc::util::xml

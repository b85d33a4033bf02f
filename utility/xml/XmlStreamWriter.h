/*
 * Declares a forward-only XML writer whose state is one pending tag, a stack of open elements and
 * a table of namespace prefixes. Callers set up namespaces first, then start an element, add its
 * attributes, write its content and end it. Calls out of that order, such as an attribute after
 * text, throw XmlStreamWriterException. The output string is shared with the caller and grows with
 * each event, so it may hold an unfinished tag between two calls.
 */
#pragma once

#include <cstddef>
#include <deque>
#include <map>
#include <stdexcept>
#include <string>

namespace xarc::util::xml {

// Reports an attribute without a pending tag, an end without an open element, or a namespace URI
// that has no prefix.
class XmlStreamWriterException : public std::runtime_error {
public:
    explicit XmlStreamWriterException(const std::string& message);
};

// Writes XML text event by event into the caller's string. A start tag stays
// open until the next event, so attributes can follow; texts and attribute
// values are escaped, names and texts are otherwise written byte for byte.
class XmlStreamWriter {
public:
    // Tells how the unfinished tag has to be completed: "/>" for EmptyElement, ">" for StartTag.
    // None means that attributes are refused.
    enum PendingTag : int { None = 0, EmptyElement = 1, StartTag = 2 };

    // output must outlive the writer; indent breaks lines with CRLF and tabs.
    XmlStreamWriter(std::string* output, const std::string& encoding, bool indent);

    void writeStartDocument();
    void writeStartDocument(const std::string& version);
    void writeStartDocument(const std::string& encoding, const std::string& version);
    void writeEndDocument();

    void writeStartElement(const std::string& localName);
    void writeStartElement(const std::string& namespaceUri, const std::string& localName);
    // The argument order differs between the overloads: the URI is last here, but in the middle
    // for writeEmptyElement and writeAttribute. All are strings, so the compiler cannot catch a
    // mix-up.
    void writeStartElement(const std::string& prefix, const std::string& localName,
                           const std::string& namespaceUri);
    void writeEmptyElement(const std::string& localName);
    void writeEmptyElement(const std::string& namespaceUri, const std::string& localName);
    void writeEmptyElement(const std::string& prefix, const std::string& namespaceUri,
                           const std::string& localName);
    void writeEndElement();
    void writeTextElement(const std::string& name, const std::string& text);
    void writeTextElement(const std::string& namespaceUri, const std::string& localName,
                          const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& name, const std::string& text);
    void writeTextElementIfNotEmpty(const std::string& namespaceUri, const std::string& localName,
                                    const std::string& text);

    void writeAttribute(const std::string& localName, const std::string& value);
    void writeAttribute(const std::string& namespaceUri, const std::string& localName,
                        const std::string& value);
    void writeAttribute(const std::string& prefix, const std::string& namespaceUri,
                        const std::string& localName, const std::string& value);

    // Takes effect on the first element started afterwards, provided the declaration does not
    // count as written yet.
    void setDefaultNamespace(const std::string& uri) { defaultNamespace_ = uri; }
    // Passing true suppresses the automatic xmlns attribute; passing false makes the next element
    // declare it again.
    void setDefaultNamespaceWritten(bool written) { defaultNamespaceWritten_ = written; }
    // Keyed by URI, so a second prefix for the same URI replaces the first. Nothing is written.
    void setPrefix(const std::string& prefix, const std::string& uri) { prefixes_[uri] = prefix; }
    std::string getPrefix(const std::string& uri) const;
    void writeDefaultNamespace(const std::string& uri);
    void writeNamespace(const std::string& prefix, const std::string& uri);

    void writeCharacters(const std::string& text);
    void writeCharacters(const char* data, std::size_t length);
    void writeCData(const std::string& text);
    void writeComment(const std::string& text);
    void writeProcessingInstruction(const std::string& target);
    void writeProcessingInstruction(const std::string& target, const std::string& data);
    void writeDTD(const std::string& text);
    void writeRaw(const std::string& text);
    void writeRaw(const char* data, std::size_t length);

private:
    void closePendingTag();
    void writeNewline();
    void writeIndent();
    void write(const char* data, std::size_t length);
    void write(const std::string& text) { write(text.data(), text.size()); }
    void openTag(const std::string& name, PendingTag kind);
    void declareDefaultNamespaceOnce();
    std::string resolvePrefix(const std::string& uri) const;
    void checkOpenTag() const;
    void writeAttributeText(const std::string& name, const std::string& value);
    static std::string qualified(const std::string& prefix, const std::string& localName);

    std::string encoding_;
    std::string* output_;
    // Names as written, prefix included. Empty elements never enter it, and its size is the
    // indentation depth.
    std::deque<std::string> elementStack_;
    std::map<std::string, std::string> prefixes_;
    std::string defaultNamespace_;
    bool defaultNamespaceWritten_ = false;
    PendingTag pendingTag_ = None;
    bool indent_;
    // Tracks this writer's own output, not text that the string already held.
    bool anythingWritten_ = false;
    // True after an end tag or an empty element, false after a start tag. It decides whether the
    // next end tag gets its own line; text leaves it unchanged.
    bool lastWasMarkup_ = false;
};

}  // namespace xarc::util::xml

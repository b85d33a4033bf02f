/*
 * Copies an input buffer to an output string while replacing the content of elements that match
 * the table's paths. outputPosition_ is the input offset up to which the input has been dealt
 * with, either copied or replaced. A start tag moves it behind the tag, the matching end tag moves
 * it to the end tag, and finish copies the rest. The calls must therefore come in document order,
 * and the tag calls need a non-null output.
 */
#include "utility/xml/TransformationOutput.h"

#include "utility/xml/XmlEscaping.h"

namespace xarc::util::xml {

TransformationOutput::TransformationOutput(const char* data, std::size_t length, TransformationTable* table,
                                           std::string* output, std::uint64_t outputPosition)
    : data_(data), length_(length), table_(table), output_(output), outputPosition_(outputPosition) {
    // Parsed once here, since every tag is checked against all paths. Index i in xpaths_ is entry
    // i of the table, so the table must not gain entries during the pass.
    if (table_ != nullptr) {
        for (const TransformationTable::Entry& entry : table_->getEntries()) {
            xpaths_.emplace_back(entry.xpath);
        }
    }
}

// Limits end to the input's length and never moves backwards, so a repeated call with the same
// offset copies nothing.
void TransformationOutput::copyUpTo(std::uint64_t end) {
    if (end > length_) {
        end = length_;
    }
    if (outputPosition_ < end) {
        output_->append(data_ + outputPosition_, end - outputPosition_);
        outputPosition_ = end;
    }
}

void TransformationOutput::atStartTag(const XPath& currentPath, std::uint64_t tagEnd) {
    for (const XPath& xpath : xpaths_) {
        if (XPath::matchesFully(xpath, currentPath)) {
            copyUpTo(tagEnd);
        }
    }
}

void TransformationOutput::atEndTag(const XPath& currentPath, std::uint64_t endTagPosition,
                                    std::uint64_t tagEnd, const std::string& qualifiedName) {
    for (std::size_t i = 0; i < xpaths_.size(); ++i) {
        if (!XPath::matchesFully(xpaths_[i], currentPath)) {
            continue;
        }
        // The raw input between the tags, with nested markup and escapes left as they are; empty
        // for an empty-element tag.
        const std::string oldText =
            outputPosition_ < endTagPosition
                ? std::string(data_ + outputPosition_, endTagPosition - outputPosition_)
                : std::string();
        std::string replacement;
        table_->getEntries()[i].function->transform(replacement, oldText);
        // Replacements are character data, never markup.
        std::string text;
        appendEscapedText(text, replacement);

        if (outputPosition_ <= endTagPosition) {
            table_->recordPosition(i, {output_->size(), text.size()});
            *output_ += text;
            // Skips the old content, so that the next copy begins with the end tag itself.
            outputPosition_ = endTagPosition;
            continue;
        }
        // The start-tag copy already took an empty-element tag: open it up.
        if (text.empty()) {
            table_->recordPosition(i, {output_->size(), 0});
            continue;
        }
        const std::size_t close = output_->rfind('>');
        const std::size_t slash =
            close == std::string::npos || close == 0 ? std::string::npos : output_->rfind('/', close - 1);
        if (slash == std::string::npos) {
            continue;
        }
        // Cuts the closing slash and bracket. If the output has 20 characters, the slash is at 18;
        // after the new bracket the size is 19, which is the recorded start of the text.
        output_->resize(slash);
        *output_ += '>';
        table_->recordPosition(i, {output_->size(), text.size()});
        *output_ += text;
        *output_ += "</";
        *output_ += qualifiedName;
        *output_ += '>';
        outputPosition_ = tagEnd;
    }
}

void TransformationOutput::finish() {
    if (output_ != nullptr) {
        copyUpTo(length_);
    }
}

}  // namespace xarc::util::xml

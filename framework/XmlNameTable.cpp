#include "framework/XmlNameTable.h"

#include <xercesc/util/XMLString.hpp>

#include "framework/Utf16Text.h"
#include "framework/XPathPattern.h"

namespace xarc::zuv2 {

namespace {

// Whether the zero-terminated text is name, without measuring it first.
bool isText(std::u16string_view name, const XMLCh* text) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (text[i] != name[i]) {
            return false;
        }
    }
    return text[name.size()] == 0;
}

}  // namespace

XmlNameTable::XmlNameTable(const XPathMappingTree& tree, std::shared_ptr<xercesc::XMLTranscoder> transcoder,
                           std::initializer_list<const XMLCh*> predefined)
    : tree_(tree), transcoder_(std::move(transcoder)) {
    for (const XMLCh* text : predefined) {
        name(text);
    }
}

std::uint32_t XmlNameTable::elementName(const XMLCh* localName) {
    auto it = byElementPointer_.find(localName);
    if (it != byElementPointer_.end()) {
        return it->second;
    }
    const std::uint32_t number = name(localName);
    byElementPointer_.emplace(localName, number);
    return number;
}

std::uint32_t XmlNameTable::name(const XMLCh* text) {
    const std::u16string_view key(text, xercesc::XMLString::stringLen(text));
    auto it = byText_.find(key);
    return it != byText_.end() ? it->second : add(key);
}

std::uint32_t XmlNameTable::attributeName(std::uint32_t element, std::size_t position, const XMLCh* text) {
    if (lastAttributes_.size() <= element) {
        lastAttributes_.resize(element + 1);
    }
    std::vector<std::uint32_t>& last = lastAttributes_[element];
    if (position < last.size() && isText(names_[last[position]].utf16, text)) {
        return last[position];
    }
    const std::uint32_t number = name(text);
    if (last.size() <= position) {
        last.resize(position + 1, number);
    }
    last[position] = number;
    return number;
}

std::uint32_t XmlNameTable::add(std::u16string_view text) {
    Name entry;
    appendUtf8(entry.text, text.data(), text.size(), transcoder_);
    entry.utf16 = texts_.emplace_back(text);
    entry.xpathName = isXPathName(entry.text);
    entry.elementStep = tree_.stepId(entry.text);
    entry.attributeStep = tree_.stepId("@" + entry.text);
    const auto number = static_cast<std::uint32_t>(names_.size());
    byText_.emplace(entry.utf16, number);
    names_.push_back(std::move(entry));
    return number;
}

}  // namespace xarc::zuv2

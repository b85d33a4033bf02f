#include "framework/XmlNameTable.h"

#include <xercesc/util/XMLString.hpp>

#include "framework/Utf16Text.h"
#include "framework/XPathPattern.h"

namespace xarc::zuv2 {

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

std::uint32_t XmlNameTable::add(std::u16string_view text) {
    Name entry;
    entry.utf16.assign(text);
    appendUtf8(entry.text, entry.utf16.data(), entry.utf16.size(), transcoder_);
    entry.xpathName = isXPathName(entry.text);
    entry.elementStep = tree_.stepId(entry.text);
    entry.attributeStep = tree_.stepId("@" + entry.text);
    const auto number = static_cast<std::uint32_t>(names_.size());
    names_.push_back(std::move(entry));
    byText_.emplace(names_.back().utf16, number);
    return number;
}

}  // namespace xarc::zuv2

/*
 * Answers lookups on the records of a finished read pass, by sub-query index or by path text. A
 * path is first turned into an index by linear search, and the index then goes through one bounds
 * check, so an unknown path and an index past the end take the same "nothing there" route. Values
 * stay spans of the parsed input until a getter decodes them, so that input has to outlive the set
 * and the sets taken from it. Nested sets are built on request from the occurrences of a record
 * and share the transcoder of their parent.
 */
#include "utility/xml/XmlResultSet.h"

#include "utility/TextConversion.h"

#include <xercesc/util/PlatformUtils.hpp>
#include <xercesc/util/TransService.hpp>

#include <stdexcept>

namespace xarc::util::xml {

namespace {

// The largest std::size_t, which fails the bounds check in record(), so callers can pass the
// result of indexOf on without testing it.
constexpr std::size_t kNoRecord = static_cast<std::size_t>(-1);

// Gives null for every kind of failure instead of throwing, so that a constructor can still
// deliver its records when the encoding is unknown.
std::shared_ptr<xercesc::XMLTranscoder> transcoderFor(const std::string& encodingName) {
    using xercesc::XMLPlatformUtils;
    // The service pointer is null until Xerces has been initialized.
    if (XMLPlatformUtils::fgTransService == nullptr) {
        return {};
    }
    try {
        xercesc::XMLTransService::Codes code = xercesc::XMLTransService::Ok;
        // The code is not looked at, because a null result already tells of the failure; the
        // shared_ptr owns the new transcoder.
        return std::shared_ptr<xercesc::XMLTranscoder>(XMLPlatformUtils::fgTransService->makeNewTranscoderFor(
            encodingName.c_str(), code, 128, XMLPlatformUtils::fgMemoryManager));
    } catch (...) {
        return {};
    }
}

std::string noTranscoderText(const std::string& encodingName) {
    return "Konnte Transcoder fuer \"" + encodingName + "\" nicht initialisieren";
}

}  // namespace

XmlResultSet::XmlResultSet() = default;

XmlResultSet::XmlResultSet(std::vector<XmlResultRecord> records, const std::string& encodingName,
                           bool encodingDeclared, std::shared_ptr<const XmlQueryPaths> paths)
    : records_(std::move(records)),
      paths_(std::move(paths)),
      transcoder_(transcoderFor(encodingName)),
      encodingDeclared_(encodingDeclared) {
    // The records are kept beside the error, so the getters still answer when hasError is true.
    if (!transcoder_) {
        errorCode_ = WrongEncoding;
        errorText_ = noTranscoderText(encodingName);
    }
}

// Takes the transcoder as given, without a lookup by name; getResultSets and getResultSet use this
// to avoid a new transcoder per nested set.
XmlResultSet::XmlResultSet(std::vector<XmlResultRecord> records,
                           std::shared_ptr<xercesc::XMLTranscoder> transcoder, bool encodingDeclared,
                           std::shared_ptr<const XmlQueryPaths> paths)
    : records_(std::move(records)),
      paths_(std::move(paths)),
      transcoder_(std::move(transcoder)),
      encodingDeclared_(encodingDeclared) {}

// The caller's code and text stand even when no transcoder is found; WrongEncoding does not
// replace them.
XmlResultSet::XmlResultSet(std::uint32_t code, const std::string& text, std::vector<XmlResultRecord> records,
                           const std::string& encodingName, bool encodingDeclared,
                           std::shared_ptr<const XmlQueryPaths> paths)
    : records_(std::move(records)),
      paths_(std::move(paths)),
      errorText_(text),
      errorCode_(code),
      transcoder_(transcoderFor(encodingName)),
      encodingDeclared_(encodingDeclared) {}

XmlResultSet::XmlResultSet(std::uint32_t code, const std::string& text, bool encodingDeclared)
    : errorText_(text), errorCode_(code), encodingDeclared_(encodingDeclared) {}

// The pointer goes into records_, so it holds only as long as this set does.
const XmlResultRecord* XmlResultSet::record(std::size_t i) const {
    return i < records_.size() ? &records_[i] : nullptr;
}

std::size_t XmlResultSet::indexOf(const std::string& path) const {
    if (paths_) {
        // Both sizes bound the search, as the path list is separate from the records. With paths
        // "a", "b", "a" the text "a" gives 0, and record 2 can only be reached by its index.
        for (std::size_t i = 0; i < records_.size() && i < paths_->size(); ++i) {
            if ((*paths_)[i] == path) {
                return i;
            }
        }
    }
    return kNoRecord;
}

bool XmlResultSet::hasValue(std::size_t i) const {
    const XmlResultRecord* r = record(i);
    // A value of length 0 still counts; only a record without entries has none.
    return r != nullptr && !r->values.empty();
}

// Decodes the first value only. A missing record also gives an empty string, so hasValue is needed
// to tell the cases apart.
std::string XmlResultSet::getValue(std::size_t i) const {
    const XmlResultRecord* r = record(i);
    if (r == nullptr || r->values.empty()) {
        return {};
    }
    try {
        return decodeXmlText(r->values.front().value.data, r->values.front().value.length);
    } catch (ParseException& e) {
        // Adds the path, which the decoder is not given, and rethrows the same exception object.
        // getQueryPath cannot throw out_of_range here, since the record was found.
        e.setQueryPath(getQueryPath(i));
        throw;
    }
}

std::string XmlResultSet::getValue(const std::string& path) const {
    try {
        const XmlResultRecord* r = record(indexOf(path));
        if (r == nullptr || r->values.empty()) {
            return {};
        }
        return decodeXmlText(r->values.front().value.data, r->values.front().value.length);
    } catch (ParseException& e) {
        e.setQueryPath(path);
        throw;
    }
}

std::vector<std::string> XmlResultSet::getValues(std::size_t i) const {
    std::vector<std::string> values;
    if (const XmlResultRecord* r = record(i)) {
        values.reserve(r->values.size());
        for (const XmlResultValue& v : r->values) {
            values.push_back(decodeXmlText(v.value.data, v.value.length));
        }
    }
    return values;
}

bool XmlResultSet::getRawValue(std::size_t i, const char*& data, std::size_t& length) const {
    const XmlResultRecord* r = record(i);
    if (r == nullptr || r->values.empty()) {
        // data and length keep what the caller had in them.
        return false;
    }
    data = r->values.front().value.data;
    length = r->values.front().value.length;
    return true;
}

std::vector<XmlValueSpan> XmlResultSet::getRawValues(std::size_t i) const {
    std::vector<XmlValueSpan> spans;
    if (const XmlResultRecord* r = record(i)) {
        spans.reserve(r->values.size());
        for (const XmlResultValue& v : r->values) {
            spans.push_back(v.value);
        }
    }
    return spans;
}

// k counts the values of record i, from 0. An attribute's extent has length 0 and is returned as
// it is.
bool XmlResultSet::getExtent(std::size_t i, std::size_t k, const char*& data, std::size_t& length) const {
    const XmlResultRecord* r = record(i);
    if (r == nullptr || k >= r->values.size()) {
        return false;
    }
    const XmlResultValue& v = r->values[k];
    data = v.extent.data;
    length = v.extent.length;
    // The start tag is the last "<" before the content, since "<" cannot
    // occur inside a tag.
    if (length > 0) {
        const char* tag = v.value.data;
        // Steps back before it reads, and stops at the start of the extent if no "<" turns up. For
        // an extent of a newline, a space and "<b>x</b>", length 10, the content is at offset 5;
        // the scan stops at offset 2, which leaves length 8.
        while (tag > v.extent.data && *--tag != '<') {
        }
        length -= static_cast<std::size_t>(tag - data);
        data = tag;
    }
    return true;
}

std::vector<XmlNamespaceMap> XmlResultSet::getNamespaces(std::size_t i) const {
    std::vector<XmlNamespaceMap> maps;
    if (const XmlResultRecord* r = record(i)) {
        maps.reserve(r->values.size());
        for (const XmlResultValue& v : r->values) {
            // An empty map stands in for null, so that entry k here belongs to value k of
            // getValues and getRawValues.
            maps.push_back(v.namespaces ? *v.namespaces : XmlNamespaceMap());
        }
    }
    return maps;
}

std::size_t XmlResultSet::getValueCount(const std::string& path) const {
    const XmlResultRecord* r = record(indexOf(path));
    return r != nullptr ? r->values.size() : 0;
}

std::vector<XmlResultSet> XmlResultSet::getResultSets(std::size_t i) const {
    std::vector<XmlResultSet> sets;
    if (const XmlResultRecord* r = record(i)) {
        if (!r->nesting) {
            return sets;
        }
        sets.reserve(r->nesting->occurrences.size());
        for (const std::vector<XmlResultRecord>& occurrence : r->nesting->occurrences) {
            // The record vector is copied, but deeper nestings are shared through their pointers.
            // The paths come from the nesting, because paths_ names the records of this level
            // only.
            sets.emplace_back(occurrence, transcoder_, encodingDeclared_, r->nesting->paths);
        }
    }
    return sets;
}

// Gives the first occurrence only; where getResultSets would return an empty vector, this returns
// a set with the error NoResults.
XmlResultSet XmlResultSet::getResultSet(std::size_t i) const {
    const XmlResultRecord* r = record(i);
    if (r == nullptr || !r->nesting || r->nesting->occurrences.empty()) {
        return XmlResultSet(NoResults, "No results", encodingDeclared_);
    }
    return XmlResultSet(r->nesting->occurrences.front(), transcoder_, encodingDeclared_, r->nesting->paths);
}

std::string XmlResultSet::getQueryPath(std::size_t i) const {
    const XmlResultRecord* r = record(i);
    if (r == nullptr) {
        throw std::out_of_range("XmlResultSet::getQueryPath: index " +
                                util::toString(static_cast<unsigned long long>(i)) + " out of range");
    }
    // A record without a path text gives an empty string; only an index without a record throws.
    return paths_ && i < paths_->size() ? (*paths_)[i] : std::string();
}

// The by-path twins: the first record with exactly that path text.
bool XmlResultSet::hasValue(const std::string& path) const {
    return hasValue(indexOf(path));
}
std::vector<std::string> XmlResultSet::getValues(const std::string& path) const {
    return getValues(indexOf(path));
}
bool XmlResultSet::getRawValue(const std::string& path, const char*& data, std::size_t& length) const {
    return getRawValue(indexOf(path), data, length);
}
std::vector<XmlValueSpan> XmlResultSet::getRawValues(const std::string& path) const {
    return getRawValues(indexOf(path));
}
bool XmlResultSet::getExtent(const std::string& path, std::size_t k, const char*& data,
                             std::size_t& length) const {
    return getExtent(indexOf(path), k, data, length);
}
std::vector<XmlNamespaceMap> XmlResultSet::getNamespaces(const std::string& path) const {
    return getNamespaces(indexOf(path));
}
std::vector<XmlResultSet> XmlResultSet::getResultSets(const std::string& path) const {
    return getResultSets(indexOf(path));
}
XmlResultSet XmlResultSet::getResultSet(const std::string& path) const {
    return getResultSet(indexOf(path));
}

}  // namespace xarc::util::xml

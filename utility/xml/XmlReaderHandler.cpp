/*
 * Matches SAX events against a tree compiled from the query and stores what it finds as spans of
 * the input. startElement extends the current path and offers the attributes; endElement offers
 * the content and shortens the path again. Path, name numbers, sibling counts, open elements and
 * scopes live in the context, so a later pass can go on from them, while nodes and records belong
 * to this pass. Since values are stored at end tags, those of sub-queries arrive before the value
 * of the element around them, and the records are opened accordingly. The token's start must be
 * set before each parse step.
 */
#include "utility/xml/XmlReaderHandler.h"

#include "utility/xml/HardenedXmlReader.h"
#include "utility/xml/XmlLimits.h"
#include "utility/xml/XmlTranscoding.h"

#include <xercesc/sax/SAXParseException.hpp>
#include <xercesc/sax2/Attributes.hpp>
#include <xercesc/sax2/SAX2XMLReader.hpp>
#include <xercesc/util/XMLString.hpp>

#include <algorithm>

namespace xarc::util::xml {

namespace {

// The largest number, so that in forEachCandidate an exhausted list loses the comparison against
// one that still has a child.
constexpr std::uint32_t kNoChild = ~std::uint32_t{0};

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// One pass over both texts; known's terminator ends a longer text.
bool sameText(const std::u16string& known, const XMLCh* text) {
    const char16_t* k = known.c_str();
    std::size_t i = 0;
    for (; text[i] != 0; ++i) {
        if (k[i] != text[i]) {
            return false;
        }
    }
    // The text has ended: "ab" equals a known "ab", but not a known "abc", where i is 2 and the
    // size 3.
    return i == known.size();
}

}  // namespace

// The context must hold its reader already. Position and output position continue from the
// context, so a resumed pass measures from the same start of data.
XmlReaderHandler::XmlReaderHandler(const char* data, std::size_t length, const XmlQuery& root,
                                   XmlReaderContext& context, const std::string& stopPath,
                                   TransformationTable* table, std::string* output)
    : data_(data),
      length_(length),
      context_(context),
      reader_(context.reader->reader()),
      position_(context.position),
      stopPath_(stopPath),
      transformation_(data, length, table, output, context.outputPosition) {
    compile(root_, root, nullptr, 0);
    // The root never loses its record, which is where ensureRecord's climb ends at the latest.
    root_.record = &rootRecord_;
    // Matches are carried from level to level only from the document's start,
    // and only while every sub-query adds steps of its own and none is a
    // descendant step; otherwise every value is matched anew.
    incremental_ = !needsFullMatch_ && context_.currentPath.isEmpty();
    exactAt_.resize(1);
    // Level 0 stands for the document and holds the root, from which collectExact finds the nodes
    // of the first level.
    exactAt_[0].push_back(&root_);
}

void XmlReaderHandler::compile(XmlQueryNode& node, const XmlQuery& query, XmlQueryNode* parent,
                               std::size_t position) {
    // kUnlimited is -1 and becomes the largest 64-bit value, so the size check in offerValue needs
    // no special case.
    node.limit = static_cast<std::uint64_t>(query.getLimit());
    node.parent = parent;
    node.position = position;
    // The root's own path collects nothing: it is the document.
    if (parent != nullptr) {
        node.steps = XPath(query.getPath());
        needsFullMatch_ = needsFullMatch_ || node.steps.isEmpty();
        // Counts steps from the root: a parent two steps deep and a path of two steps give 4.
        node.depth = parent->depth + node.steps.size();
        // Inherited, because below a descendant step the depth no longer says where in the path a
        // node's own steps lie.
        node.hasDescendant = parent->hasDescendant;
    }
    node.nameIds.reserve(node.steps.size());
    for (std::size_t i = 0; i < node.steps.size(); ++i) {
        node.hasDescendant = node.hasDescendant || node.steps[i].kind == XPathStepKind::Descendant;
        // Numbers come from the table that also numbers the document's names, so equal numbers
        // mean equal names.
        node.nameIds.push_back(context_.names.idOf(node.steps[i].name));
    }
    if (node.hasDescendant) {
        node.xpath = absolutePath(node);
        needsFullMatch_ = true;
    }
    // A node without a limit can never be full, so the pass has to read on to the end. The root is
    // left out here, as in isComplete, because it takes no values.
    if (node.depth > 0 && node.limit == ~std::uint64_t{0}) {
        earlyStop_ = false;
    }
    const std::vector<XmlQuery>& subQueries = query.getSubQueries();
    // Sized once: the children's addresses must stay put.
    node.children.resize(subQueries.size());
    node.childKeys.resize(subQueries.size());
    for (std::size_t i = 0; i < subQueries.size(); ++i) {
        XmlQueryNode& child = node.children[i];
        compile(child, subQueries[i], &node, i);
        // Lets collectExact pass over a node whose children all end above the current depth.
        node.maxChildDepth = std::max(node.maxChildDepth, child.depth);
        // Such a child's last step lies at a fixed depth, so one number comparison can rule it
        // out. Behind a descendant step it may lie anywhere.
        if (!child.hasDescendant && !child.nameIds.empty()) {
            node.childKeys[i] = {child.nameIds.back(), static_cast<std::uint32_t>(child.depth)};
        }
    }
    indexChildren(node);
    if (!subQueries.empty()) {
        // Made once per node and shared by its nestings, instead of copying the paths for each of
        // them.
        auto paths = std::make_shared<XmlQueryPaths>();
        paths->reserve(subQueries.size());
        for (const XmlQuery& sub : subQueries) {
            paths->push_back(sub.getPath());
        }
        node.childPaths = std::move(paths);
    }
}

// Chains the one-step children by name, in sub-query order. With children named 5, 6, 5,
// firstChildNamed[5] is 0, nextChildNamed[0] is 2 and nextChildNamed[2] is kNoChild, while
// firstChildNamed[6] is 1.
void XmlReaderHandler::indexChildren(XmlQueryNode& node) {
    node.nextChildNamed.assign(node.children.size(), kNoChild);
    std::vector<std::uint32_t> lastChildNamed;
    for (std::uint32_t i = 0; i < node.children.size(); ++i) {
        const XmlQueryNode& child = node.children[i];
        // A longer path or a descendant step cannot be found by the name of the next step's
        // element alone in one lookup; these children are tried one by one.
        if (child.hasDescendant || child.steps.size() != 1) {
            node.otherChildren.push_back(i);
            continue;
        }
        const std::uint32_t id = child.nameIds.front();
        if (id >= node.firstChildNamed.size()) {
            node.firstChildNamed.resize(id + 1, kNoChild);
            lastChildNamed.resize(id + 1, kNoChild);
        }
        if (lastChildNamed[id] == kNoChild) {
            node.firstChildNamed[id] = i;
        } else {
            node.nextChildNamed[lastChildNamed[id]] = i;
        }
        // Remembers the chain's end, so the next child of this name is appended and the chain
        // stays in ascending order.
        lastChildNamed[id] = i;
    }
}

// Joins the steps from the root down. Parents are compiled before their children, so a parent's
// stored path is ready for use.
XPath XmlReaderHandler::absolutePath(const XmlQueryNode& node) {
    if (node.parent == nullptr) {
        return XPath();
    }
    return XPath::concat(node.parent->hasDescendant ? node.parent->xpath : absolutePath(*node.parent),
                         node.steps);
}

std::vector<XmlResultRecord> XmlReaderHandler::takeRecords() {
    if (!hasRecords()) {
        return {};
    }
    // The root has a single occurrence, with one record for each top sub-query. It is moved out,
    // so this can be called once.
    return std::move(rootRecord_.nesting->occurrences.front());
}

// Names are nearly always ASCII, which is already UTF-8: no transcoder call.
const std::string& XmlReaderHandler::toText(const XMLCh* text, std::string& buffer) const {
    // The result is the buffer itself and lasts until the buffer's next use; a null text gives an
    // empty one.
    buffer.clear();
    for (const XMLCh* p = text; p != nullptr && *p != 0; ++p) {
        if (*p >= 0x80) {
            // Replaces the ASCII part gathered so far: the whole text is transcoded from its
            // start.
            buffer = transcodeToString(text, context_.transcoder, TranscodeErrorMode::AsciiFallback);
            return buffer;
        }
        buffer += static_cast<char>(*p);
    }
    return buffer;
}

// The pointer alone proves nothing; the text is compared before it is trusted.
const XmlReaderHandler::KnownName& XmlReaderHandler::knownName(const XMLCh* name) {
    // Name buffers lie close together: a multiplicative hash spreads them.
    const std::uint64_t address = reinterpret_cast<std::uintptr_t>(name);
    // The shift drops low bits that aligned addresses share, and the top kKnownNameBits of the
    // product choose the slot.
    KnownName& known = knownNames_[((address >> 3) * 0x9E3779B97F4A7C15ull) >> (64 - kKnownNameBits)];
    // A slot is taken over by the next differing name, so a collision costs a new conversion but
    // gives no wrong name. The returned reference holds until then.
    if (!sameText(known.text, name)) {
        known.text.assign(reinterpret_cast<const char16_t*>(name), xercesc::XMLString::stringLen(name));
        toText(name, known.name);
        known.id = context_.names.idOf(known.name);
    }
    return known;
}

// Path and name numbers grow and shrink together, since matchNode reads both at the same index.
void XmlReaderHandler::pushStep(const KnownName& name, std::uint64_t index, XPathStepKind kind) {
    context_.currentPath.append(name.name, index, kind);
    context_.currentNameIds.push_back(name.id);
}

void XmlReaderHandler::popStep() {
    if (!context_.currentPath.isEmpty()) {
        context_.currentPath.removeLast();
        context_.currentNameIds.pop_back();
    }
}

std::uint64_t XmlReaderHandler::sourceOffset() const {
    const std::uint64_t offset = reader_.getSrcOffset();
    // Clamped, so that no span made from it reaches past the input.
    return offset < length_ ? offset : length_;
}

void XmlReaderHandler::setDocumentLocator(const xercesc::Locator* const locator) {
    // Kept with the reader: a resumed pass gets no locator of its own.
    context_.locator = locator;
}

void XmlReaderHandler::startElement(const XMLCh* const, const XMLCh* const localname, const XMLCh* const,
                                    const xercesc::Attributes& attributes) {
    // The path has one step per open element: with 256 open, the next one is refused before any
    // state has changed.
    if (context_.currentPath.size() >= kMaxElementDepth) {
        throw depthExceededError(context_.locator);
    }
    const KnownName& known = knownName(localname);
    // The element is counted in its parent's level, and push then opens a level for its own
    // children. The other way round it would be counted among those.
    pushStep(known, context_.siblingCounts.next(known.id), XPathStepKind::Element);
    context_.siblingCounts.push();
    if (incremental_) {
        const std::size_t depth = context_.currentPath.size();
        if (exactAt_.size() <= depth) {
            exactAt_.resize(depth + 1);
        }
        // Done before the attributes are handled, because they search the levels down to and
        // including this element.
        collectExact(exactAt_[depth]);
    }
    const std::uint64_t tagEnd = sourceOffset();
    XmlOpenElement& open =
        context_.openElements.emplace_back(XmlOpenElement{tagEnd, ~std::uint64_t{0}, position_});
    rawAttributes_.clear();
    if (attributes.getLength() > 0) {
        // The token may begin before the tag. The exact place is looked for when there are
        // attributes to cut out; otherwise the token's start is good enough.
        open.tagPosition = locateStartTag(position_, tagEnd);
        scanAttributes(open.tagPosition, tagEnd);
    }

    if (!stopPath_.isEmpty() && XPath::matchesFully(stopPath_, context_.currentPath)) {
        // The element stays open in the context, so a resumed pass starts inside it. Its
        // attributes are not offered.
        done_ = true;
        context_.namespaceScopes.emplace_back();
        return;
    }
    const bool complete = handleAttributes(attributes);
    // Pushed also when the pass is complete: the element's end tag may still
    // arrive in the same token and pops it.
    context_.namespaceScopes.emplace_back();
    if (complete) {
        return;
    }
    if (transformation_.isActive()) {
        transformation_.atStartTag(context_.currentPath, tagEnd);
    }
}

// The start tag is the last "<" before its end, since "<" cannot occur
// inside a tag. Falls back to the start of the token.
std::uint64_t XmlReaderHandler::locateStartTag(std::uint64_t tokenStart, std::uint64_t tagEnd) const {
    // i is one past the byte tested, so the loop also ends properly for a token that starts at 0.
    for (std::uint64_t i = tagEnd; i > tokenStart; --i) {
        if (data_[i - 1] == '<') {
            return i - 1;
        }
    }
    return tokenStart;
}

// Cuts name="value" pairs out of the raw start tag, so that values stay
// spans of the input.
void XmlReaderHandler::scanAttributes(std::uint64_t tagStart, std::uint64_t tagEnd) {
    const std::string_view tag(data_ + tagStart, tagEnd > tagStart ? tagEnd - tagStart : 0);
    // Skips "<" and then the element's name. In <a x="1"> the name ends at 2, x is at 3, the quote
    // at 5, the value runs from 6 to 7, and the search goes on at 8.
    std::size_t i = 1;
    while (i < tag.size() && !isXmlSpace(tag[i]) && tag[i] != '>' && tag[i] != '/') {
        ++i;
    }
    for (;;) {
        while (i < tag.size() && isXmlSpace(tag[i])) {
            ++i;
        }
        const std::size_t nameStart = i;
        while (i < tag.size() && !isXmlSpace(tag[i]) && tag[i] != '=' && tag[i] != '>' && tag[i] != '/') {
            ++i;
        }
        // No name is left at ">", at "/" or at the end of the tag.
        if (i == nameStart) {
            break;
        }
        const std::string_view attributeName = tag.substr(nameStart, i - nameStart);
        while (i < tag.size() && (isXmlSpace(tag[i]) || tag[i] == '=')) {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            break;
        }
        const char quote = tag[i];
        const std::size_t valueStart = i + 1;
        // Looks for the same quote that opened the value, so the other kind and a ">" inside it
        // are plain content.
        const std::size_t valueEnd = tag.find(quote, valueStart);
        if (valueEnd == std::string_view::npos) {
            break;
        }
        // The value stays as written, with its entity references undecoded.
        rawAttributes_.push_back({attributeName, {tag.data() + valueStart, valueEnd - valueStart}});
        i = valueEnd + 1;
    }
}

const XmlReaderHandler::RawAttribute* XmlReaderHandler::findRawAttribute(const std::string& qname,
                                                                         std::size_t hint) const {
    // The parser usually lists attributes in written order, so the one at the same index is tried
    // before the search.
    if (hint < rawAttributes_.size() && rawAttributes_[hint].name == qname) {
        return &rawAttributes_[hint];
    }
    for (const RawAttribute& raw : rawAttributes_) {
        if (raw.name == qname) {
            return &raw;
        }
    }
    return nullptr;
}

// Stores the attribute values; true when that completed the pass.
bool XmlReaderHandler::handleAttributes(const xercesc::Attributes& attributes) {
    // An attribute has no element around its value, so its extent is empty.
    const XmlValueSpan noExtent{data_, 0};
    const XMLSize_t count = attributes.getLength();
    for (XMLSize_t i = 0; i < count; ++i) {
        // Compared by qualified name, because the raw tag contains the prefix; the path below gets
        // the local name.
        const RawAttribute* raw = findRawAttribute(toText(attributes.getQName(i), qualifiedName_), i);
        // An attribute that the parser supplied from a DTD default is not in the tag and has no
        // span to store.
        if (raw == nullptr) {
            continue;
        }
        pushStep(knownName(attributes.getLocalName(i)), XPathStep::kNoIndex, XPathStepKind::Attribute);
        bool stored = false;
        if (incremental_) {
            // A list of its own: an attribute is the path's last step for a moment and never
            // becomes an open level.
            collectExact(attributeNodes_);
            stored = offerAll(attributeNodes_, raw->value, noExtent);
        } else {
            stored = addValue(root_, raw->value, noExtent);
        }
        // Must precede the return, or the attribute would remain in the path of a resumed pass.
        popStep();
        if (completes(stored)) {
            done_ = true;
            return true;
        }
    }
    return false;
}

void XmlReaderHandler::endElement(const XMLCh* const, const XMLCh* const, const XMLCh* const qname) {
    if (context_.openElements.empty()) {
        return;
    }
    XmlOpenElement& open = context_.openElements.back();
    const std::uint64_t end = sourceOffset();
    // The document-level scope stays.
    if (context_.namespaceScopes.size() > 1) {
        // Popped before the value is stored: the element's own declarations were reported before
        // its start and lie in the level around it, which is now the last one.
        context_.namespaceScopes.pop_back();
    }
    // position_ is the start of the end tag. For <a>xy</a> at 0, content starts at 3, the end tag
    // at 5, and the length is 2. In <a/> both tags are one token that starts before the content,
    // which gives 0.
    const std::uint64_t valueLength = position_ > open.contentStart ? position_ - open.contentStart : 0;
    // The extent starts at the token that holds the start tag; the accessor
    // finds the tag itself, so the pass never scans for it.
    const XmlValueSpan value{data_ + open.contentStart, valueLength};
    const XmlValueSpan extent{data_ + open.tagPosition, end - open.tagPosition};
    // The list was filled at the start tag and still holds, since elements inside this one wrote
    // to deeper levels.
    const bool stored = incremental_ ? offerAll(exactAt_[context_.currentPath.size()], value, extent)
                                     : addValue(root_, value, extent);
    if (completes(stored)) {
        done_ = true;
    }
    context_.openElements.pop_back();
    if (transformation_.isActive()) {
        transformation_.atEndTag(context_.currentPath, position_, end, toText(qname, qualifiedName_));
    }
    // Removed after matching and transformation, which both need the path that ends in this
    // element.
    popStep();
    context_.siblingCounts.pop();
}

// Scopes are shared with the values stored under them, so a change copies.
void XmlReaderHandler::startPrefixMapping(const XMLCh* const prefix, const XMLCh* const uri) {
    // SAX2 reports a mapping before the element that declares it, so it goes into the level around
    // that element.
    std::shared_ptr<const XmlNamespaceMap>& scope = context_.namespaceScopes.back();
    auto changed = scope ? std::make_shared<XmlNamespaceMap>(*scope) : std::make_shared<XmlNamespaceMap>();
    // A second buffer, as prefix and URI are both in use within one statement.
    std::string uriText;
    (*changed)[toText(prefix, attributeName_)] = toText(uri, uriText);
    scope = std::move(changed);
}

void XmlReaderHandler::endPrefixMapping(const XMLCh* const prefix) {
    std::shared_ptr<const XmlNamespaceMap>& scope = context_.namespaceScopes.back();
    if (!scope) {
        return;
    }
    auto changed = std::make_shared<XmlNamespaceMap>(*scope);
    changed->erase(toText(prefix, attributeName_));
    // Back to null when the last declaration goes, the form that stands for none.
    scope = changed->empty() ? nullptr : std::move(changed);
}

void XmlReaderHandler::fatalError(const xercesc::SAXParseException& e) {
    // Ends the parse; the read pass catches it and reports a document that is not well formed.
    throw e;
}

bool XmlReaderHandler::completes(bool stored) const {
    // The tree is walked last, and only after a value was stored, since nothing else can complete
    // the pass.
    return stored && earlyStop_ && isComplete(root_);
}

// A node without descendant steps is reached only through its parent, whose
// steps have matched already: its own steps are compared, by name number.
XPathMatch XmlReaderHandler::matchNode(const XmlQueryNode& node) const {
    const XPath& path = context_.currentPath;
    if (node.hasDescendant) {
        return XPath::match(node.xpath, path);
    }
    if (node.depth > path.size()) {
        return XPathMatch::NoMatch;
    }
    const std::vector<std::uint32_t>& pathIds = context_.currentNameIds;
    // The place in the path of the node's first own step: depth 4 with two steps gives 2, so path
    // steps 2 and 3 are compared.
    const std::size_t base = node.depth - node.steps.size();
    for (std::size_t i = node.steps.size(); i-- > 0;) {
        const XPathStep& want = node.steps[i];
        const XPathStep& have = path[base + i];
        // An index counts only where both sides have one: a step without it accepts each sibling,
        // while a step for the second sibling rejects the first.
        if (node.nameIds[i] != pathIds[base + i] || want.kind != have.kind ||
            (want.index != XPathStep::kNoIndex && have.index != XPathStep::kNoIndex &&
             want.index != have.index)) {
            return XPathMatch::NoMatch;
        }
    }
    // A longer path lies inside the node's element, so the node's children may still match it.
    return node.depth == path.size() ? XPathMatch::Exact : XPathMatch::Below;
}

// Calls visit(i) for every child i of node that may match the current path,
// in sub-query order: the children named like the step below node, merged
// with those that are compared one by one.
template <typename Visit>
void XmlReaderHandler::forEachCandidate(const XmlQueryNode& node, Visit visit) const {
    const std::vector<std::uint32_t>& pathIds = context_.currentNameIds;
    std::uint32_t named = kNoChild;
    // The path may end at the node itself, and a name first met in the document may have a number
    // beyond the table.
    if (node.depth < pathIds.size() && pathIds[node.depth] < node.firstChildNamed.size()) {
        named = node.firstChildNamed[pathIds[node.depth]];
    }
    std::size_t other = 0;
    for (;;) {
        const std::uint32_t next = other < node.otherChildren.size() ? node.otherChildren[other] : kNoChild;
        std::uint32_t i = 0;
        // Both lists ascend, so taking the smaller index merges them: named 0 and 3 with other 1
        // are visited as 0, 1, 3. With both exhausted the two are equal and the loop ends.
        if (named < next) {
            i = named;
            named = node.nextChildNamed[named];
        } else if (next != kNoChild) {
            i = next;
            ++other;
            // Cheap first test: the child's last step names the path's step
            // at the child's depth, the one that tells siblings apart.
            const XmlChildKey key = node.childKeys[i];
            // Depth 0 means that the child has no key and goes straight to the full comparison.
            if (key.depth != 0 && (key.depth > pathIds.size() || key.lastNameId != pathIds[key.depth - 1])) {
                continue;
            }
        } else {
            break;
        }
        visit(i);
    }
}

// Matches from the node downwards: where the path runs deeper than a child, that child's own
// children are tried, and where it ends at the child, the value is offered to it.
bool XmlReaderHandler::addValue(XmlQueryNode& node, const XmlValueSpan& value, const XmlValueSpan& extent) {
    bool stored = false;
    forEachCandidate(node, [&](std::uint32_t i) {
        XmlQueryNode& child = node.children[i];
        switch (matchNode(child)) {
            case XPathMatch::Below:
                // The call stands before the "or", so an earlier success does not skip it.
                stored = addValue(child, value, extent) || stored;
                break;
            case XPathMatch::Exact:
                stored = offerValue(child, value, extent) || stored;
                break;
            case XPathMatch::NoMatch:
                break;
        }
    });
    return stored;
}

// The nodes whose path is the current path, found below the nodes that
// match the open elements: each open level knows its own.
void XmlReaderHandler::collectExact(std::vector<XmlQueryNode*>& out) {
    out.clear();
    const std::size_t depth = context_.currentPath.size();
    // All levels above are searched, because a child may add several steps: a node at level 1 with
    // a two-step child is matched at depth 3. out may be the list of the current level, which this
    // loop does not read.
    for (std::size_t level = 0; level < depth; ++level) {
        for (XmlQueryNode* node : exactAt_[level]) {
            if (node->maxChildDepth < depth) {
                continue;
            }
            forEachCandidate(*node, [&](std::uint32_t i) {
                XmlQueryNode& child = node->children[i];
                if (child.depth == depth && matchNode(child) == XPathMatch::Exact) {
                    out.push_back(&child);
                }
            });
        }
    }
}

bool XmlReaderHandler::offerAll(const std::vector<XmlQueryNode*>& nodes, const XmlValueSpan& value,
                                const XmlValueSpan& extent) {
    bool stored = false;
    for (XmlQueryNode* node : nodes) {
        // Offered first, then combined: several nodes may ask for the same path, and each has to
        // get the value.
        stored = offerValue(*node, value, extent) || stored;
    }
    return stored;
}

// Stores the value unless node holds its limit already.
bool XmlReaderHandler::offerValue(XmlQueryNode& node, const XmlValueSpan& value, const XmlValueSpan& extent) {
    if (node.record == nullptr) {
        ensureRecord(node);
    }
    // A full node refuses the value, and false spares the caller the check for completion.
    if (node.record->values.size() >= node.limit) {
        return false;
    }
    storeValue(node, value, extent);
    return true;
}

void XmlReaderHandler::storeValue(XmlQueryNode& node, const XmlValueSpan& value, const XmlValueSpan& extent) {
    XmlResultRecord& record = *node.record;
    record.values.push_back({value, extent, context_.namespaceScopes.back()});
    if (!node.children.empty()) {
        // Keeps value n paired with occurrence n. Values of sub-queries have opened the occurrence
        // already; if there were none, 1 occurrence against 2 values shows that an empty one is
        // due.
        if (!record.nesting || record.nesting->occurrences.size() < record.values.size()) {
            openOccurrence(node);
        }
        // The next value of a sub-path belongs to the next occurrence.
        node.record = nullptr;
        // The records below belong to the occurrence just closed; kept, they would take in values
        // of the next element.
        resetRecords(node);
    }
}

void XmlReaderHandler::resetRecords(XmlQueryNode& node) {
    for (XmlQueryNode& child : node.children) {
        child.record = nullptr;
        if (!child.children.empty()) {
            resetRecords(child);
        }
    }
}

// A new occurrence of node's element: one empty record per sub-query.
std::vector<XmlResultRecord>& XmlReaderHandler::openOccurrence(XmlQueryNode& node) {
    XmlResultRecord& record = *node.record;
    if (!record.nesting) {
        record.nesting = std::make_shared<XmlResultNesting>();
        record.nesting->paths = node.childPaths;
    }
    // Record pointers held by the nodes survive this growth: moving an occurrence to new storage
    // leaves its records where they are.
    return record.nesting->occurrences.emplace_back(node.children.size());
}

// Gives a node the record that its next value goes to, opening the occurrences that are lacking
// above it. Not for the root, which has no parent.
void XmlReaderHandler::ensureRecord(XmlQueryNode& node) {
    // Mostly the parent's current occurrence is open already.
    XmlResultRecord* parentRecord = node.parent->record;
    if (parentRecord != nullptr && parentRecord->nesting && !parentRecord->nesting->occurrences.empty()) {
        node.record = &parentRecord->nesting->occurrences.back()[node.position];
        return;
    }
    std::vector<XmlQueryNode*>& chain = chain_;
    chain.clear();
    XmlQueryNode* ancestor = &node;
    // Gathers the nodes without a record up to the nearest ancestor that has one.
    while (ancestor->record == nullptr) {
        chain.push_back(ancestor);
        ancestor = ancestor->parent;
    }
    // From the top down, since a child's record lies inside its parent's. Right after a value of a
    // was stored, a sub-query b of it finds b and a in the chain: a gets its place in the root's
    // open occurrence back, and b gets one in a new occurrence of a.
    for (std::size_t k = chain.size(); k-- > 0;) {
        XmlQueryNode& child = *chain[k];
        XmlQueryNode& parent = *child.parent;
        // Only the ancestor may go on with an open occurrence; a parent that had lost its record
        // starts a new one.
        std::vector<XmlResultRecord>& occurrence =
            &parent == ancestor && parent.record->nesting && !parent.record->nesting->occurrences.empty()
                ? parent.record->nesting->occurrences.back()
                : openOccurrence(parent);
        child.record = &occurrence[child.position];
    }
}

bool XmlReaderHandler::isComplete(const XmlQueryNode& node) const {
    // A node without a current record counts as unfilled, and the root, at depth 0, is judged by
    // its children alone.
    if (node.depth > 0 && (node.record == nullptr || node.record->values.size() < node.limit)) {
        return false;
    }
    for (const XmlQueryNode& child : node.children) {
        if (!isComplete(child)) {
            return false;
        }
    }
    return true;
}

}  // namespace xarc::util::xml

// The read pass, the resumed pass and the transformation over any bytes:
// every outcome must be a result set, never a crash, a hang or a leak.
#include "utility/xml/XercesGuard.h"
#include "utility/xml/XmlReadPass.h"
#include "utility/xml/XmlReaderContext.h"
#include "utility/xml/XmlTransformation.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace xarc::util::xml;

XmlQuery queryTree(std::int64_t limit) {
    XmlQuery record("/r/e", limit);
    record.addSubQuery(XmlQuery("@id", limit));
    record.addSubQuery(XmlQuery("p", limit));
    record.addSubQuery(XmlQuery("q/@x", limit));
    XmlQuery nested("n", limit);
    nested.addSubQuery(XmlQuery("v", limit));
    record.addSubQuery(nested);
    XmlQuery root = XmlQuery::root();
    root.addSubQuery(record);
    root.addSubQuery(XmlQuery("//p", limit));
    root.addSubQuery(XmlQuery("/r/e[2]/p", limit));
    root.addSubQuery(XmlQuery("/r", limit));
    return root;
}

// The same records without a descendant step, and with one that never
// matches: the first carries matches from level to level, the second makes
// the pass match every value anew. Both must give the same sets.
XmlQuery plainTree(const char* neverMatched) {
    XmlQuery record("/r/e", -1);
    record.addSubQuery(XmlQuery("@id", -1));
    record.addSubQuery(XmlQuery("p", -1));
    record.addSubQuery(XmlQuery("q/@x", -1));
    XmlQuery nested("n", -1);
    nested.addSubQuery(XmlQuery("v", -1));
    record.addSubQuery(nested);
    XmlQuery root = XmlQuery::root();
    root.addSubQuery(record);
    root.addSubQuery(XmlQuery("/r/e[2]/p", -1));
    root.addSubQuery(XmlQuery("/r/@a", -1));
    root.addSubQuery(XmlQuery("/r", -1));
    if (neverMatched != nullptr) {
        root.addSubQuery(XmlQuery(neverMatched, -1));
    }
    return root;
}

void requireSame(const XmlResultSet& a, const XmlResultSet& b, std::size_t records) {
    if (a.getErrorCode() != b.getErrorCode()) {
        __builtin_trap();
    }
    for (std::size_t i = 0; i < records; ++i) {
        const std::vector<XmlValueSpan> va = a.getRawValues(i);
        const std::vector<XmlValueSpan> vb = b.getRawValues(i);
        if (va.size() != vb.size() || a.getNamespaces(i) != b.getNamespaces(i)) {
            __builtin_trap();
        }
        for (std::size_t k = 0; k < va.size(); ++k) {
            const char* da = nullptr;
            const char* db = nullptr;
            std::size_t la = 0;
            std::size_t lb = 0;
            if (va[k].data != vb[k].data || va[k].length != vb[k].length || !a.getExtent(i, k, da, la) ||
                !b.getExtent(i, k, db, lb) || da != db || la != lb) {
                __builtin_trap();
            }
        }
        const std::vector<XmlResultSet> sa = a.getResultSets(i);
        const std::vector<XmlResultSet> sb = b.getResultSets(i);
        if (sa.size() != sb.size()) {
            __builtin_trap();
        }
        for (std::size_t k = 0; k < sa.size(); ++k) {
            requireSame(sa[k], sb[k], 5);
        }
    }
}

// Touches every value, extent and nested set, as a reader of the result would.
void readAll(const XmlResultSet& set, int depth) {
    for (std::size_t i = 0; i < 5; ++i) {
        try {
            set.getValues(i);
        } catch (const ParseException&) {
        }
        const char* data = nullptr;
        std::size_t length = 0;
        for (std::size_t k = 0; set.getExtent(i, k, data, length); ++k) {
        }
        set.getNamespaces(i);
        if (depth < 3) {
            for (const XmlResultSet& nested : set.getResultSets(i)) {
                readAll(nested, depth + 1);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    static const XercesGuard xerces;
    const char* data = reinterpret_cast<const char*>(bytes);

    XmlResultSet all;
    readXmlValues(all, data, size, queryTree(-1), "", nullptr, "UTF-8");
    readAll(all, 0);

    XmlResultSet plain;
    readXmlValues(plain, data, size, plainTree(nullptr), "", nullptr, "");
    XmlResultSet matchedAnew;
    readXmlValues(matchedAnew, data, size, plainTree("//never"), "", nullptr, "");
    requireSame(plain, matchedAnew, 4);

    // Limited, then resumed where the first pass stopped.
    const std::unique_ptr<XmlReaderContext> context = XmlReaderContext::create();
    XmlResultSet first;
    readXmlValues(first, data, size, queryTree(1), "/r/stop", context.get(), "");
    readAll(first, 0);
    XmlResultSet rest;
    readXmlValues(rest, data, size, queryTree(-1), "", context.get(), "");
    readAll(rest, 0);

    TransformationTable table;
    table.addText("/r/e/p", "x&y");
    table.addText("/r/e", "");
    std::string output;
    XmlResultSet transformed;
    transformXmlValues(transformed, data, size, XmlQuery::root(), &table, &output, "", nullptr, "");
    return 0;
}

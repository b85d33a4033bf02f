/*
 * Builds the tree of requested paths by value: adding a sub-query copies it with everything below
 * it, and the returned index is its place among its siblings.
 */
#include "utility/xml/XmlQuery.h"

namespace xarc::util::xml {

XmlQuery::XmlQuery(const std::string& path, std::int64_t limit) : path_(path), limit_(limit) {}

XmlQuery::XmlQuery(const std::string& subPath) : XmlQuery(root()) {
    addSubQuery(XmlQuery(subPath, kUnlimited));
}

XmlQuery XmlQuery::root() {
    return XmlQuery("/", kUnlimited);
}

XmlQuery XmlQuery::rootOf(const XmlQuery& sub) {
    XmlQuery query = root();
    query.addSubQuery(sub);
    return query;
}

std::size_t XmlQuery::addSubQuery(const XmlQuery& q) {
    subQueries_.push_back(q);
    return subQueries_.size() - 1;
}

}  // namespace xarc::util::xml

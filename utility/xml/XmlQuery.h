#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace xarc::util::xml {

// One node of the tree of paths requested in a read pass. A sub-query's path
// is relative to its parent's; its position among the sub-queries is the index
// under which the result set answers it.
class XmlQuery {
public:
    static constexpr std::int64_t kUnlimited = -1;

    XmlQuery() = default;
    XmlQuery(const std::string& path, std::int64_t limit);
    // A root query with one unlimited sub-query.
    explicit XmlQuery(const std::string& subPath);

    // The root of a tree: path "/", unlimited, collects nothing itself.
    static XmlQuery root();
    // A root query whose only sub-query is a copy of sub.
    static XmlQuery rootOf(const XmlQuery& sub);

    // Stores a copy, so q must be complete before it is added.
    std::size_t addSubQuery(const XmlQuery& q);

    const std::string& getPath() const { return path_; }
    std::int64_t getLimit() const { return limit_; }
    const std::vector<XmlQuery>& getSubQueries() const { return subQueries_; }

private:
    std::vector<XmlQuery> subQueries_;
    std::string path_;
    std::int64_t limit_ = 0;
};

}  // namespace xarc::util::xml

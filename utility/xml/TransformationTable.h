#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace xarc::util::xml {

class ITransformationFunction {
public:
    virtual ~ITransformationFunction() = default;
    // Sets out to the replacement of an element's raw content; the pass writes
    // it as character data.
    virtual void transform(std::string& out, const std::string& oldText) = 0;
};

struct TransformationPosition {
    std::uint64_t start = 0;
    std::uint64_t length = 0;
};

// Which element contents a transformation pass replaces, and where in the
// output each replacement landed.
class TransformationTable {
public:
    struct Entry {
        std::string xpath;
        ITransformationFunction* function;
    };

    TransformationTable();
    ~TransformationTable();
    TransformationTable(const TransformationTable&) = delete;
    TransformationTable& operator=(const TransformationTable&) = delete;

    // Replaces with a fixed text; the table owns the function.
    std::size_t addText(const std::string& xpath, const std::string& text);
    // The function stays the caller's and must outlive the table's use.
    std::size_t add(const std::string& xpath, ITransformationFunction* function);

    void recordPosition(std::size_t index, TransformationPosition position);
    std::vector<TransformationPosition> getPositions(const std::string& xpath) const;
    std::vector<TransformationPosition> getPositions(std::size_t index) const;

    const std::vector<Entry>& getEntries() const { return entries_; }

private:
    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<ITransformationFunction>> ownedFunctions_;
    std::vector<std::vector<TransformationPosition>> positions_;
};

}  // namespace xarc::util::xml

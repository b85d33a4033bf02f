#pragma once

namespace sarvekrules_42_0 {

// Reads a Datenart's documents; generated code supplies it, the meta model
// only keeps it and deletes it.
class IXMLReader {
public:
    virtual ~IXMLReader() = default;
};

}  // namespace sarvekrules_42_0

#pragma once

namespace sarvekrules_42_0 {

// Writes a Datenart's documents; generated code supplies it, the meta model
// only keeps it and deletes it.
class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
};

}  // namespace sarvekrules_42_0

#pragma once

#include <string>
#include <typeinfo>

#include "framework/ProcessingContext.h"
#include "host/IControlData.h"
#include "host/IVorgang.h"

namespace xarc::zuv2 {

class VerarbeitungsErgebnis;
class ZUVDaten;

// A processing step over the whole request.
class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    virtual int execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                        VerarbeitungsErgebnis* ergebnis) = 0;
    // How many steps of the given type (typeid name) this step holds.
    virtual unsigned countStepsOfType(const std::string& typeName) = 0;
};

// A processing step over one data block.
class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;
    virtual int execute(plugin2::iface::IControlData* controlData, ZUVDaten* block,
                        ProcessingContext* context, VerarbeitungsErgebnis* ergebnis) = 0;
    virtual unsigned countStepsOfType(const std::string& typeName) = 0;
};

// The count of a plain step: 1 when its dynamic type has the given name.
inline unsigned countIfTypeName(const std::type_info& type, const std::string& typeName) {
    return typeName == type.name() ? 1u : 0u;
}

}  // namespace xarc::zuv2

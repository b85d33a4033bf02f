/*
 * A processing step that passes the request's control data and its stored key to a configurable
 * operation, and succeeds whatever that operation returns.
 */
#include "framework/AnreichernControlData.h"

#include "framework/ResultCode.h"

namespace xarc::zuv2 {

AnreichernControlData::AnreichernControlData(Operation operation, std::string&& key)
    : operation_(std::move(operation)), key_(std::move(key)) {}

int AnreichernControlData::execute(plugin2::iface::IVorgang* vorgang, ProcessingContext*,
                                   VerarbeitungsErgebnis*) {
    // Calling an empty std::function would throw, so a step without an operation does nothing.
    if (operation_) {
        operation_(vorgang->getControlData(), key_);
    }
    return ResultCode::NoError;
}

unsigned AnreichernControlData::countStepsOfType(const std::string& typeName) {
    return countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::zuv2

#include "framework/LoopNutzdaten.h"

#include <typeinfo>

#include "framework/RequestNutzdaten.h"
#include "framework/ResultCode.h"
#include "framework/ZUVNutzdatenListe.h"
#include "host/FactoryFunctions.h"

namespace xarc::zuv2 {

namespace {

std::unique_ptr<plugin2::iface::IProgressObject> createProgress(ProcessingContext* context) {
    auto factory = plugin2::iface::factoryAs<plugin2::iface::ProgressFactory>(
        plugin2::iface::getFactoryFuncById(plugin2::iface::ProgressFactoryId));
    if (factory == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<plugin2::iface::IProgressObject>(
        factory(context != nullptr ? context->getHostObjekt() : nullptr));
}

}  // namespace

LoopNutzdaten::LoopNutzdaten(std::unique_ptr<NutzdatenProcessingSteps>&& inner) : inner_(std::move(inner)) {
    if (inner_ == nullptr) {
        inner_ = std::make_unique<NutzdatenProcessingSteps>(std::string());
    }
}

int LoopNutzdaten::execute(plugin2::iface::IVorgang* vorgang, ProcessingContext* context,
                           VerarbeitungsErgebnis* ergebnis) {
    ZUVNutzdatenListe* liste = requireNutzdatenListe(vorgang);
    if (liste == nullptr) {
        return ResultCode::NutzdatenInconsistent;
    }
    plugin2::iface::IControlData* controlData = vorgang->getControlData();
    const std::size_t n = liste->size();
    // Held so that an exception from a step cannot leak the reporter.
    std::unique_ptr<plugin2::iface::IProgressObject> progress = createProgress(context);
    int code = ResultCode::NoError;
    for (std::size_t i = 0; i < n; ++i) {
        if (progress != nullptr) {
            progress->setProgress(plugin2::iface::IProgressObject::NutzdatenLoop, i, n);
        }
        code = combineResultCodes(code, inner_->execute(controlData, liste->at(i), context, ergebnis));
        if (!isContinuable(code)) {
            break;
        }
    }
    if (progress != nullptr) {
        progress->setProgress(plugin2::iface::IProgressObject::NutzdatenLoop, n, n);
    }
    return code;
}

unsigned LoopNutzdaten::countStepsOfType(const std::string& typeName) {
    return inner_->countStepsOfType(typeName) + countIfTypeName(typeid(*this), typeName);
}

}  // namespace xarc::zuv2

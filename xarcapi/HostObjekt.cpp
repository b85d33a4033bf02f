#include <atomic>

#include "xarcapi/StandInObjects.h"

namespace xarcapi {

namespace {
std::atomic<int> aliveCount{0};
std::atomic<int> destroyedCount{0};
}  // namespace

HostObjekt::HostObjekt() {
    ++aliveCount;
}

HostObjekt::~HostObjekt() {
    --aliveCount;
    ++destroyedCount;
}

int HostObjekt::alive() {
    return aliveCount;
}

int HostObjekt::destroyed() {
    return destroyedCount;
}

}  // namespace xarcapi

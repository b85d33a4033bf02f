/*
 * Counts the living guards under one mutex: the step from 0 to 1 initialises Xerces, the step back
 * to 0 terminates it.
 */
#include "utility/xml/XercesGuard.h"

#include <xercesc/util/PlatformUtils.hpp>

#include <mutex>

namespace xarc::util::xml {

namespace {

std::mutex& guardMutex() {
    static std::mutex mutex;
    return mutex;
}

int guardCount = 0;

}  // namespace

XercesGuard::XercesGuard() {
    std::lock_guard<std::mutex> lock(guardMutex());
    if (guardCount == 0) {
        xercesc::XMLPlatformUtils::Initialize();
    }
    // Counted after Initialize has returned: if that throws, the count stays as it was.
    ++guardCount;
}

XercesGuard::~XercesGuard() {
    std::lock_guard<std::mutex> lock(guardMutex());
    if (--guardCount == 0) {
        xercesc::XMLPlatformUtils::Terminate();
    }
}

}  // namespace xarc::util::xml

#pragma once

namespace xarc::util::xml {

// Keeps Xerces-C++ initialised while at least one guard lives. The first guard
// initialises the library, the last one terminates it, so nested owners (the
// stand-in host, a test main, a benchmark) can each hold one.
class XercesGuard {
public:
    XercesGuard();
    ~XercesGuard();

    XercesGuard(const XercesGuard&) = delete;
    XercesGuard& operator=(const XercesGuard&) = delete;
};

}  // namespace xarc::util::xml

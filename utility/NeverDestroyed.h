#pragma once

#include <new>
#include <utility>

namespace xarc::util {

// Holds a T in static storage that is never destroyed and never comes from the heap:
// safe to use while other statics are torn down, and nothing is left behind when the
// library that holds it is unloaded.
template <typename T>
class NeverDestroyed {
public:
    template <typename... Args>
    explicit NeverDestroyed(Args&&... args) {
        ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
    }
    NeverDestroyed(const NeverDestroyed&) = delete;
    NeverDestroyed& operator=(const NeverDestroyed&) = delete;

    T& get() { return *std::launder(reinterpret_cast<T*>(storage_)); }

private:
    alignas(T) unsigned char storage_[sizeof(T)];
};

}  // namespace xarc::util

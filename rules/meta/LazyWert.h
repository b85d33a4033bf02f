#pragma once

#include <mutex>

namespace sarvekrules_42_0 {

// A value computed on first request and kept; later changes of its inputs
// are not seen. A computation that throws leaves it unset, so the next
// request computes again. Concurrent first requests compute once.
template <typename T>
class LazyWert {
public:
    template <typename Berechnung>
    const T& get(Berechnung berechne) const {
        std::call_once(flag, [&] { wert = berechne(); });
        return wert;
    }

private:
    mutable std::once_flag flag;
    mutable T wert{};
};

}  // namespace sarvekrules_42_0

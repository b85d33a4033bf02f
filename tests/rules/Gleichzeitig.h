#pragma once

#include <atomic>
#include <thread>
#include <vector>

// The threads of the threaded tests. Every ctest case runs in a process of
// its own, so they are the first to use the singletons and caches; the tsan
// preset runs the tests whose names hold "Nebenlaeufig".
constexpr int THREADS = 8;

// Starts all threads at once and waits for them; each gets its number.
template <typename Arbeit>
void gleichzeitig(Arbeit arbeit) {
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            ++bereit;
            while (bereit.load() < THREADS) {
                std::this_thread::yield();
            }
            arbeit(t);
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

// Saved-state writes: one that changes the value (a committed, synced transaction) against one
// that writes the value already held (answered from memory, no disk).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/store/Store.h"

namespace {

// Times integer writes to a store in a fresh temporary folder, which TempFolder makes on
// construction and removes with its contents on destruction. Both benchmarks declare the folder
// before the store, so the store handle is released before the folder goes. The first writes a new
// value on each pass and keeps its own samples for percentiles; the second repeats one value and
// leaves the timing to the library.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tiptoe-bench-XXXXXX").string();
        // mkdtemp fills in the X's in place, so pattern then holds the real name; on failure path_
        // stays empty and the destructor removes nothing.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~TempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void BM_WriteThatChangesTheValue(benchmark::State& state) {
    TempFolder dir;
    auto store = engine::Store::open(dir.path() / "save.db");
    if (!store->persistent()) {
        state.SkipWithError("no writable temp folder");
        return;
    }
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        store->setInt("Cash", ++value);
        const auto end = std::chrono::steady_clock::now();
        // Sampling stops at the reserved capacity, so the vector does not reallocate during the
        // run.
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    }
}
BENCHMARK(BM_WriteThatChangesTheValue)->Unit(benchmark::kMicrosecond);

void BM_WriteOfTheValueAlreadyHeld(benchmark::State& state) {
    TempFolder dir;
    auto store = engine::Store::open(dir.path() / "save.db");
    store->setInt("Claimed", 0);
    for (auto _ : state) store->setInt("Claimed", 0);
    benchmark::DoNotOptimize(store->getInt("Claimed"));
}
BENCHMARK(BM_WriteOfTheValueAlreadyHeld)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();

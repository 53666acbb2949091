#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/save.h"
#include "engine/storage/save_file.h"

namespace {

// What a busy frame writes: a price taken, the goods that it bought, and a few counters.
constexpr int kKeysAFrame = 12;

// The commit at the end of a frame, to a real file in WAL mode.
void SaveCommit(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("zolvane-bench-{}", getpid());
    {
        SaveFile file((folder / "save.db").string());
        int frame = 0;
        for (auto _ : state) {
            ++frame;
            for (int key = 0; key < kKeysAFrame; ++key) Save::SetInt(fmt::format("Key{}", key), frame);
            Save::SetString("LastPurchase", "PlaneSkin_7");
            file.Commit();
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SaveCommit)->Unit(benchmark::kMicrosecond);

}  // namespace

// Load and save of game level files against the work they cannot avoid, each compared like with
// like in the same run:
// - in memory, without the file system: a TR4 level against inflating its chunks and deflating
//   them again at level 9, on one thread and with the chunks spread over the cores as the level
//   spreads them; a TR1 level against two plain copies of its bytes;
// - through files: the same loads and saves from and to disk (a save writes, flushes and
//   renames) against the same in-memory floor plus a plain write, flushed, and read of the same
//   bytes.

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_temp_folder.h"
#include "levelfile/concurrent.h"
#include "levelfile/level_file.h"
#include "plain_file.h"
#include "ratio_reporter.h"
#include "synthetic_level.h"

namespace rw {
namespace {

using bench::TempFolder;

struct bench_files {
    TempFolder folder{"level-bench"};
    std::string tr4, tr4_out, tr1, tr1_out, plain;
    std::vector<uint8_t> tr4_bytes, tr1_bytes;
};

const bench_files& files() {
    static const auto f = [] {
        auto b = std::make_unique<bench_files>();
        b->tr4 = (b->folder.path / "bench.tr4").string();
        b->tr4_out = (b->folder.path / "bench_out.tr4").string();
        b->tr1 = (b->folder.path / "bench.phd").string();
        b->tr1_out = (b->folder.path / "bench_out.phd").string();
        b->plain = (b->folder.path / "plain.bin").string();
        b->tr4_bytes = write_synthetic_level(kTR4, 32, 100, b->tr4);
        b->tr1_bytes = write_synthetic_level(kTR1, 32, 100, b->tr1);
        return b;
    }();
    return *f;
}

// Threads for the chunks, from the benchmark's argument (0: one per core), for one benchmark.
class ThreadsForChunks {
  public:
    explicit ThreadsForChunks(const benchmark::State& state) {
        set_max_threads(static_cast<unsigned>(state.range(0)));
    }
    ~ThreadsForChunks() { set_max_threads(0); }
    ThreadsForChunks(const ThreadsForChunks&) = delete;
    ThreadsForChunks& operator=(const ThreadsForChunks&) = delete;
};

// ---- the floors ----

// The four compressed chunks of the TR4 file: where each stream lies, and its unpacked length.
struct chunk_view {
    const uint8_t* data;
    size_t packed, unpacked;
};

std::array<chunk_view, 4> tr4_chunks(const std::vector<uint8_t>& bytes) {
    std::array<chunk_view, 4> chunks{};
    size_t at = 10;  // version word and tile counts
    for (auto& chunk : chunks) {
        uint32_t unpacked, packed;
        std::memcpy(&unpacked, bytes.data() + at, 4);
        std::memcpy(&packed, bytes.data() + at + 4, 4);
        chunk = {bytes.data() + at + 8, packed, unpacked};
        at += 8 + packed;
    }
    return chunks;
}

// What a TR4 load and save cannot avoid: every chunk inflated, then every chunk deflated at
// level 9, each phase spread over the threads run_concurrently is allowed, as the level does.
class Tr4ZlibWork {
  public:
    Tr4ZlibWork() : chunks_(tr4_chunks(files().tr4_bytes)) {
        for (size_t i = 0; i < chunks_.size(); ++i) {
            plain_[i].resize(chunks_[i].unpacked);
            packed_[i].resize(compressBound(static_cast<uLong>(chunks_[i].unpacked)));
            inflate_.emplace_back([this, i] { inflate_chunk(i); });
            deflate_.emplace_back([this, i] { deflate_chunk(i); });
        }
    }

    void run() {
        for (const auto* phase : {&inflate_, &deflate_}) {
            for (const auto& failure : run_concurrently(*phase))
                if (failure) std::rethrow_exception(failure);
        }
        benchmark::DoNotOptimize(packed_[3].data());
    }

  private:
    void inflate_chunk(size_t i) {
        uLongf n = static_cast<uLongf>(plain_[i].size());
        if (uncompress(plain_[i].data(), &n, chunks_[i].data,
                       static_cast<uLong>(chunks_[i].packed)) != Z_OK ||
            n != plain_[i].size()) {
            throw std::runtime_error("uncompress failed");
        }
    }
    void deflate_chunk(size_t i) {
        uLongf n = static_cast<uLongf>(packed_[i].size());
        if (compress2(packed_[i].data(), &n, plain_[i].data(), static_cast<uLong>(plain_[i].size()),
                      9) != Z_OK) {
            throw std::runtime_error("compress2 failed");
        }
    }

    std::array<chunk_view, 4> chunks_;
    std::array<std::vector<uint8_t>, 4> plain_, packed_;
    std::vector<std::function<void()>> inflate_, deflate_;
};

void BM_Tr4ZlibFloor(benchmark::State& state) {
    const ThreadsForChunks threads(state);
    Tr4ZlibWork work;
    for (auto _ : state) {
        try {
            work.run();
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

void BM_Tr4FileFloor(benchmark::State& state) {
    const ThreadsForChunks threads(state);
    Tr4ZlibWork work;
    std::vector<uint8_t> back;
    for (auto _ : state) {
        try {
            work.run();
            bench::write_and_read_plain(files().plain, files().tr4_bytes, back);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

void BM_Tr1MemcpyFloor(benchmark::State& state) {
    const auto& bytes = files().tr1_bytes;
    for (auto _ : state) {
        std::vector<uint8_t> held(bytes.begin(), bytes.end());
        std::vector<uint8_t> out(held.begin(), held.end());
        benchmark::DoNotOptimize(out.data());
    }
}

void BM_Tr1FileFloor(benchmark::State& state) {
    std::vector<uint8_t> back;
    for (auto _ : state) {
        try {
            bench::write_and_read_plain(files().plain, files().tr1_bytes, back);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
}

// ---- ours ----

void load_and_save_in_memory(benchmark::State& state, const std::vector<uint8_t>& bytes,
                             const char* name) {
    auto level = std::make_unique<Ttrlevel>();
    std::vector<uint8_t> out;
    for (auto _ : state) {
        if (load_level_from_bytes(*level, name, bytes.data(), bytes.size()) != kLoadOk)
            state.SkipWithError("load failed");
        if (save_level_to_bytes(*level, name, out) != kSaveOk) state.SkipWithError("save failed");
        benchmark::DoNotOptimize(out.data());
    }
}

void load_and_save_files(benchmark::State& state, const std::string& in, const std::string& out) {
    auto level = std::make_unique<Ttrlevel>();
    for (auto _ : state) {
        if (load_level(*level, in) != kLoadOk) state.SkipWithError("load failed");
        if (save_level(*level, out) != kSaveOk) state.SkipWithError("save failed");
    }
}

void BM_Tr4InMemory(benchmark::State& state) {
    const ThreadsForChunks threads(state);
    load_and_save_in_memory(state, files().tr4_bytes, "bench.tr4");
}

void BM_Tr4Files(benchmark::State& state) {
    const ThreadsForChunks threads(state);
    load_and_save_files(state, files().tr4, files().tr4_out);
}

void BM_Tr1InMemory(benchmark::State& state) {
    load_and_save_in_memory(state, files().tr1_bytes, "bench.phd");
}

void BM_Tr1Files(benchmark::State& state) {
    load_and_save_files(state, files().tr1, files().tr1_out);
}

// The TR4 ones take one iteration each: the median of five runs stands for them. Argument 1 is
// one thread, 0 one per core.
void tr4_runs(benchmark::internal::Benchmark* b) {
    b->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5);
    b->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Tr4ZlibFloor)->Apply(tr4_runs);
BENCHMARK(BM_Tr4InMemory)->Apply(tr4_runs);
BENCHMARK(BM_Tr4FileFloor)->Apply(tr4_runs);
BENCHMARK(BM_Tr4Files)->Apply(tr4_runs);

void tr1_runs(benchmark::internal::Benchmark* b) {
    b->Unit(benchmark::kMillisecond)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Tr1MemcpyFloor)->Apply(tr1_runs);
BENCHMARK(BM_Tr1InMemory)->Apply(tr1_runs);
BENCHMARK(BM_Tr1FileFloor)->Apply(tr1_runs);
BENCHMARK(BM_Tr1Files)->Apply(tr1_runs);

}  // namespace
}  // namespace rw

int main(int argc, char** argv) {
    return rw::bench::run_with_ratios(argc, argv, [](const rw::bench::RatioReporter& r) {
        std::printf("\nRatios measured in this run (real time; cpu counts the calling thread):\n");
        r.print_ratio("TR4 in memory, one thread / zlib, one thread", "BM_Tr4InMemory/1",
                      "BM_Tr4ZlibFloor/1");
        r.print_ratio("TR4 in memory, all cores / zlib, all cores", "BM_Tr4InMemory/0",
                      "BM_Tr4ZlibFloor/0");
        r.print_ratio("TR4 files, one thread / zlib + plain file", "BM_Tr4Files/1",
                      "BM_Tr4FileFloor/1");
        r.print_ratio("TR4 files, all cores / zlib + plain file", "BM_Tr4Files/0",
                      "BM_Tr4FileFloor/0");
        r.print_ratio("TR4 in memory, one thread / all cores", "BM_Tr4InMemory/1",
                      "BM_Tr4InMemory/0");
        r.print_ratio("TR1 in memory / two copies", "BM_Tr1InMemory", "BM_Tr1MemcpyFloor");
        r.print_ratio("TR1 files / plain file write+read", "BM_Tr1Files", "BM_Tr1FileFloor");
    });
}

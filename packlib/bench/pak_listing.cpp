// Listing a large archive against reading its directory's bytes and writing the listing.
//
// The archive holds 20,000 entries over a 1 GB body; the body is a hole in a sparse file, so
// only the header and the directory are ever written. Each benchmark is measured twice: with the
// archive's pages dropped from the page cache before every iteration, as when a pak is listed
// from the disk, and with them cached. The listing is written to the disk before it replaces the
// output, which costs more than reading the directory, so the yardstick does both: it reads the
// directory's bytes and writes a file as large as the listing to the disk. Cold, listing one type
// must take at most twice as long as that; the program reports the ratios and fails when that
// one is above 2. The other ratios, against the reading alone, are shown for information: warm,
// reading the directory is a 1.3 MB copy from memory, which costs less than creating, writing and
// renaming the output file alone.
#include "pack.h"
#include "pakbuilder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;
using namespace pak::builder;

namespace {

constexpr std::uint32_t entryCount = 20000;
constexpr std::uint64_t bodySize = 1ULL << 30;
constexpr std::uint32_t directoryOffset = 12 + bodySize;
constexpr std::uint32_t directoryLength = entryCount * 64;

class Archive {
public:
    Archive() {
        folder = fs::temp_directory_path() / ("pak-bench-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        pak = folder / "pak0.pak";
        output = folder / "out.txt";

        // Five types in turn, so that one type lists a fifth of the entries.
        const char* folders[] = {"maps/", "sound/ambience/", "models/", "gfx/env/", "sprites/"};
        const char* types[] = {".bsp", ".wav", ".mdl", ".tga", ".spr"};
        const std::uint32_t length = bodySize / entryCount;
        std::string directory;
        directory.reserve(directoryLength);
        for (std::uint32_t i = 0; i < entryCount; ++i)
            directory +=
                directoryEntry(folders[i % 5] + ("entry" + std::to_string(i)) + types[i % 5],
                               12 + i * length, length);
        {
            std::ofstream file(pak, std::ios::binary | std::ios::trunc);
            file << header(directoryOffset, directoryLength);
            file.seekp(directoryOffset); // the body stays a hole
            file << directory;
            if (!file) {
                std::fprintf(stderr, "cannot write %s\n", pak.string().c_str());
                std::exit(1);
            }
        }
        // Written to the disk, so that its pages can be dropped from the cache.
        const int descriptor = ::open(pak.c_str(), O_RDONLY);
        ::fsync(descriptor);
        ::close(descriptor);

        if (PackExtract(pak.c_str(), output.c_str(), "bsp") != PACK_OK) {
            std::fprintf(stderr, "cannot list %s\n", pak.string().c_str());
            std::exit(1);
        }
        std::ifstream listed(output, std::ios::binary);
        listing.assign(std::istreambuf_iterator<char>(listed), {});
        copy = folder / "copy.txt";
    }
    ~Archive() {
        std::error_code error;
        fs::remove_all(folder, error);
    }

    void dropFromCache() const {
        const int descriptor = ::open(pak.c_str(), O_RDONLY);
        ::posix_fadvise(descriptor, 0, 0, POSIX_FADV_DONTNEED);
        ::close(descriptor);
    }

    fs::path folder;
    fs::path pak;
    fs::path output;
    fs::path copy;
    std::string listing; // what listing "bsp" writes
};

Archive* bench = nullptr;

void startIteration(benchmark::State& state, bool cold) {
    if (!cold)
        return;
    state.PauseTiming();
    bench->dropFromCache();
    state.ResumeTiming();
}

// Reads the archive's directory into `bytes`, as the library does before it lists anything.
void readDirectory(benchmark::State& state, std::vector<char>& bytes) {
    std::ifstream file(bench->pak, std::ios::binary);
    file.seekg(directoryOffset);
    file.read(bytes.data(), directoryLength);
    if (file.gcount() != directoryLength)
        state.SkipWithError("short read");
    benchmark::DoNotOptimize(bytes.data());
}

void ReadDirectoryBytes(benchmark::State& state, bool cold) {
    std::vector<char> bytes(directoryLength);
    for (auto _ : state) {
        startIteration(state, cold);
        readDirectory(state, bytes);
    }
}

// Reads the directory as above, then writes a file as large as the listing to the disk and
// renames it over another, as the listing's output is written.
void ReadDirectoryAndWriteListing(benchmark::State& state, bool cold) {
    std::vector<char> bytes(directoryLength);
    const std::string temporary = (bench->folder / "copy.tmp").string();
    for (auto _ : state) {
        startIteration(state, cold);
        readDirectory(state, bytes);

        const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const auto size = static_cast<ssize_t>(bench->listing.size());
        if (descriptor < 0 || ::write(descriptor, bench->listing.data(), size) != size ||
            ::fsync(descriptor) != 0 || ::close(descriptor) != 0 ||
            ::rename(temporary.c_str(), bench->copy.c_str()) != 0)
            state.SkipWithError("cannot write the copy");
    }
}

void ListOneType(benchmark::State& state, bool cold) {
    const std::string pak = bench->pak.string();
    const std::string output = bench->output.string();
    for (auto _ : state) {
        startIteration(state, cold);
        if (PackExtract(pak.c_str(), output.c_str(), "bsp") != PACK_OK)
            state.SkipWithError("PackExtract failed");
    }
}

BENCHMARK_CAPTURE(ReadDirectoryBytes, cold, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadDirectoryAndWriteListing, cold, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListOneType, cold, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadDirectoryBytes, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadDirectoryAndWriteListing, warm, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ListOneType, warm, false)->Unit(benchmark::kMicrosecond);

// Shows the usual table and keeps each benchmark's time per iteration.
class Reporter final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    // Listing's time over the yardstick's, or 0 when either was not run.
    double ratio(const std::string& yardstick, const std::string& kind) const {
        const auto read = times.find(yardstick + "/" + kind);
        const auto list = times.find("ListOneType/" + kind);
        return read == times.end() || list == times.end() ? 0 : list->second / read->second;
    }
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    Archive built;
    bench = &built;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const double cold = reporter.ratio("ReadDirectoryAndWriteListing", "cold");
    for (const auto& [kind, shown] : {std::pair{"warm", "Warm"}, std::pair{"cold", "Cold"}}) {
        const double read = reporter.ratio("ReadDirectoryBytes", kind);
        if (read > 0)
            std::printf("%s cache: listing takes %.2f times as long as reading the directory.\n",
                        shown, read);
    }
    const double warm = reporter.ratio("ReadDirectoryAndWriteListing", "warm");
    if (warm > 0)
        std::printf("Warm cache: listing takes %.2f times as long as reading the directory and "
                    "writing the listing to the disk.\n",
                    warm);
    if (cold > 0)
        std::printf("Cold cache: listing takes %.2f times as long as reading the directory and "
                    "writing the listing to the disk (at most 2).\n",
                    cold);
    return cold <= 2.0 ? 0 : 1;
}

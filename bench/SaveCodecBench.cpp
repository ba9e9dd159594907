// Encode and decode of a rich game save (three areas, a dozen abilities, talents, items shared
// between a slot and the pockets, two scroll kinds). When mono is installed, the platform's own
// formatter is timed on the same graph and shown beside ours.

#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/io/File.h"
#include "engine/serial/nrbf/NrbfCodec.h"
#include "frame/save/SaveData.h"

namespace {

// Both the C++ benchmarks and the C# timing program read this one file, so the two sides work on
// the same graph. WW_SOURCE_DIR comes from the build.
const std::string REFERENCE = std::string(WW_SOURCE_DIR) + "/tests/nrbf-reference/data/RichSave.dat";

// Reads the file afresh on each call, so callers fetch the bytes before their timed loop starts.
std::vector<std::uint8_t> RichBytes() {
    return eng::File::ReadAllBytes(REFERENCE);
}

void BM_EncodeRichSave(benchmark::State& state) {
    // Decoded once, ahead of the loop, so that only Encode is timed.
    auto save = eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(RichBytes());
    for (auto _ : state) {
        auto bytes = eng::nrbf::NrbfCodec::Encode(save);
        // Without a visible use of the result the optimiser could drop the work being measured.
        benchmark::DoNotOptimize(bytes.data());
    }
}
BENCHMARK(BM_EncodeRichSave);

void BM_DecodeRichSave(benchmark::State& state) {
    std::vector<std::uint8_t> bytes = RichBytes();
    for (auto _ : state) {
        auto save = eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(bytes);
        benchmark::DoNotOptimize(save.get());
    }
}
BENCHMARK(BM_DecodeRichSave);

// Makes 2,000 untimed calls first to warm caches and the allocator, then divides the time of
// 20,000 calls by their number. An elapsed 50,000 us gives 2.5 us per call.
template <typename F>
double MicrosecondsPerCall(F&& call) {
    for (int i = 0; i < 2000; ++i) {
        call();
    }
    constexpr int ROUNDS = 20000;
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < ROUNDS; ++i) {
        call();
    }
    std::chrono::duration<double, std::micro> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / ROUNDS;
}

bool OnPath(const char* tool) {
    // The shell's `command -v` exits with 0 when it finds the tool; its output is thrown away.
    std::string command = std::string("command -v ") + tool + " >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}

// Runs the C# timing program; false when it cannot be built or run.
bool TimePlatformFormatter(double& encodeUs, double& decodeUs) {
    // The process id keeps two runs at the same time out of each other's folder.
    auto work = std::filesystem::temp_directory_path() / ("ww-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(work);
    std::string source = std::string(WW_SOURCE_DIR);
    // The library is compiled first because the program references it; `&&` stops before the
    // second compile if the first fails.
    std::string build = "mcs -nologo -target:library -out:'" + (work / "WallWatch.dll").string() + "' '" +
                        source + "/tests/nrbf-reference/Records.cs' && mcs -nologo -r:'" +
                        (work / "WallWatch.dll").string() + "' -out:'" +
                        (work / "SaveCodecBench.exe").string() + "' '" + source + "/bench/SaveCodecBench.cs'";
    bool ok = false;
    if (std::system(build.c_str()) == 0) {
        std::string run = "mono '" + (work / "SaveCodecBench.exe").string() + "' '" + REFERENCE + "'";
        if (FILE* pipe = ::popen(run.c_str(), "r")) {
            std::array<char, 256> line{};
            int found = 0;
            while (std::fgets(line.data(), line.size(), pipe) != nullptr) {
                // Each line is tried against both formats. A match adds 1 and a line with other
                // text adds 0, so one line of each kind brings `found` to 2.
                found += std::sscanf(line.data(), "encode_us %lf", &encodeUs);
                found += std::sscanf(line.data(), "decode_us %lf", &decodeUs);
            }
            // pclose stands first in the test so that the pipe is closed whatever was read; its
            // result is 0 when the program ended normally.
            ok = ::pclose(pipe) == 0 && found == 2;
        }
    }
    std::filesystem::remove_all(work);
    return ok;
}

void CompareWithPlatformFormatter() {
    if (!OnPath("mono") || !OnPath("mcs")) {
        std::printf("mono not installed: skipping the comparison with the platform's formatter\n");
        return;
    }
    std::vector<std::uint8_t> bytes = RichBytes();
    auto save = eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(bytes);
    double ourEncode =
        MicrosecondsPerCall([&] { benchmark::DoNotOptimize(eng::nrbf::NrbfCodec::Encode(save).data()); });
    double ourDecode = MicrosecondsPerCall([&] {
        benchmark::DoNotOptimize(eng::nrbf::NrbfCodec::Decode<SaveLoadSystem::SaveData>(bytes).get());
    });
    double monoEncode = 0;
    double monoDecode = 0;
    if (!TimePlatformFormatter(monoEncode, monoDecode)) {
        std::printf("the platform's formatter could not be timed\n");
        return;
    }
    std::printf("\nrich save (%zu bytes)      ours (us)   platform (us)   speed-up\n", bytes.size());
    // The ratio is platform time over ours: 30 us against 10 us prints 3.0x.
    std::printf("  encode                  %8.2f   %13.2f   %7.1fx\n", ourEncode, monoEncode,
                monoEncode / ourEncode);
    std::printf("  decode                  %8.2f   %13.2f   %7.1fx\n", ourDecode, monoDecode,
                monoDecode / ourDecode);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Not a registered benchmark, so it runs after the others whatever filter the command line
    // gives.
    CompareWithPlatformFormatter();
    return 0;
}

// Replays a fuzz target without libFuzzer: every file under the given paths, then a fixed
// series of pseudo-random inputs, so the target runs under CTest and the sanitizers.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

void runFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    std::size_t files = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path root(argv[i]);
        std::error_code ec;
        if (std::filesystem::is_directory(root, ec)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(root, ec)) {
                if (entry.is_regular_file()) {
                    runFile(entry.path());
                    ++files;
                }
            }
        } else if (std::filesystem::is_regular_file(root, ec)) {
            runFile(root);
            ++files;
        }
    }

    // Random inputs of every small length, and a few long ones, from a fixed seed.
    std::mt19937 rng(20261214);
    std::vector<std::uint8_t> buffer;
    std::size_t inputs = 0;
    for (std::size_t round = 0; round < 4000; ++round) {
        const std::size_t length = round < 3000 ? round % 700 : rng() % 9000;
        buffer.resize(length);
        for (auto& b : buffer)
            b = static_cast<std::uint8_t>(rng());
        LLVMFuzzerTestOneInput(buffer.data(), buffer.size());
        ++inputs;
    }
    std::printf("replayed %zu files and %zu random inputs\n", files, inputs);
    return 0;
}

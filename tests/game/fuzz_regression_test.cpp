// Inputs that once crashed or hung the game, found by the fuzz targets, kept
// in tests/regressions/<target>/ and replayed through the same entry points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "fuzz_entries.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryKeptInputRunsThrough) {
    const std::map<std::string, std::function<void(std::string_view)>> targets = {
        {"gameset", fuzz::GameSetFile}, {"save", fuzz::SaveFile}, {"banner", fuzz::BannerFile},
        {"wav", fuzz::WavFile},         {"sheet", fuzz::SymbolSheet}};
    const fs::path root = REELWIT_REGRESSIONS_DIR;
    int replayed = 0;
    for (const auto& [name, run] : targets) {
        const fs::path dir = root / name;
        if (!fs::is_directory(dir)) continue;
        for (const auto& entry : fs::directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
            SCOPED_TRACE(name + "/" + entry.path().filename().string());
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), {}};
            run(bytes);
            ++replayed;
        }
        fuzz::CloseGames();
    }
    ::testing::Test::RecordProperty("replayed", replayed);
}

}  // namespace
}  // namespace reelwit::testing

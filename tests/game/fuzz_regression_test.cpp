// SPDX-License-Identifier: GPL-3.0-or-later
// Every input the fuzz targets start from (fuzz/corpus/<target>/) and every
// input that once crashed or hung the game (tests/regressions/<target>/) is
// replayed through the same entry points.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "fuzz_entries.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

// Replays saved fuzz inputs through the fuzz entry points. Each target name maps to one entry
// function. For each target, every regular, non-hidden file in fuzz/corpus/<name> and in the
// regressions folder for that name is read whole and passed to it. CloseGames runs after each
// target's inputs. Every target must have at least one input, and the total replayed is recorded
// as a test property.
TEST(FuzzRegressions, EveryKeptInputRunsThrough) {
    const std::map<std::string, std::function<void(std::string_view)>> targets = {
        {"gameset", fuzz::GameSetFile}, {"save", fuzz::SaveFile}, {"banner", fuzz::BannerFile},
        {"wav", fuzz::WavFile},         {"sheet", fuzz::SymbolSheet}};
    const fs::path regressions = REELWIT_REGRESSIONS_DIR;
    // Going two levels up from the regressions folder reaches the folder that holds fuzz/corpus.
    const fs::path corpus = regressions.parent_path().parent_path() / "fuzz" / "corpus";
    int replayed = 0;
    for (const auto& [name, run] : targets) {
        int inputs = 0;
        for (const fs::path& dir : {corpus / name, regressions / name}) {
            // ASSERT leaves the whole test, so a missing folder also skips the targets after it.
            ASSERT_TRUE(fs::is_directory(dir)) << dir;
            for (const auto& entry : fs::directory_iterator(dir)) {
                // Names starting with a dot are skipped; a regular file always has a non-empty
                // name, so front() is defined.
                if (!entry.is_regular_file() || entry.path().filename().string().front() == '.') continue;
                SCOPED_TRACE(dir.parent_path().filename().string() + "/" + name + "/" +
                             entry.path().filename().string());
                std::ifstream in(entry.path(), std::ios::binary);
                const std::string bytes{std::istreambuf_iterator<char>(in), {}};
                run(bytes);
                ++inputs;
            }
        }
        fuzz::CloseGames();
        EXPECT_GT(inputs, 0) << "nothing to replay for " << name;
        replayed += inputs;
    }
    ::testing::Test::RecordProperty("replayed", replayed);
}

}  // namespace
}  // namespace reelwit::testing

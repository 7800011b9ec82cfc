// Where the game writes, and the data folder made only by the first write.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "platform/core/data_folder.h"

namespace reelwit {
namespace {
namespace fs = std::filesystem;

TEST(ChooseDataFolder, ThePlayersOwnFolderWhenTheProgramFolderIsShared) {
    const struct {
        const char* name;
        bool writable;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"a writable program folder keeps everything", true, "/x/data", "/home/p", "/opt/rw"},
        {"the XDG data home", false, "/x/data", "/home/p", "/x/data/reelwit"},
        {"an unset XDG data home", false, "", "/home/p", "/home/p/.local/share/reelwit"},
        {"a relative XDG data home is ignored", false, "rel/data", "/home/p", "/home/p/.local/share/reelwit"},
        {"no home at all", false, "", "", "/opt/rw"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseDataFolder("/opt/rw", c.writable, c.xdg, c.home), fs::path(c.expected)) << c.name;
}

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("reelwit_data_" + std::to_string(std::random_device{}()));
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    fs::path root;
};

TEST_F(DataFolderTest, ReadingNeverMakesTheFolderTheFirstWriteDoes) {
    const DataFolder data(root / "share" / "reelwit");
    EXPECT_FALSE(data.Find("HISTORY.SAV"));
    EXPECT_TRUE(data.ListBySuffix(".RWQ").empty());
    EXPECT_FALSE(fs::exists(root / "share"));

    const auto path = data.PathForWriting("HISTORY.SAV");
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, root / "share" / "reelwit" / "HISTORY.SAV");
    EXPECT_TRUE(fs::is_directory(root / "share" / "reelwit"));
    EXPECT_FALSE(fs::exists(*path));  // the caller writes the file

    std::ofstream(root / "share" / "reelwit" / "history.sav") << "x";
    EXPECT_EQ(data.PathForWriting("HISTORY.SAV"), root / "share" / "reelwit" / "history.sav");
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeSaysWhy) {
    std::ofstream(root / "share") << "a file where a folder should be";
    const DataFolder data(root / "share" / "reelwit");
    std::string why;
    EXPECT_FALSE(data.PathForWriting("HISTORY.SAV", &why));
    EXPECT_NE(why.find((root / "share" / "reelwit").string()), std::string::npos) << why;
}

}  // namespace
}  // namespace reelwit

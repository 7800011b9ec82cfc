// SPDX-License-Identifier: GPL-3.0-or-later
// The game starts only with room to open the files it needs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include "platform/core/open_files.h"

namespace reelwit {
namespace {

// Each case is a room of {limit, inUse}, and the expected outcomes show that the game starts only
// when limit - inUse is at least 64. For example, {67, 3} and {1024, 960} leave exactly 64 and
// start, while {1024, 961} and {64, 1} leave 63 and do not. {5, 9} has more files open than the
// limit and must also refuse rather than wrap.
TEST(OpenFiles, TooLittleRoomIsNamedWithTheLimitAndWhatIsOpen) {
    const struct {
        OpenFileRoom room;
        bool starts;
    } cases[] = {
        {{12, 10}, false}, {{12, 3}, false},   {{64, 1}, false},       {{67, 3}, true},
        {{1024, 3}, true}, {{1024, 961}, false}, {{1024, 960}, true}, {{5, 9}, false},
    };
    for (const auto& c : cases) {
        const auto shortage = OpenFileShortage(c.room);
        // The message is returned only on a shortage, so an empty optional means the game may
        // start.
        EXPECT_EQ(!shortage, c.starts) << c.room.limit << " " << c.room.inUse;
    }
    // The text names the room left as limit minus inUse: 12 - 10 = 2.
    EXPECT_EQ(*OpenFileShortage({12, 10}),
              "Reelwit cannot start: it may open only 2 more files (the limit is 12 open files, 10 of them open "
              "already), and it needs 64 for its window, sound and files. Raise the limit (for example with "
              "ulimit -n 1024) and start it again.\n");
}

TEST(OpenFiles, ThisProcessHasRoomAndCountsWhatItOpens) {
    const OpenFileRoom before = MeasureOpenFileRoom();
    EXPECT_FALSE(OpenFileShortage(before));
    // Opening one more descriptor checks that the measurement reflects the process's real open
    // files and is not a fixed figure.
    const int extra = ::open("/dev/null", O_RDONLY);
    ASSERT_GE(extra, 0);
    EXPECT_EQ(MeasureOpenFileRoom().inUse, before.inUse + 1);
    ::close(extra);
}

}  // namespace
}  // namespace reelwit

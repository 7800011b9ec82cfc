// SPDX-License-Identifier: GPL-3.0-or-later
// The game-set file: header fields, record offsets and the checks that keep
// an unplayable game-set out of the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "gameset/core/rwq_file.h"

namespace reelwit {
namespace {

namespace fs = std::filesystem;

// The six category counts are three-character texts at bytes 220 + 3c. Category 0 fills bytes 220
// to 222, and category 5 fills bytes 235 to 237. Writing them as raw text lets a test feed counts
// that MakeHeader would never produce.
GameSetHeader HeaderWithCounts(const std::array<std::string, 6>& counts) {
    GameSetHeader h = MakeHeader("Test", {"A", "B", "C", "D", "E", "F"}, {1, 1, 1, 1, 1, 1});
    for (int c = 0; c < 6; ++c) h.bytes.replace(220 + 3 * c, 3, counts[c]);
    return h;
}

// Records follow a 288-byte header and take 193 bytes each, so RecordOffset(n) = 288 + 193n. For
// example, 288 + 193 * 340 = 65908.
TEST(RwqFile, RecordOffsetsFollowTheHeader) {
    EXPECT_EQ(RecordOffset(0), 288u);
    EXPECT_EQ(RecordOffset(1), 481u);
    EXPECT_EQ(RecordOffset(10), 2218u);
    EXPECT_EQ(RecordOffset(340), 65908u);
}

// Each category starts where the previous ones end: 0, 0+10, 10+12, 22+8, 30+15 and 45+5, for a
// total of 70. Category 3 starts at record 30 (offset 6078) and ends at record 44 (offset 8780).
// RecordOffset(70) = 13798 is the byte just past the last record.
TEST(RwqFile, CategoryRangesRunOnFromOneAnother) {
    const CategoryRanges r = ComputeCategoryRanges(HeaderWithCounts({"10 ", "12 ", "8  ", "15 ", "5  ", "20 "}));
    EXPECT_EQ(r.start, (std::array<int, 6>{0, 10, 22, 30, 45, 50}));
    EXPECT_EQ(r.total, 70);
    EXPECT_EQ(RecordOffset(r.start[3]), 6078u);
    EXPECT_EQ(RecordOffset(r.start[3] + r.count[3] - 1), 8780u);
    EXPECT_EQ(RecordOffset(r.total), 13798u);
}

// Spaces anywhere in a count are skipped, so "1 2" reads 12. Reading stops at the first other
// character, so "7x " reads 7. An all-blank field reads 0.
TEST(RwqFile, CountTextsReadByTheNumberRule) {
    const CategoryRanges r = ComputeCategoryRanges(HeaderWithCounts({"12 ", " 12", "1 2", "7x ", "   ", "3  "}));
    EXPECT_EQ(r.count, (std::array<int, 6>{12, 12, 12, 7, 0, 3}));
    EXPECT_EQ(r.start[5], r.start[4]);  // an empty category takes no records
}

// The 40-character title comes back whole, and category names keep their padding to 30 characters.
// An index outside 0..5 gives an empty name rather than reading other bytes. Answers are numbered
// from 1, and a record is 193 bytes.
TEST(RwqFile, FieldsKeepTheirPaddingAndAFullTitle) {
    const std::string title(40, 'T');
    const GameSetHeader h = MakeHeader(title, {"Sports", "B", "C", "D", "E", "F"}, {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(h.bytes.size(), 288u);
    EXPECT_EQ(h.Title(), title);
    EXPECT_EQ(h.CategoryName(0), "Sports" + std::string(24, ' '));
    EXPECT_EQ(h.CategoryName(6), "");
    EXPECT_EQ(h.CategoryName(-1), "");
    const QuestionRecord q = MakeQuestion({"Why?", {"Right", "W1", "W2", "W3"}});
    EXPECT_EQ(q.bytes.size(), 193u);
    EXPECT_EQ(q.Answer(1).substr(0, 5), "Right");
    EXPECT_FALSE(q.IsTrueFalse());
    EXPECT_TRUE(MakeTrueFalseQuestion("Is it?", true).IsTrueFalse());
}

// Only the last seven characters of the name before the extension are kept, so MYHISTORY becomes
// HISTORY. Names of seven characters or fewer come back whole.
TEST(RwqFile, GameSetNameIsTheLastSevenCharactersOfTheBaseName) {
    EXPECT_EQ(GameSetNameFromPath("/x/HISTORY.RWQ"), "HISTORY");
    EXPECT_EQ(GameSetNameFromPath("/x/MYHISTORY.RWQ"), "HISTORY");
    EXPECT_EQ(GameSetNameFromPath("/long/folder/QUIZ.RWQ"), "QUIZ");
}

// Counts of 2+1+1+1+1+1 need 7 records, so the file must be at least RecordOffset(7) = 1639 bytes
// long. One byte less is a problem. A missing header, or any count of zero or below, is also a
// problem however long the file is.
TEST(RwqFile, ProblemsThatLeaveAGameSetOut) {
    const GameSetHeader ok = HeaderWithCounts({"2  ", "1  ", "1  ", "1  ", "1  ", "1  "});
    EXPECT_FALSE(GameSetFileProblem(ok, RecordOffset(7)));
    EXPECT_TRUE(GameSetFileProblem(ok, RecordOffset(7) - 1));
    EXPECT_TRUE(GameSetFileProblem(std::nullopt, 100));
    EXPECT_TRUE(GameSetFileProblem(HeaderWithCounts({"1  ", "0  ", "1  ", "1  ", "1  ", "1  "}), 100000));
    EXPECT_TRUE(GameSetFileProblem(HeaderWithCounts({"1  ", "-3 ", "1  ", "1  ", "1  ", "1  "}), 100000));
}

// The file holds the header, one whole record and three stray bytes. Record 0 reads, but record 1
// would run past the end and yields nothing. A missing path or a folder yields nothing, and
// reading must not create the missing file.
TEST(RwqFile, ReadingACutFileGivesNothingAndCreatesNothing) {
    const fs::path dir = fs::temp_directory_path() / "reelwit_rwq_test";
    fs::create_directories(dir);
    const fs::path file = dir / "SHORT.RWQ";
    {
        std::ofstream out(file, std::ios::binary);
        const GameSetHeader h = HeaderWithCounts({"1  ", "1  ", "1  ", "1  ", "1  ", "1  "});
        out << h.bytes << MakeQuestion({"Q0", {"a", "b", "c", "d"}}).bytes << "cut";
    }
    EXPECT_TRUE(ReadGameSetHeader(file));
    EXPECT_TRUE(ReadQuestionRecord(file, 0));
    EXPECT_EQ(ReadQuestionRecord(file, 0)->QuestionText().substr(0, 2), "Q0");
    EXPECT_FALSE(ReadQuestionRecord(file, 1));
    EXPECT_FALSE(ReadGameSetHeader(dir / "MISSING.RWQ"));
    EXPECT_FALSE(fs::exists(dir / "MISSING.RWQ"));
    EXPECT_FALSE(ReadGameSetHeader(dir));  // a folder in the file's place
    fs::remove_all(dir);
}

}  // namespace
}  // namespace reelwit

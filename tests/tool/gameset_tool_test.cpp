// SPDX-License-Identifier: GPL-3.0-or-later
// The game-set tool as an author runs it: each command in a fresh folder,
// its exit status, its messages and the files it leaves behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// status stays -1 when the shell did not exit normally, as on a signal.
struct Result {
    int status = -1;
    std::string out, err;
};

// A missing file reads as an empty string.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Wraps an argument in single quotes for the shell, closing and reopening them around each quote
// it holds: it's becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char ch : arg) out += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return out + "'";
}

class GameSetTool : public ::testing::Test {
protected:
    void SetUp() override {
        // Named after the test and the process id; anything left from an earlier run of the same
        // test is removed first.
        dir_ = fs::temp_directory_path() /
               ("reelwit-tool-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the tool in the test's folder; `redirect` is added to the shell command.
    Result Run(const std::vector<std::string>& args, const std::string& redirect = "") {
        std::string command = "cd " + Quote(dir_.string()) + " && " + Quote(REELWIT_GAMESET_TOOL);
        for (const std::string& a : args) command += " " + Quote(a);
        // A caller's redirect replaces the default ">out.txt", so out.txt is then never written
        // and out reads empty; stderr always goes to err.txt.
        command += (redirect.empty() ? " >out.txt" : " " + redirect) + " 2>err.txt";
        Result r;
        const int raw = std::system(command.c_str());
        // WIFEXITED and WEXITSTATUS unpack the wait status that std::system returns on POSIX.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Read(dir_ / "out.txt");
        r.err = Read(dir_ / "err.txt");
        // The capture files are deleted so later Files() listings see only what the tool wrote.
        fs::remove(dir_ / "out.txt");
        fs::remove(dir_ / "err.txt");
        return r;
    }

    // The files of the folder, apart from the ones named.
    std::vector<std::string> Files(const fs::path& sub = {}) const {
        std::vector<std::string> names;
        // Names stay relative to the test folder even when sub is given, so listing "out" yields
        // "out/QUIZ.RWQ"; the iterator throws if sub does not exist, which is why callers check
        // first. Sorting makes lists comparable with ==.
        for (const auto& entry : fs::recursive_directory_iterator(dir_ / sub))
            if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), dir_).generic_string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// Six categories of one question each.
std::string Source(const std::string& head = "symbols: classic\n") {
    std::string text = "title: Tool Test\n" + head;
    for (char c = 'A'; c <= 'F'; ++c)
        text += std::string("category: ") + c + "\nq: Question " + c + "?\na: Right\nw: Wrong 1\nw: Wrong 2\nw: Wrong 3\n";
    return text;
}

TEST_F(GameSetTool, PackAcceptsOnlyNamesTheGameCanFind) {
    struct Case {
        const char* file;
        int status;
        std::vector<std::string> written;
        const char* message;  // "" for a quiet run
    };
    // A stem longer than seven characters is refused; a seven-character stem such as MYQUIZZ
    // passes, its small sheet taking an eighth character, and a lower-case stem comes out
    // upper-case.
    const Case cases[] = {
        {"TOOLONGNAME.txt", 1, {},
         "TOOLONGNAME.txt: error: the game-set name \"TOOLONGNAME\" has 11 characters; the game names a game-set's "
         "pictures, sounds and saved games after at most seven (it would look for ONGNAME.BMP)"},
        {"quiz.txt", 0, {"out/QUIZ.BMP", "out/QUIZ.RWQ", "out/QUIZB.BMP"}, ""},
        {"MYQUIZZ.txt", 0, {"out/MYQUIZZ.BMP", "out/MYQUIZZ.RWQ", "out/MYQUIZZB.BMP"}, ""},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty output folder so files of the previous case are not
        // counted.
        fs::remove_all(dir_ / "out");
        Write(dir_ / c.file, Source());
        const Result r = Run({"pack", c.file, "-o", "out"});
        EXPECT_EQ(r.status, c.status) << c.file << "\n" << r.err;
        // Files throws on a missing folder, so an absent "out" counts as nothing written.
        EXPECT_EQ(fs::exists(dir_ / "out") ? Files("out") : std::vector<std::string>{}, c.written) << c.file;
        if (*c.message) EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        else EXPECT_EQ(r.err, "") << c.file;
        fs::remove(dir_ / c.file);
    }
}

// An unpacked source packs again wherever it was written to.
TEST_F(GameSetTool, UnpackedSourcesNamePicturesThatPackingFinds) {
    Write(dir_ / "src/quiz.txt", Source());
    ASSERT_EQ(Run({"pack", "src/quiz.txt", "-o", "game"}).status, 0);
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* redirect;
        const char* source;      // where the source ends up
        const char* sheetLine;   // the sheet: line it holds
    };
    // When the source goes to standard output, the expected sheet line names the picture by this
    // absolute path and the tool must warn about full paths; with -o the expected names are bare
    // file names.
    const std::string full = fs::weakly_canonical(dir_ / "game/QUIZ.BMP").generic_string();
    const Case cases[] = {
        {"standard output into another folder", {"unpack", "game/QUIZ.RWQ"}, "> elsewhere/quiz.txt",
         "elsewhere/quiz.txt", nullptr},
        {"-o into another folder", {"unpack", "game/QUIZ.RWQ", "-o", "copy/quiz.txt"}, "", "copy/quiz.txt",
         "sheet: QUIZ.BMP\nsmall: QUIZB.BMP\n"},
        {"-o beside the game-set", {"unpack", "game/QUIZ.RWQ", "-o", "game/quiz.txt"}, "", "game/quiz.txt",
         "sheet: QUIZ.BMP\nsmall: QUIZB.BMP\n"},
    };
    fs::create_directories(dir_ / "elsewhere");
    for (const Case& c : cases) {
        const Result r = Run(c.args, c.redirect);
        ASSERT_EQ(r.status, 0) << c.name << "\n" << r.err;
        const std::string text = Read(dir_ / c.source);
        const std::string expected = c.sheetLine ? c.sheetLine : "sheet: " + full + "\n";
        EXPECT_NE(text.find(expected), std::string::npos) << c.name << "\n" << text;
        if (!c.sheetLine) {
            EXPECT_NE(r.err.find("by their full paths"), std::string::npos) << r.err;
        }
        const Result again = Run({"pack", c.source, "-o", "repacked"});
        EXPECT_EQ(again.status, 0) << c.name << "\n" << again.err;
        // The repacked set must match the first pack byte for byte, whatever folder the source
        // came from.
        EXPECT_EQ(Read(dir_ / "repacked/QUIZ.RWQ"), Read(dir_ / "game/QUIZ.RWQ")) << c.name;
        fs::remove_all(dir_ / "repacked");
    }
}

TEST_F(GameSetTool, PictureProblemsNameTheLineOfThatPicture) {
    const std::string head = "sheet: sheet.png\nsmall: missing.png\n";  // lines 2 and 3
    Write(dir_ / "quiz.txt", Source(head));
    Write(dir_ / "sheet.png", "not a picture");
    Result r = Run({"pack", "quiz.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("quiz.txt:2: error: cannot read the picture sheet.png"), std::string::npos) << r.err;
    // Once the first picture is readable, the failure moves to the small sheet's line, so each
    // picture is reported on its own line.
    fs::copy_file(fs::path(REELWIT_GAME_DIR) / "HISTORY.BMP", dir_ / "sheet.png", fs::copy_options::overwrite_existing);
    r = Run({"pack", "quiz.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("quiz.txt:3: error: cannot read the picture missing.png"), std::string::npos) << r.err;
    // Neither failed pack may leave a game-set or picture behind.
    EXPECT_EQ(Files(), (std::vector<std::string>{"quiz.txt", "sheet.png"}));
}

// What a spreadsheet saves: Windows-1252 text with ';' between the columns.
TEST_F(GameSetTool, ImportsASpreadsheetCsvIntoASourceThatPacks) {
    std::string csv = "category;question;answer;wrong1;wrong2;wrong3\r\n";
    // The high single bytes are Windows-1252 letters that the source must hold as UTF-8, as the
    // category check below expects. Seven categories are given, six with two questions and "Cine"
    // with one, so one has to be dropped.
    const char* const categories[] = {"Geograf\xED" "a", "Historia", "Ciencia", "Arte", "M\xFAsica", "Deporte", "Cine"};
    for (const char* c : categories)
        for (int k = 0; k < (std::string(c) == "Cine" ? 1 : 2); ++k)
            csv += std::string(c) + ";\xBFPregunta " + std::to_string(k) + " de " + c + "?;S\xED;No;Quiz\xE1s;Nunca\r\n";
    Write(dir_ / "bank.csv", csv);
    const Result r = Run({"import", "--csv", "bank.csv", "-o", "quiz.txt", "--title", "Mi Quiz"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("bank.csv:1: note: read as Windows-1252 text with columns separated by \";\""),
              std::string::npos) << r.err;
    // The dropped category is named with its question count in parentheses.
    EXPECT_NE(r.err.find("bank.csv: warning: the questions of 1 category were left out: \"Cine\" (1)"),
              std::string::npos) << r.err;
    const std::string source = Read(dir_ / "quiz.txt");
    EXPECT_NE(source.find("category: Geograf\xC3\xAD" "a\n"), std::string::npos) << source;
    EXPECT_EQ(source.back(), '\n');
    // The imported source must pack, and the packed set must then pass a strict check.
    EXPECT_EQ(Run({"pack", "quiz.txt"}).status, 0);
    const Result check = Run({"check", "--strict", "QUIZ.RWQ"});
    EXPECT_EQ(check.status, 0) << check.err << check.out;
}

// Rows skipped in one file do not cost the files after it; a file that
// cannot be read at all stops the import.
TEST_F(GameSetTool, ImportReadsEveryFileAndStopsOnOneItCannotRead) {
    const auto bank = [](const std::string& which) {
        std::string csv = "category,question,answer,wrong1,wrong2,wrong3\n";
        for (int c = 1; c <= 6; ++c)
            csv += "Topic " + std::to_string(c) + "," + which + " question " + std::to_string(c) + "?,a,b,c,d\n";
        return csv;
    };
    Write(dir_ / "a.csv", bank("First") + "Topic 1,Broken?,a\n");
    Write(dir_ / "b.csv", bank("Second"));
    const Result r = Run({"import", "--csv", "a.csv", "b.csv", "-o", "quiz.txt", "--title", "Two Banks"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.err.find("a.csv:8: error: the line has 3 columns"), std::string::npos) << r.err;
    const std::string source = Read(dir_ / "quiz.txt");
    // The second file's last row being present shows the error in the first did not stop the
    // import.
    EXPECT_NE(source.find("Second question 6?"), std::string::npos) << source;

    fs::remove(dir_ / "quiz.txt");
    // A file that cannot be read fails the whole import with status 1, even after two good files,
    // and quiz.txt must not appear.
    const Result missing = Run({"import", "--csv", "a.csv", "b.csv", "nosuch.csv", "-o", "quiz.txt", "--title", "T"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.err.find("nosuch.csv: error: cannot read the file"), std::string::npos) << missing.err;
    EXPECT_FALSE(fs::exists(dir_ / "quiz.txt"));
}

// Every failing command says why, exits non-zero and leaves no file behind.
TEST_F(GameSetTool, FailingCommandsSayWhyAndWriteNothing) {
    Write(dir_ / "bank.csv", "category,question,answer,wrong1,wrong2,wrong3\nA,Q?,a,b,c,d\n");
    Write(dir_ / "quiz.txt", Source());
    Write(dir_ / "greek.txt", [] {
        std::string s = Source();
        s.replace(s.find("Question B?"), 11, "Area \xCF\x80 r\xC2\xB2?");
        return s;
    }());
    // A folder holding the picture's name makes writing that picture fail; the test expects its
    // path in the message.
    fs::create_directories(dir_ / "blocked/QUIZB.BMP");  // a folder where a picture should go
    struct Case {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* message;
    };
    // Status 2 marks a command line the tool cannot use; status 1 marks input or output that
    // fails.
    const Case cases[] = {
        {"import without a title", {"import", "--csv", "bank.csv", "-o", "new.txt"}, 2,
         "import: --title TITLE (the title the New Game menu shows) is missing"},
        {"import without a form", {"import", "bank.csv", "-o", "new.txt", "--title", "T"}, 2,
         "import: --csv or --opentdb (the form of the files) is missing"},
        {"import of too few categories", {"import", "--csv", "bank.csv", "-o", "new.txt", "--title", "T"}, 1,
         "bank.csv: error: no category for place 2 of 6; the categories are \"A\" (1)"},
        {"--map of a category the file lacks",
         {"import", "--csv", "bank.csv", "-o", "new.txt", "--title", "T", "--map", "Histroy=1"}, 1,
         "bank.csv: error: no question has the category \"Histroy\" named by --map; the categories are \"A\" (1)"},
        {"import into a name the game cannot use",
         {"import", "--csv", "bank.csv", "-o", "MYBIGQUIZ.txt", "--title", "T"}, 1,
         "the game-set name \"MYBIGQUIZ\" has 9 characters"},
        {"a character Windows-1252 lacks", {"pack", "greek.txt"}, 1,
         "greek.txt:10: error: the line has \"\xCF\x80\" U+03C0 at column 9, which Windows-1252 cannot hold\n"
         "greek.txt: nothing written"},
        {"a picture that cannot be written", {"pack", "quiz.txt", "-o", "blocked"}, 1, "blocked/QUIZB.BMP"},
        {"unpack of a missing file", {"unpack", "NOSUCH.RWQ", "-o", "nosuch.txt"}, 1, "NOSUCH.RWQ: error: cannot read the file"},
        {"check of a file too short", {"check", "bank.csv"}, 1, "bank.csv:"},
        {"odds with an argument", {"odds", "x"}, 2, "reelwit-gameset: odds: unexpected argument x\n\nusage:"},
    };
    // The listing taken once before all cases must match after each case, so no command, even one
    // failing late, may leave a file.
    const auto before = Files();
    for (const Case& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << c.name << "\n" << r.err;
        EXPECT_EQ(Files(), before) << c.name;
    }
}

TEST_F(GameSetTool, ACommandLineItCannotReadIsNamedBeforeTheUsage) {
    const struct {
        std::vector<std::string> args;
        const char* problem;
    } cases[] = {
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"--bogus"}, "unknown option --bogus"},
        {{"--version", "x"}, "--version takes nothing after it"},
        {{"check", "--lint"}, "check: no file to check"},
        {{"check", "--bogus", "quiz.txt"}, "check: unknown option --bogus"},
        {{"check", "quiz.txt", "--min-questions"}, "check: --min-questions needs a value"},
        {{"pack"}, "pack: the SOURCE.txt to pack is missing"},
        {{"pack", "quiz.txt", "other.txt"}, "pack: unexpected argument other.txt"},
        {{"pack", "quiz.txt", "-o"}, "pack: -o needs a value"},
        {{"unpack", "--symbols"}, "unpack: --symbols needs a value"},
        {{"import", "--csv", "bank.csv", "--zip"}, "import: unknown option --zip"},
    };
    // None of these files exist, so each problem must be caught while reading the command line,
    // before any file is opened.
    for (const auto& c : cases) {
        const Result r = Run(c.args);
        EXPECT_EQ(r.status, 2) << c.problem;
        // rfind from position 0 tests that the message starts the output: the problem first, then
        // a blank line and the usage.
        EXPECT_EQ(r.err.rfind("reelwit-gameset: " + std::string(c.problem) + "\n\nusage:\n", 0), 0u)
            << c.problem << "\n" << r.err;
    }
}

TEST_F(GameSetTool, LintNamesTheLinesOfWeakQuestions) {
    std::string text = Source();
    const std::string first = "q: Question A?\na: Right\nw: Wrong 1\nw: Wrong 2\nw: Wrong 3\n";
    // The answer's word "Berlin" appears in the question, which only the lint flags.
    text.replace(text.find(first), first.size(),
                 "q: What was the airlift into West Berlin called?\na: Berlin Airlift\n"
                 "w: Operation Vittles\nw: Marshall Plan\nw: Iron Curtain\n");
    Write(dir_ / "quiz.txt", text);
    // A strict check alone passes; adding --lint turns the warning into status 1.
    EXPECT_EQ(Run({"check", "--strict", "quiz.txt"}).status, 0);
    const Result r = Run({"check", "--strict", "--lint", "quiz.txt"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("quiz.txt:4: warning: record 0 (category 1 \"A\"): the question gives its answer away: "
                         "\"berlin\""),
              std::string::npos)
        << r.err;
}

// Every set on the command line is linted with the others; --lint=RULE,...
// keeps to the rules named.
TEST_F(GameSetTool, LintComparesEverySetGivenAndKeepsToTheRulesNamed) {
    const std::string first = "q: Question A?\na: Right\nw: Wrong 1\nw: Wrong 2\nw: Wrong 3\n";
    std::string sports = Source(), globe = Source();
    sports.replace(sports.find(first), first.size(),
                   "q: How many rings are there on the Olympic flag?\na: Five\nw: Four\nw: Six\nw: Seven\nlevel: easy\n");
    // A true-or-false question close to the sports one, to be caught only by comparing the two
    // sets.
    globe.replace(globe.find(first), first.size(), "q: The Olympic flag has six rings.\ntf: False\n");
    Write(dir_ / "sports.txt", sports);
    Write(dir_ / "globe.txt", globe);

    // Only the near-duplicate rule runs, so the level note must not show up.
    const Result both = Run({"check", "--strict", "--lint=near-duplicate", "sports.txt", "globe.txt"});
    EXPECT_EQ(both.status, 1);
    EXPECT_NE(both.err.find("globe.txt:4: warning: record 0 (category 1 \"A\"): much like sports.txt line 4"),
              std::string::npos)
        << both.err;
    EXPECT_EQ(both.err.find("level"), std::string::npos) << both.err;
    // Linted alone, globe has nothing to compare against and passes.
    EXPECT_EQ(Run({"check", "--strict", "--lint=near-duplicate", "globe.txt"}).status, 0);

    const Result levels = Run({"check", "--lint=level", "sports.txt"});
    EXPECT_EQ(levels.status, 0);
    EXPECT_NE(levels.err.find("sports.txt:3: note: category 1 \"A\": levels: 1 easy (100%), 0 medium (0%), 0 hard (0%), "
                              "0 without a level"),
              std::string::npos)
        << levels.err;

    const Result unknown = Run({"check", "--lint=dated,spelling", "sports.txt"});
    // One unknown rule name makes the command line unusable, status 2, even beside a known rule.
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("--lint=dated,spelling: no lint rule \"spelling\"; the rules are answer-word, "),
              std::string::npos)
        << unknown.err;
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling banner, its Off and On commands, and the banner text with its file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

#include "app/reelwit_window.h"
#include "banner/custom_banner_dialog.h"
#include "platform/fonts.h"
#include "platform/surface.h"
#include "support/game_fixture.h"

namespace reelwit::testing {
namespace {
namespace fs = std::filesystem;

// The background every blank-window check and the rest of the banner image are compared against.
constexpr QRgb kGrey = 0xFFA6A6A6;  // the machine body's plain grey, 166
// The colour of the banner text; kBlack is its shadow, as the pixel checks in the first test show.
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kBlack = 0xFF000000;

// A banner image whose every column has its own colour, so the window shows
// which column of the image it took.
QImage Stripes(int width) {
    // The red channel holds the column's low 8 bits and green the next 8, so column 300 is red 44
    // and green 1, and colours repeat only every 65536 columns; blue is 77 plus the row, so rows
    // differ too.
    QImage image(width, 20, QImage::Format_RGB32);
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < 20; ++y) image.setPixel(x, y, qRgb(x & 0xFF, (x >> 8) & 0xFF, 77 + y));
    return image;
}

// Checks that the 300 x 20 window shows the image as a loop starting at `offset`.
void ExpectWindowShows(const QImage& client, const QImage& image, long long offset) {
    // The banner window is 300 columns wide with its left edge at client x 32 and its top at y
    // 221; rows 0, 9 and 19 sample its top, middle and bottom.
    for (int j = 0; j < 300; ++j) {
        // Window column j takes image column (offset + j) mod width; with width 399 and offset
        // 100, j = 299 gives 399 mod 399 = 0, the start of the wrapped second piece.
        const int x = static_cast<int>((offset + j) % image.width());
        for (int y : {0, 9, 19}) {
            // ASSERT ends the helper at the first wrong pixel, so one bad column gives one
            // message, not hundreds.
            ASSERT_EQ(client.pixel(32 + j, 221 + y), image.pixel(x, y))
                << "window column " << j << " row " << y << ", image " << image.width() << " at " << offset;
        }
    }
}

// True if x 30..339, y 221..240 hold nothing but the plain grey.
bool WindowBlank(const QImage& client) {
    // The area is a little wider than the window's columns 32 to 331, so it also catches anything
    // drawn just beside the window.
    for (int y = 221; y < 241; ++y)
        for (int x = 30; x < 340; ++x)
            if (client.pixel(x, y) != kGrey) return false;
    return true;
}

// Binary mode returns CR LF and high bytes unchanged; if the file cannot be opened the iterator is
// already at its end and the result is empty.
std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream is flushed and closed at the end of the statement, so the file is complete
// before the next line reads or changes it.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(BannerScroll, TheFirstTickDrawsTheTextInYellowWithAShadowAndSpeedsUp) {
    GameFixture fixture({{.title = "World History"}});
    Game& game = fixture.Start();
    // Reading the client before any tick checks the tile the window is cleared with.
    ASSERT_EQ(game.Client().pixel(255, 435), kGrey) << "the tile the banner is cleared with";
    QTimer& timer = *game.window->bannerTimer;
    EXPECT_TRUE(timer.isActive());
    // The timer starts with a 1.5-second wait, and nothing has been rendered yet.
    EXPECT_EQ(timer.interval(), 1500);
    EXPECT_EQ(game.state.display.bannerRendered, 0);

    // One tick does three things: renders the text (the flag goes from 0 to 1), shortens the
    // interval from 1500 to 80 ms and moves the offset from 0 to 10.
    game.banner.Tick();
    EXPECT_EQ(game.state.display.bannerRendered, 1);
    EXPECT_EQ(timer.interval(), 80);
    EXPECT_TRUE(timer.isActive());
    EXPECT_EQ(game.banner.Offset(), 10);

    const QImage& image = game.graphics.banner;
    const QFont font = GameFont(9.75, true);
    const QString text = QStringLiteral("Welcome to World History!");
    const int textWidth = TextWidth(font, text);
    // The image is the text followed by the width of 25 spaces, so the loop leaves a gap before
    // the text repeats.
    EXPECT_EQ(image.width(), textWidth + TextWidth(font, QString(25, QLatin1Char(' '))));
    EXPECT_EQ(image.height(), 20);
    // Every pixel must be yellow, black or grey; each yellow pixel's lower-right neighbour,
    // clamped at the edges, is yellow or black, and each black pixel has yellow at its upper left,
    // so the shadow sits one pixel down and right beneath the text.
    int yellow = 0, black = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == kYellow) {
                ++yellow;
                // The black copy lies one pixel below and to the right.
                const QRgb below = image.pixel(std::min(x + 1, image.width() - 1), std::min(y + 1, 19));
                EXPECT_TRUE(below == kYellow || below == kBlack) << x << "," << y;
            } else if (p == kBlack) {
                ++black;
                ASSERT_GT(x, 0);
                ASSERT_GT(y, 0);
                EXPECT_EQ(image.pixel(x - 1, y - 1), kYellow) << x << "," << y;
            } else {
                ASSERT_EQ(p, kGrey) << x << "," << y;
            }
            // Ink may lie only from column 12 through 13 + textWidth; the extra column past the
            // text's width is room for the shadow.
            if (x < 12 || x > 13 + textWidth) {
                ASSERT_EQ(p, kGrey) << "outside the text " << x << "," << y;
            }
        }
    // These lower bounds only prove that text and shadow were drawn at all.
    EXPECT_GT(yellow, 100);
    EXPECT_GT(black, 10);
    ExpectWindowShows(game.Client(), image, 10);
}

TEST(BannerScroll, TheWindowShowsTheImageAsAnEndlessLoop) {
    // Each tick adds 10, taken mod the width: 11 ticks on 110 give 110 mod 110 = 0, 41 ticks on
    // 400 give 410 mod 400 = 10, and 1 tick on 7 gives 10 mod 7 = 3.
    const struct { int width, ticks; long long offset; const char* what; } cases[] = {
        {400, 10, 100, "exactly 300 pixels right of the offset: one piece"},
        {399, 10, 100, "299 pixels right of the offset: a second piece 1 pixel wide"},
        {110, 11, 0, "offset + 10 == width wraps to the image's start"},
        {400, 41, 10, "past the end"},
        {55, 3, 30, "an image narrower than the window repeats"},
        {7, 1, 3, "a tiny image"},
        {70000, 3400, 34000, "offsets beyond 16 bits"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture fixture;
        Game& game = fixture.Start();
        game.graphics.banner = Stripes(c.width);
        // Marking the image as already rendered lets the ticks scroll the stripes instead of
        // rendering the text over them.
        game.state.display.bannerRendered = 1;
        const QImage before = game.Client().copy();
        for (int i = 0; i < c.ticks; ++i) game.banner.Tick();
        EXPECT_EQ(game.banner.Offset(), c.offset);
        ExpectWindowShows(game.Client(), game.graphics.banner, c.offset);
        // Columns 31 and 332 lie just outside the window's 300 columns and must keep their old
        // pixels.
        for (int y = 221; y < 241; ++y) {
            EXPECT_EQ(game.Client().pixel(31, y), before.pixel(31, y));
            EXPECT_EQ(game.Client().pixel(332, y), before.pixel(332, y));
        }
    }
}

TEST(BannerScroll, ANewTextIsDrawnAtTheNextTickAndTheOffsetStaysInsideIt) {
    GameFixture fixture;
    Game& game = fixture.Start();
    // 80 wide letters make an image wider than 600, so 60 ticks reach 600 without wrapping.
    game.state.display.bannerText = std::string(80, 'W');
    for (int i = 0; i < 60; ++i) game.banner.Tick();
    ASSERT_EQ(game.banner.Offset(), 600);

    // Clearing the flag asks the next tick to render the new text.
    game.state.display.bannerText = "Hi";
    game.state.display.bannerRendered = 0;
    game.banner.Tick();
    const QImage& image = game.graphics.banner;
    const long long width = image.width();
    ASSERT_LT(width, 300);
    // The tick adds its 10 to reach 610 and then takes that mod the new, narrower width, keeping
    // the offset inside the image.
    EXPECT_EQ(game.banner.Offset(), 610 % width);
    ExpectWindowShows(game.Client(), image, 610 % width);
}

TEST(BannerScroll, LineBreaksAreDrawnAsSpaces) {
    GameFixture fixture;
    Game& game = fixture.Start();
    game.banner.RenderBanner("Good luck to you");
    const QImage expected = game.graphics.banner.copy();
    // CR LF, a lone LF and a lone CR each become one space, so "Good\r\nluck" matches "Good luck"
    // and not a version with two spaces.
    for (const char* text : {"Good\r\nluck\nto\ryou", "Good luck\r\nto you"}) {
        game.banner.RenderBanner(text);
        EXPECT_EQ(game.graphics.banner, expected) << text;
    }
}

TEST(BannerOnOff, OffBeforeTheFirstTickStaysBlankUntilATickAfterOn) {
    GameFixture fixture;
    Game& game = fixture.Start();
    QTimer& timer = *game.window->bannerTimer;
    // Action 1 is Off and action 0 is On; the two are checked as a pair.
    game.menus.bannerActions[1]->trigger();
    EXPECT_FALSE(game.menus.bannerActions[0]->isChecked());
    EXPECT_TRUE(game.menus.bannerActions[1]->isChecked());
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(WindowBlank(game.Client()));

    game.menus.bannerActions[0]->trigger();
    EXPECT_TRUE(game.menus.bannerActions[0]->isChecked());
    EXPECT_FALSE(game.menus.bannerActions[1]->isChecked());
    EXPECT_TRUE(timer.isActive());
    // Nothing has been rendered yet, so On keeps the 1.5-second first wait instead of the 80 ms
    // scroll rate.
    EXPECT_EQ(timer.interval(), 1500) << "the first tick still comes 1.5 seconds after On";
    EXPECT_TRUE(WindowBlank(game.Client()));
    EXPECT_EQ(game.state.display.bannerRendered, 0);

    game.banner.Tick();
    EXPECT_EQ(timer.interval(), 80);
    EXPECT_EQ(game.banner.Offset(), 10);
    EXPECT_FALSE(WindowBlank(game.Client()));
}

TEST(BannerOnOff, OffAndOnAgainContinueFromTheSameOffset) {
    GameFixture fixture;
    Game& game = fixture.Start();
    QTimer& timer = *game.window->bannerTimer;
    for (int i = 0; i < 5; ++i) game.banner.Tick();
    ASSERT_FALSE(WindowBlank(game.Client()));

    game.menus.bannerActions[1]->trigger();
    // Off chosen a second time stays checked and leaves the timer stopped.
    game.menus.bannerActions[1]->trigger();  // choosing it again repeats it
    EXPECT_TRUE(game.menus.bannerActions[1]->isChecked());
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(WindowBlank(game.Client()));
    // Off blanks the window but keeps the offset, here 5 ticks of 10.
    EXPECT_EQ(game.banner.Offset(), 50);

    game.menus.bannerActions[0]->trigger();
    EXPECT_TRUE(timer.isActive());
    // The text was already rendered, so On resumes at the scroll rate rather than the first wait.
    EXPECT_EQ(timer.interval(), 80);
    game.banner.Tick();
    EXPECT_EQ(game.banner.Offset(), 60);
    ExpectWindowShows(game.Client(), game.graphics.banner, 60);

    // A spin blanks the banner and starts the timer again when it ends.
    game.banner.BlankBanner();
    EXPECT_FALSE(timer.isActive());
    EXPECT_TRUE(WindowBlank(game.Client()));
    // BlankBanner stops the timer without changing its interval or the offset, so a plain start
    // resumes at 80 ms from 60.
    timer.start();
    EXPECT_EQ(timer.interval(), 80);
    game.banner.Tick();
    EXPECT_EQ(game.banner.Offset(), 70);
}

TEST(BannerText, WithoutAReadableFileTheBannerGreetsThePlayer) {
    // The game-set's file is TESTSET.BAN; OTHER.BAN belongs to another game-set and must be
    // ignored.
    const struct { const char* what; std::function<void(const fs::path&)> prepare; } cases[] = {
        {"no banner file", [](const fs::path&) {}},
        {"a folder in the file's place", [](const fs::path& dir) { fs::create_directory(dir / "TESTSET.BAN"); }},
        {"a file of another game-set", [](const fs::path& dir) { WriteBytes(dir / "OTHER.BAN", "Other"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        GameFixture fixture({{.title = "World History"}});
        c.prepare(fixture.folder());
        Game& game = fixture.Start();
        // In each case the text falls back to "Welcome to " plus the title plus "!".
        EXPECT_EQ(game.state.display.bannerText, "Welcome to World History!");
        // Only a folder under the file's name is worth a word.
        EXPECT_EQ(fixture.dialogs.problems.size(), fs::is_directory(fixture.folder() / "TESTSET.BAN") ? 1u : 0u);
    }
}

TEST(BannerText, AFileWithoutReadPermissionGivesTheGreeting) {
    // The test is skipped for the superuser, who can read the file despite its cleared
    // permissions.
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root from reading";
    GameFixture fixture({{.title = "World History"}});
    WriteBytes(fixture.folder() / "TESTSET.BAN", "Secret");
    fs::permissions(fixture.folder() / "TESTSET.BAN", fs::perms::none);
    Game& game = fixture.Start();
    EXPECT_EQ(game.state.display.bannerText, "Welcome to World History!");
}

TEST(BannerText, TheFileIsReadByteForByteWhateverItsLetterCase) {
    // The file is found whatever the case of its name, and its bytes are kept as they are, with CR
    // LF, trailing spaces and high bytes; an empty file gives an empty text rather than the
    // greeting.
    const struct { const char* name; std::string bytes; } cases[] = {
        {"TESTSET.BAN", "Caf\xE9 \x80 five\r\nlines   "},
        {"testset.ban", "lower case name"},
        {"TestSet.Ban", ""},  // a 0-byte file: an empty text
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameFixture fixture;
        WriteBytes(fixture.folder() / c.name, c.bytes);
        Game& game = fixture.Start();
        EXPECT_EQ(game.state.display.bannerText, c.bytes);
        game.banner.Tick();  // an empty text scrolls only blank space
        // Even an empty text is rendered, so the flag still becomes 1.
        EXPECT_EQ(game.state.display.bannerRendered, 1);
    }
}

TEST(BannerText, TheConfirmedTextIsStoredTrimmedWithTwentySpaces) {
    const std::string spaces(20, ' ');
    // The answer is trimmed at both ends and then gets 20 spaces, so an empty answer is stored as
    // the 20 spaces alone; the answer's UTF-8 is stored as single bytes.
    const struct { std::string answer, stored; } cases[] = {
        {"", spaces},
        {"  Good luck  ", "Good luck" + spaces},  // 29 bytes
        {"Caf\xC3\xA9 \xE2\x82\xAC \xE4\xB8\xAD", "Caf\xE9 \x80 ?"},  // é, € and a character without a byte
        {"two\nlines ", "two\nlines" + spaces},  // the file keeps what was typed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        GameFixture fixture({{.title = "World History"}});
        Game& game = fixture.Start();
        // The tick sets the flag to 1 first, so the command's reset to 0 can be seen.
        game.banner.Tick();
        fixture.dialogs.bannerAnswer = c.answer;
        game.menus.bannerTextAction->trigger();
        // The dialog opens showing the current text, here the greeting.
        EXPECT_EQ(fixture.dialogs.bannerShown, "Welcome to World History!");
        // Cases that spell out the whole stored text end in a space; the one that gives only the
        // converted letters gets its 20 spaces here.
        const std::string stored = c.stored.back() == ' ' ? c.stored : c.stored + spaces;
        EXPECT_EQ(game.state.display.enteredBannerText, stored);
        EXPECT_EQ(game.state.display.bannerText, stored);
        EXPECT_EQ(FileBytes(fixture.folder() / "TESTSET.BAN"), stored);
        EXPECT_EQ(game.state.display.bannerRendered, 0);
        EXPECT_TRUE(fixture.dialogs.problems.empty());
    }
}

TEST(BannerText, ReplacingTheTextLeavesAFileExactlyAsLongAsTheNewOne) {
    GameFixture fixture;
    // The existing file's name is in mixed case, and it is ten times longer than the new text.
    WriteBytes(fixture.folder() / "TestSet.ban", std::string(500, 'L'));
    Game& game = fixture.Start();
    fixture.dialogs.bannerAnswer = "Short";
    game.banner.BannerTextCommand();
    // The existing file is written in place, under its own name.
    EXPECT_EQ(FileBytes(fixture.folder() / "TestSet.ban"), "Short" + std::string(20, ' '));
    EXPECT_FALSE(fs::exists(fixture.folder() / "TESTSET.BAN"));

    // Confirming the shown text unchanged does not make it grow.
    fixture.dialogs.bannerAnswer = "Short" + std::string(20, ' ');
    game.banner.BannerTextCommand();
    EXPECT_EQ(fixture.dialogs.bannerShown, "Short" + std::string(20, ' '));
    EXPECT_EQ(fs::file_size(fixture.folder() / "TestSet.ban"), 25u);

    fixture.dialogs.bannerAnswer.clear();
    game.banner.BannerTextCommand();
    // An empty answer leaves just the 20 spaces in the file.
    EXPECT_EQ(FileBytes(fixture.folder() / "TestSet.ban"), std::string(20, ' '));
}

TEST(BannerText, EachGameSetKeepsItsOwnText) {
    GameFixture fixture({{.fileName = "AAA.RWQ", .title = "Alpha"}, {.fileName = "BBB.RWQ", .title = "Beta"}});
    Game& game = fixture.Start();
    ASSERT_EQ(game.state.gameSet.name, "AAA");
    fixture.dialogs.bannerAnswer = "Alpha's own";
    game.banner.BannerTextCommand();
    game.banner.Tick();

    // Switching game-sets loads the other set's text, here its greeting with no file behind it,
    // and asks for a fresh rendering.
    game.gameSets.ChooseGame(1);
    EXPECT_EQ(game.state.display.bannerText, "Welcome to Beta!");
    EXPECT_EQ(game.state.display.bannerRendered, 0);
    game.gameSets.ChooseGame(0);
    // Switching back reads AAA's file again, so the saved text returns.
    EXPECT_EQ(game.state.display.bannerText, "Alpha's own" + std::string(20, ' '));
}

// Makes every write to a file beyond a few bytes fail, as a full disk does.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored so that a write past the limit fails with an error instead of ending the
    // test process.
    explicit FileSizeLimit(rlim_t bytes) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit limit = old_;
        // Only the soft limit is lowered; the hard limit saved in old_ stays the same.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        // Both the old limit and the old signal handler are restored when the object goes out of
        // scope.
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

TEST(BannerText, AFailedWriteKeepsTheOldFileAndSaysTheTextIsForThisSession) {
    // With the 10-byte limit the 48-byte new text cannot be written; the read-only case needs a
    // non-root user because the superuser can write into such a folder.
    const struct { const char* what; bool needsNonRoot; std::function<void(const fs::path&)> fault; } cases[] = {
        {"the disk fills up", false, [](const fs::path&) {}},
        {"a read-only folder", true, [](const fs::path& dir) { fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsNonRoot && ::geteuid() == 0) continue;  // root writes into read-only folders
        GameFixture fixture;
        WriteBytes(fixture.folder() / "TESTSET.BAN", "Old text");
        Game& game = fixture.Start();
        game.banner.Tick();
        c.fault(fixture.folder());
        fixture.dialogs.bannerAnswer = "A new text that does not fit";
        {
            // The limit covers only the command and is lifted at the closing brace, before the
            // file is read back.
            std::optional<FileSizeLimit> full;
            if (!c.needsNonRoot) full.emplace(10);
            game.banner.BannerTextCommand();
        }
        // The owner gets full access back, undoing the read-only case; in the full-disk case
        // nothing changes.
        fs::permissions(fixture.folder(), fs::perms::owner_all, fs::perm_options::add);
        // A failed write leaves the old file's bytes as they were.
        EXPECT_EQ(FileBytes(fixture.folder() / "TESTSET.BAN"), "Old text");
        ASSERT_EQ(fixture.dialogs.problems.size(), 1u);
        EXPECT_NE(fixture.dialogs.problems[0].text.find("TESTSET.BAN"), std::string::npos);
        EXPECT_NE(fixture.dialogs.problems[0].text.find("this session"), std::string::npos);
        // The new text is used for this session even though it was not saved.
        EXPECT_EQ(game.state.display.bannerText, "A new text that does not fit" + std::string(20, ' '));
        EXPECT_EQ(game.state.display.bannerRendered, 0);
        int entries = 0;
        // Four entries means the failed write added no file to the folder.
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(fixture.folder())) ++entries;
        EXPECT_EQ(entries, 4) << "no temporary file is left behind";
    }
}

TEST(BannerText, AFolderInTheFilesPlaceIsReportedAndTheTextStillShows) {
    GameFixture fixture;
    fs::create_directory(fixture.folder() / "TESTSET.BAN");
    Game& game = fixture.Start();
    fixture.dialogs.bannerAnswer = "Hello";
    game.banner.BannerTextCommand();
    // Once when the game-set opens, once when the text cannot be kept.
    ASSERT_EQ(fixture.dialogs.problems.size(), 2u);
    EXPECT_NE(fixture.dialogs.problems[1].text.find("TESTSET.BAN"), std::string::npos);
    EXPECT_TRUE(fs::is_directory(fixture.folder() / "TESTSET.BAN"));
    game.banner.Tick();
    const QFont font = GameFont(9.75, true);
    // The rendered width is "Hello" plus 45 spaces: the 20 added to every confirmed text and the
    // 25 of padding the image always has.
    EXPECT_EQ(game.graphics.banner.width(), TextWidth(font, QStringLiteral("Hello")) + TextWidth(font, QString(45, QLatin1Char(' '))));
}

TEST(CustomBannerDialog, OnlyOkEndsItAndReturnsTheEditedText) {
    GameFixture fixture;
    fixture.Start();
    bool checked = false;
    // The dialog runs modally inside RunCustomBannerDialog, so the checks are queued to run once
    // its event loop starts.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // ASSERT returns only from the lambda.
        ASSERT_NE(dialog, nullptr);  // the dialog would never end; the run stops at its timeout
        EXPECT_EQ(dialog->objectName(), "CustomBanner");
        EXPECT_EQ(dialog->windowTitle(), "Change the Banner Text");
        EXPECT_EQ(dialog->size(), QSize(491, 150));
        EXPECT_FALSE(dialog->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                              Qt::WindowMaximizeButtonHint));
        auto* textField = dialog->findChild<QPlainTextEdit*>("bannerTextField");
        auto* okButton = dialog->findChild<QPushButton*>("okButton");
        if (!textField || !okButton) {
            ADD_FAILURE() << "the text field or the OK button is missing";
            // Accepting ends the modal loop so the test can finish after reporting the failure.
            dialog->accept();
            return;
        }
        EXPECT_EQ(textField->geometry(), QRect(16, 8, 457, 97));
        EXPECT_EQ(okButton->geometry(), QRect(96, 112, 297, 33));
        EXPECT_EQ(okButton->text(), "&OK");
        EXPECT_TRUE(okButton->isDefault());
        // The UTF-8 bytes passed in appear as the accented character.
        EXPECT_EQ(textField->toPlainText(), QStringLiteral("Caf\u00e9 now"));

        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(dialog, &escape);
        dialog->close();
        // Neither Escape nor a close request ends the dialog.
        EXPECT_TRUE(dialog->isVisible()) << "Escape and the close button do nothing";

        textField->setPlainText(QStringLiteral("  line one\nline two  "));
        checked = true;
        okButton->click();
    });
    const std::string result = RunCustomBannerDialog(nullptr, "Caf\xC3\xA9 now");
    EXPECT_TRUE(checked);
    // The dialog returns the text exactly as edited, leading and trailing spaces and line break
    // included; trimming happens later, in the banner command.
    EXPECT_EQ(result, "  line one\nline two  ");
}

TEST(CustomBannerDialog, EnterPressesOk) {
    GameFixture fixture;
    fixture.Start();
    // Both the main Return key and the keypad Enter key are checked, each with its own run of the
    // dialog.
    for (Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* textField = dialog->findChild<QPlainTextEdit*>("bannerTextField");
            textField->clear();
            QTest::keyClicks(textField, "Good luck");
            QTest::keyClick(textField, enter);
            if (dialog->isVisible()) {
                ADD_FAILURE() << "Enter left the dialog open";
                dialog->accept();
            }
        });
        // The returned text has no line break added by the Enter key.
        EXPECT_EQ(RunCustomBannerDialog(nullptr, "Old"), "Good luck") << enter;
    }
}

}  // namespace
}  // namespace reelwit::testing

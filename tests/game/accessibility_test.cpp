// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the main window: named controls that play,
// texts that read what the board shows, named answer buttons, announcements.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QShortcut>

#include "app/reelwit_window.h"
#include "support/game_fixture.h"
#include "ui/accessibility.h"
#include "ui/question_panel.h"

namespace reelwit::testing {
namespace {

// A depth-first search in tree order that returns the first node whose accessible name starts with
// the prefix. When two nodes match, the one met earlier in that order wins; null input or no match
// gives null.
QAccessibleInterface* FindNamed(QAccessibleInterface* node, const QString& prefix) {
    if (!node) return nullptr;
    if (node->text(QAccessible::Name).startsWith(prefix)) return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface* found = FindNamed(node->child(i), prefix)) return found;
    return nullptr;
}

// What an LED money field shows on the board, read back from its pixels:
// `integerCells` digit cells, the point, two decimal cells.
QString LedOnBoard(const Game& game, const QImage& board, int x, int y, int integerCells) {
    // Reads an LED field by comparing board pixels with the digit sheet. Digit d sits at x = 16×d,
    // sixteen wide and 21 tall. The cell at 160 is blank and reads as nothing, the 4-wide point is
    // at 176, and any other picture reads as '?'.
    const QImage& sheet = game.graphics.digits;
    auto cellIs = [&](int at, int source, int width) {
        for (int dy = 0; dy < 21; ++dy)
            for (int dx = 0; dx < width; ++dx)
                if (board.pixel(at + dx, y + dy) != sheet.pixel(source + dx, dy)) return false;
        return true;
    };
    auto digitAt = [&](int at) -> QString {
        for (int d = 0; d <= 9; ++d)
            if (cellIs(at, 16 * d, 16)) return QString::number(d);
        // A blank cell adds no character, so leading blanks vanish and five integer cells showing
        // 498 read as "498".
        return cellIs(at, 160, 16) ? QString() : QStringLiteral("?");
    };
    QString text;
    for (int i = 0; i < integerCells; ++i) text += digitAt(x + 16 * i);
    const int point = x + 16 * integerCells;
    text += cellIs(point, 176, 4) ? QStringLiteral(".") : QStringLiteral("?");
    // Traced for credits at x = 89 with five cells: the digits start at 89, 105, 121, 137 and 153,
    // the point is at 169, and the decimals are at 173 and 189.
    return text + digitAt(point + 4) + digitAt(point + 20);
}

class AccessibilityTest : public ::testing::Test {
protected:
    // Known strips and the trivia pay table are set before any test spins. The root interface is
    // taken after show() so the accessible tree covers the visible window.
    void SetUp() override {
        game = &fixture.Start();
        game->window->show();
        UseKnownStrips(game->state.reels);
        game->state.reels.payTable = kTriviaPayTable;
        root = QAccessible::queryAccessibleInterface(game->window.get());
        ASSERT_NE(root, nullptr);
    }
    QAccessibleInterface* Named(const QString& prefix) {
        QAccessibleInterface* found = FindNamed(root, prefix);
        EXPECT_NE(found, nullptr) << prefix.toStdString();
        return found;
    }
    QString Text(const QString& prefix) {
        QAccessibleInterface* found = Named(prefix);
        return found ? found->text(QAccessible::Name) : QString();
    }
    // Presses through the accessibility action, as a screen reader would, then processes events so
    // that effects queued by the press land before the checks.
    void Press(const QString& name) {
        QAccessibleInterface* control = Named(name);
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->actionInterface(), nullptr);
        control->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
    }
    // The credits, wager and pool texts read what their LED fields show.
    void ExpectTextsReadTheLeds() {
        const QImage& board = fixture.client();
        EXPECT_EQ(Text("Credits: "), "Credits: " + LedOnBoard(*game, board, 89, 52, 5));
        EXPECT_EQ(Text("Wager: "), "Wager: " + LedOnBoard(*game, board, 265, 52, 2));
        EXPECT_EQ(Text("Bonus pool: "), "Bonus pool: " + LedOnBoard(*game, board, 450, 211, 4));
    }
    QuestionPanel& Panel() { return *game->window->questionPanel; }
    int RightRow() { return RightAnswerRow(Panel()); }

    GameFixture fixture;
    Game* game = nullptr;
    QAccessibleInterface* root = nullptr;
};

TEST_F(AccessibilityTest, BetAndSpinAreNamedFocusableButtonsThatPlay) {
    for (const char* name : {"Place a bet", "Spin the wheels"}) {
        QAccessibleInterface* control = Named(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), QAccessible::Button) << name;
        EXPECT_TRUE(control->state().focusable) << name;
    }
    EXPECT_EQ(Named("Place a bet")->text(QAccessible::Description), "Adds $1 to the wager. Key: B");

    Press("Place a bet");
    Press("Place a bet");
    // The wager counts the two presses, one dollar each.
    EXPECT_EQ(game->state.bank.spinWager, 2);
    ExpectTextsReadTheLeds();
    // The 500 starting credits less the two-dollar wager leave 498.00.
    EXPECT_EQ(Text("Credits: "), "Credits: 498.00");
    EXPECT_EQ(Text("Bonus pool: "), "Bonus pool: 100.20");

    // The stops are scripted first, then one more random value for the sound that a loss draws.
    ScriptStops(fixture.random, 6, 6, 2);
    fixture.random.Push(0);  // the loss sound
    Press("Spin the wheels");
    EXPECT_EQ(game->state.reels.spinCount, 1);
    ExpectTextsReadTheLeds();
    EXPECT_EQ(Text("Spins: "), "Spins: 1");
    EXPECT_EQ(Text("Pay line: "), "Pay line: Nature, Nature, History");
    EXPECT_EQ(Text("Win: "), "Win: none");
    EXPECT_EQ(game->accessibleBoard.LastAnnouncement(), "No win");
}

TEST_F(AccessibilityTest, TheTextsAndTheFocusAddNoPixelToTheBoard) {
    BoardView* view = game->window->view;
    const QList<SpokenText*> texts = view->findChildren<SpokenText*>();
    ASSERT_FALSE(texts.isEmpty());
    // Hiding every spoken text gives the bare board. Showing them again must not change a pixel,
    // which proves the texts paint nothing.
    for (SpokenText* text : texts) text->hide();
    const QImage bare = view->grab().toImage();
    for (SpokenText* text : texts) text->show();
    EXPECT_EQ(view->grab().toImage(), bare);
    // Tabbing onto the bet and spin controls draws no focus frame.
    view->setFocus();
    // Each Tab moves the focus to the next control, first the bet dome and then the lever knob,
    // and the board must still equal the bare grab.
    for (ClickArea* control : {game->window->betDome, game->window->leverKnob}) {
        QTest::keyClick(game->window.get(), Qt::Key_Tab);
        EXPECT_EQ(game->window->focusWidget(), control);
        EXPECT_EQ(view->grab().toImage(), bare) << control->accessibleName().toStdString();
    }
}

TEST_F(AccessibilityTest, KeysStillPlayWhereverTheFocusIs) {
    game->window->leverKnob->setFocus();
    // B places a bet even while the lever has the focus, and Space on the bet dome places another.
    QTest::keyClick(game->window->leverKnob, Qt::Key_B);
    EXPECT_EQ(game->state.bank.spinWager, 1);
    QTest::keyClick(game->window->betDome, Qt::Key_Space);
    EXPECT_EQ(game->state.bank.spinWager, 2);
}

TEST_F(AccessibilityTest, AQuestionHasNamedAnswersAndEachStepIsAnnounced) {
    // Three bets are placed, and the stops give Music, wild, Music, which opens a question paying
    // 12 credits.
    for (int i = 0; i < 3; ++i) game->spin.PlaceBet();
    ScriptStops(fixture.random, 4, 0, 4);
    game->spin.RequestSpin();
    ASSERT_FALSE(Panel().isHidden());
    // The panel is read as the focus moves into it: the win, the category,
    // the question and its pay, before the first answer.
    const QString question = "Two Music and a wild: a win. Music: " + Panel().questionLabel->text().trimmed() +
                             " A right answer pays 12 credits.";
    // The panel reading and the last announcement are the same text: the win, the category, the
    // question and its pay.
    EXPECT_EQ(game->accessibleBoard.PanelReading(), question);
    EXPECT_EQ(game->accessibleBoard.LastAnnouncement(), question);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Panel())->role(), QAccessible::Grouping);
    EXPECT_EQ(Text("Pay line: "), "Pay line: Music, wild, Music");
    EXPECT_EQ(Text("Win: "), "Win: question for 12 credits");
    ExpectTextsReadTheLeds();
    for (int row = 0; row < 4; ++row) {
        // Answer buttons are named by their number and trimmed text, so a reader hears the key
        // that chooses each one.
        const QString name = QString::number(row + 1) + ": " + Panel().answerLabels[row]->text().trimmed();
        QAccessibleInterface* button = Named(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->role(), QAccessible::Button);
        EXPECT_EQ(button->text(QAccessible::Name), name);
    }
    // The first answer button takes the focus when the panel opens.
    EXPECT_EQ(game->window->focusWidget(), Panel().answerButtons[0]);

    game->trivia.AnswerClicked(RightRow());
    EXPECT_EQ(game->accessibleBoard.LastAnnouncement(), "Right answer: 12 credits");
    EXPECT_EQ(Text("Win: "), "Win: 12 credits");
    QAccessibleInterface* ok = Named("OK");
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->role(), QAccessible::Button);
    // OK tells the judgement as it takes the focus.
    EXPECT_EQ(ok->text(QAccessible::Description), "Right answer: 12 credits");
    EXPECT_FALSE(ok->state().invisible);
    // After an answer the focus moves to OK, whose description repeats the judgement.
    EXPECT_EQ(game->window->focusWidget(), Panel().okButton);

    game->trivia.OkClicked();
    // Closing the question returns the focus to the lever and resets the panel reading and OK's
    // description.
    EXPECT_EQ(game->window->focusWidget(), game->window->leverKnob);
    EXPECT_EQ(game->accessibleBoard.PanelReading(), "Trivia question");
    EXPECT_EQ(Panel().okButton->accessibleDescription(), "");
    EXPECT_EQ(Text("Collected: "), "Collected: Music");
    ExpectTextsReadTheLeds();
}

TEST_F(AccessibilityTest, AWrongAnswerAndABonusAreAnnounced) {
    game->spin.PlaceBet();
    ScriptStops(fixture.random, 2, 2, 2);
    game->spin.RequestSpin();
    // The row after the right one, wrapping from 3 to 0, is always a wrong answer.
    game->trivia.AnswerClicked((RightRow() + 1) % 4);
    EXPECT_EQ(game->accessibleBoard.LastAnnouncement(), "Wrong answer");
    EXPECT_EQ(Text("Win: "), "Win: none");
    game->trivia.OkClicked();

    // The sixth symbol completes the set: the answer pays the pool too.
    GameState& s = game->state;
    // Every collected flag from 1 to 6 is set except 5, so a right answer on the 5,5,5 spin
    // completes the set and pays the pool.
    for (int k = 1; k <= 6; ++k) s.bank.collected[k] = k != 5;
    game->spin.PlaceBet();
    // The pool is set after the bet, so the announcement shows exactly this amount.
    s.bank.bonusPool = 123.4f;
    ScriptStops(fixture.random, 5, 5, 5);
    game->spin.RequestSpin();
    game->trivia.AnswerClicked(RightRow());
    EXPECT_EQ(game->accessibleBoard.LastAnnouncement(), "Right answer: 4 credits, and the bonus pool: 123.40 credits");
    game->trivia.OkClicked();

    // A pool smaller than a new one, as an edited saved game may hold, is announced when paid too.
    for (int k = 1; k <= 6; ++k) s.bank.collected[k] = k != 5;
    game->spin.PlaceBet();
    s.bank.bonusPool = 60.5f;
    ScriptStops(fixture.random, 5, 5, 5);
    game->spin.RequestSpin();
    game->trivia.AnswerClicked(RightRow());
    EXPECT_EQ(game->accessibleBoard.LastAnnouncement(), "Right answer: 4 credits, and the bonus pool: 60.50 credits");
}

TEST_F(AccessibilityTest, EveryCommandEndsInAShortAnnouncement) {
    AccessibleBoard& reader = game->accessibleBoard;
    // Starting a game announces the game's name and its credits.
    EXPECT_EQ(reader.LastAnnouncement(), "Test Set: credits 500.00");
    game->spin.PlaceBet();
    game->spin.PlaceBet();
    EXPECT_EQ(reader.LastAnnouncement(), "Wager 2.00, credits 498.00");
    game->spin.Borrow(1);
    // Borrow(1) adds 500, taking 498 to 998, and Borrow(0) adds 1,000, taking 998 to 1,998.
    // Amounts from 1,000 up are shown grouped.
    EXPECT_EQ(reader.LastAnnouncement(), "Borrowed 500: credits 998.00");
    game->spin.Borrow(0);
    EXPECT_EQ(reader.LastAnnouncement(), "Borrowed 1,000: credits 1,998.00");

    // The dialog answers slot index 3 with a name; the announcement counts slots from one, so it
    // says slot 4.
    fixture.dialogs.saveAnswer = {3, "Blind run"};
    game->saves.LoadSaveCommand(1);
    ASSERT_EQ(fixture.dialogs.problems.size(), 0u) << fixture.dialogs.AllProblems();
    EXPECT_EQ(reader.LastAnnouncement(), "Saved in slot 4");
    // Borrowing after the save changes the credits, so the load announcing 1,998.00 shows the
    // saved credits came back.
    game->spin.Borrow(4);
    fixture.dialogs.loadAnswer = 3;
    game->saves.LoadSaveCommand(0);
    EXPECT_EQ(reader.LastAnnouncement(), "Loaded Blind run: credits 1,998.00");

    // Choosing a game again starts over at 500 credits.
    game->gameSets.ChooseGame(0);
    EXPECT_EQ(reader.LastAnnouncement(), "Test Set: credits 500.00");
}

TEST_F(AccessibilityTest, KeysThatCannotWorkNowSayWhy) {
    AccessibleBoard& reader = game->accessibleBoard;
    game->spin.PlaceBet();
    ScriptStops(fixture.random, 4, 0, 4);
    game->spin.RequestSpin();
    ASSERT_FALSE(Panel().isHidden());
    QTest::keyClick(game->window.get(), Qt::Key_B);
    // While a question is open, keys that cannot act say why instead of doing nothing silently.
    EXPECT_EQ(reader.LastAnnouncement(), "A question is open: no bets now");
    QTest::keyClick(game->window.get(), Qt::Key_Return);
    EXPECT_EQ(reader.LastAnnouncement(), "Answer first, with the keys 1 to 4");
    game->trivia.AnswerClicked(RightRow());
    QTest::keyClick(game->window.get(), Qt::Key_2);
    EXPECT_EQ(reader.LastAnnouncement(), "Already answered: Enter closes the question");
}

TEST_F(AccessibilityTest, EscapeStopsAutoSpinWhileTheWheelsTurnAndSaysSo) {
    AccessibleBoard& reader = game->accessibleBoard;
    QAction* autoSpin = game->menus.autoSpinAction;
    game->spin.AutoSpinCommand();
    EXPECT_TRUE(autoSpin->isChecked());
    EXPECT_EQ(reader.LastAnnouncement(), "Auto Spin on");
    game->spin.PlaceBet();
    // Three losing spins are scripted; Escape comes during the wheels of the second.
    for (int k = 0; k < 3; ++k) {
        ScriptStops(fixture.random, 6, 6, 2);
        fixture.random.Push(0);  // the loss sound
    }
    bool pressed = false;
    // The pump calls this on each pass while the wheels turn. Escape is pressed once, during the
    // second spin, and must answer at once.
    fixture.pump.onPass = [&](int) {
        if (game->state.reels.spinCount == 2 && !pressed) {
            pressed = true;
            QTest::keyClick(game->window.get(), Qt::Key_Escape);
            EXPECT_EQ(game->accessibleBoard.LastAnnouncement(), "Auto Spin off: this spin is the last");
        }
    };
    game->spin.RequestSpin();
    fixture.pump.onPass = nullptr;
    EXPECT_FALSE(autoSpin->isChecked());
    // The spin under way when Escape came still finishes, but the third scripted spin never
    // starts, so the count stays at 2.
    EXPECT_EQ(game->state.reels.spinCount, 2);
    EXPECT_EQ(reader.LastAnnouncement(), "No win");
    // With auto spin already off, Escape announces nothing and the last announcement is left as it
    // was.
    QTest::keyClick(game->window.get(), Qt::Key_Escape);  // nothing to stop: nothing said
    EXPECT_EQ(reader.LastAnnouncement(), "No win");
}

TEST_F(AccessibilityTest, F10OpensTheFirstMenuThatCanOpen) {
    QMenuBar* bar = game->window->menuBar();
    bool f10 = false;
    // Looks among the window's shortcuts for one bound to F10.
    for (const QShortcut* shortcut : game->window->findChildren<QShortcut*>())
        f10 = f10 || shortcut->key() == QKeySequence(Qt::Key_F10);
    EXPECT_TRUE(f10);
    game->window->OpenMenuBar();
    EXPECT_EQ(bar->activeAction(), game->menus.fileMenu->menuAction());
    // Opening the menu bar selects the File menu and its New Game entry without opening that
    // submenu.
    EXPECT_EQ(game->menus.fileMenu->activeAction(), game->menus.newGameMenu->menuAction());
    // Chosen as the keyboard chooses: the New Game submenu waits for Right.
    EXPECT_FALSE(game->menus.newGameMenu->isVisible());
    // Any popup left open is closed so the next opening starts fresh.
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    // During a spin only Auto Play can open.
    game->spin.SetMenusEnabled(false);
    game->window->OpenMenuBar();
    EXPECT_EQ(bar->activeAction(), game->menus.autoPlayMenu->menuAction());
    EXPECT_EQ(game->menus.autoPlayMenu->activeAction(), game->menus.autoSpinAction);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    game->spin.SetMenusEnabled(true);
}

TEST_F(AccessibilityTest, ReviewFindsNoRepeatsAndTheBetHasTheFirstFocus) {
    // The bet dome holds the first focus, and no control is named "Click Here".
    EXPECT_EQ(game->window->focusWidget(), game->window->betDome);
    EXPECT_EQ(FindNamed(root, "Click Here"), nullptr);
    game->spin.PlaceBet();
    ScriptStops(fixture.random, 4, 0, 4);
    game->spin.RequestSpin();
    ASSERT_FALSE(Panel().isHidden());
    // The panel holds the question, the answers by number, the category and
    // OK; the answer texts are not read a second time beside their buttons.
    QAccessibleInterface* panel = QAccessible::queryAccessibleInterface(&Panel());
    ASSERT_NE(panel, nullptr);
    QStringList read;
    for (int i = 0; i < panel->childCount(); ++i) {
        QAccessibleInterface* child = panel->child(i);
        ASSERT_NE(child, nullptr);
        // Each child must report its own index, so a reader walking the children visits each one
        // once.
        EXPECT_EQ(panel->indexOfChild(child), i);
        read << child->text(QAccessible::Name);
    }
    for (int row = 0; row < 4; ++row) {
        const QString text = Panel().answerLabels[row]->text().trimmed();
        // Each answer text must appear once, with its number, and never on its own.
        EXPECT_EQ(read.count(text), 0) << text.toStdString();
        EXPECT_EQ(read.count(QString::number(row + 1) + ": " + text), 1) << text.toStdString();
    }
    EXPECT_TRUE(read.contains(Panel().questionLabel->text().trimmed()));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Panel().questionLabel)->role(), QAccessible::Paragraph);
}

TEST_F(AccessibilityTest, TheLeverHoldsTheInputButAnswersTheRest) {
    game->spin.PlaceBet();
    ScriptStops(fixture.random, 6, 6, 2);
    fixture.random.Push(0);
    game->spin.RequestSpin();
    // The scripted losing spin must finish, proving the lever steps let the spin run to its end.
    EXPECT_EQ(game->state.reels.spinCount, 1);
    // Each of the lever's eight steps waits with passes that leave the input alone.
    EXPECT_GE(fixture.pump.holdingPasses, 8);
}

}  // namespace
}  // namespace reelwit::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on an X server: the scrolling banner as the player sees it
// on the screen is the banner the game drew, tick after tick, without the
// window being repainted for a tick; and still once another window that lay
// over it has gone, when the X server has kept nothing of what it showed.
// Prints what differs and exits 1 on any fault.
//   banner_screen_check   (run it under a virtual X server)
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <unistd.h>
#include <xcb/xcb.h>

#include "app/real_services.h"
#include "app/reelwit_window.h"
#include "platform/fonts.h"
#include "support/game_fixture.h"

namespace fs = std::filesystem;

namespace {

// Where the banner window sits in the board.
const QRect kBannerWindow(32, 221, 300, 20);

class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void RunEvents(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// The banner window as the screen shows it, beside the same block of the
// board the game drew; the number of pixels that differ.
int Differences(reelwit::Game& game) {
    reelwit::ReelwitWindow& window = *game.window;
    const QPoint at = window.view->mapTo(&window, kBannerWindow.topLeft());
    const QImage shown = window.screen()
                             ->grabWindow(window.winId(), at.x(), at.y(), kBannerWindow.width(),
                                          kBannerWindow.height())
                             .toImage()
                             .convertToFormat(QImage::Format_RGB32);
    const QImage drawn = game.Client().copy(kBannerWindow);
    if (shown.size() != drawn.size()) return kBannerWindow.width() * kBannerWindow.height();
    int differ = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            if ((shown.pixel(x, y) & 0xffffff) != (drawn.pixel(x, y) & 0xffffff)) ++differ;
    return differ;
}

// Lays a black window over the game's window for a moment, as another
// program's window would be: the X server keeps nothing of what was under it.
void CoverAndUncover(reelwit::ReelwitWindow& window) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const QRect area(window.mapToGlobal(QPoint()), window.size());
    const xcb_window_t cover = xcb_generate_id(connection);
    const std::uint32_t values[] = {screen->black_pixel, 1};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, cover, screen->root, static_cast<std::int16_t>(area.x()),
                      static_cast<std::int16_t>(area.y()), static_cast<std::uint16_t>(area.width()),
                      static_cast<std::uint16_t>(area.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
    xcb_map_window(connection, cover);
    xcb_flush(connection);
    RunEvents(200);
    xcb_destroy_window(connection, cover);
    xcb_flush(connection);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Whatever the test run says: this check is about the X11 screen.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    const fs::path folder = fs::temp_directory_path() / ("reelwit_banner_screen_" + std::to_string(::getpid()) +
                                                        "_" + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    reelwit::testing::WriteGameSet(folder, reelwit::testing::TestGameSet{});
    reelwit::RealServices real;
    int faults = 0;
    {
        reelwit::Game game(real.For(folder));
        game.StartProgram();
        game.window->show();
        game.window->bannerTimer->stop();  // the check ticks the banner itself
        RunEvents(500);

        PaintCounter counter;
        game.window->view->installEventFilter(&counter);
        for (int tick = 1; tick <= 40; ++tick) {
            game.banner.Tick();
            RunEvents(5);
            if (const int differ = Differences(game)) {
                std::printf("tick %d: %d pixels of the banner window differ from what the game drew\n", tick, differ);
                ++faults;
            }
        }
        std::printf("board repainted %d times over 40 ticks\n", counter.paints);
        if (counter.paints != 0) ++faults;

        CoverAndUncover(*game.window);
        RunEvents(300);
        if (const int differ = Differences(game)) {
            std::printf("uncovered: %d pixels of the banner window differ from what the game drew\n", differ);
            ++faults;
        }
        game.banner.Tick();
        RunEvents(5);
        if (const int differ = Differences(game)) {
            std::printf("the tick after that: %d pixels differ\n", differ);
            ++faults;
        }
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    std::printf(faults ? "FAILED\n" : "banner on the screen matches the game's drawing\n");
    return faults ? 1 : 0;
}

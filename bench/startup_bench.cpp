// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up as the player sees it: the real program folder and services, from
// process start to the first painted board. Prints the start figures (see
// start_figures.h) at that first paint and exits; run.sh takes the medians.
#include <QApplication>
#include <QEvent>
#include <cstdlib>

#include "app/real_services.h"
#include "app/reelwit_window.h"
#include "platform/fonts.h"
#include "start_figures.h"

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            PrintStartFigures();
            std::_Exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    reelwit::InstallGameFonts();
    reelwit::RealServices real;
    reelwit::Game game(real.For(argc > 1 ? argv[1] : "."));
    game.StartProgram();
    FirstPaint first;
    game.window->view->installEventFilter(&first);
    game.window->show();
    return app.exec();
}

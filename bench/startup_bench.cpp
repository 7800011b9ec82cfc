// Start-up as the player sees it: the real program folder and services, from
// process start to the first painted board. Prints the wall-clock time (ns
// since the epoch) of that first paint and exits; startup.sh takes the median.
#include <QApplication>
#include <QEvent>
#include <chrono>
#include <cstdio>

#include "app/real_services.h"
#include "app/reelwit_window.h"
#include "platform/fonts.h"

namespace {

class FirstPaint final : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                std::chrono::system_clock::now().time_since_epoch()).count();
            std::printf("%lld\n", static_cast<long long>(ns));
            std::fflush(stdout);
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

// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the least a Qt Widgets program with
// the game's shape does. A main window with one menu and a 558 x 484 picture;
// at its first paint it prints the same figures as startup_bench.
//
//   bare_window                 prints the start figures at the first paint and exits
//   bare_window hold SECONDS    stays that long after the first paint, then prints
//                               "rss_kb N" and "max_rss_kb N" and exits
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

#include "start_figures.h"

namespace {

class Picture final : public QWidget {
public:
    explicit Picture(QWidget* parent) : QWidget(parent), image_(558, 484, QImage::Format_RGB32) {
        setFixedSize(image_.size());
        image_.fill(QColor(128, 128, 128));
        QPainter painter(&image_);
        painter.fillRect(40, 40, 478, 404, QColor(0, 0, 128));
    }
    double holdSeconds = 0;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, image_);
        if (painted_) return;
        painted_ = true;
        if (holdSeconds <= 0) {
            PrintStartFigures();
            std::_Exit(0);
        }
        QTimer::singleShot(static_cast<int>(holdSeconds * 1000), [] {
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("rss_kb %ld\n", ResidentKb());
            std::printf("max_rss_kb %ld\n", usage.ru_maxrss);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }

private:
    QImage image_;
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    QMenu* menu = window.menuBar()->addMenu(QStringLiteral("&Game"));
    menu->addAction(QStringLiteral("E&xit"), &window, &QWidget::close);
    auto* picture = new Picture(&window);
    if (argc > 2 && std::strcmp(argv[1], "hold") == 0) picture->holdSeconds = std::atof(argv[2]);
    window.setCentralWidget(picture);
    window.show();
    return app.exec();
}

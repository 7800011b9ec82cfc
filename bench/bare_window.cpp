// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the game's start-up: the least a Qt Widgets program with
// the game's shape does. A main window with one menu and a 558 x 484 picture;
// at its first paint it prints the same figures as startup_bench.
//
//   bare_window                 prints the start figures at the first paint and exits
//   bare_window hold SECONDS    stays that long after the first paint, then prints
//                               "rss_kb N" and "max_rss_kb N" and exits
//   bare_window banner SECONDS  scrolls a 300 x 20 strip of the picture every
//                               80 ms, repainting only the strip, as the game's
//                               banner does; prints "idle_cpu_percent P" over
//                               SECONDS once the first paint is 2 s past
//   bare_window tick SECONDS    the same timer drawing nothing: what waking
//                               every 80 ms costs a Qt program on this machine
#include <QApplication>
#include <QEvent>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sys/resource.h>

#include "cpu_time.h"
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
    double bannerSeconds = 0;
    bool drawStrip = true;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).drawImage(0, 0, image_);
        if (painted_) return;
        painted_ = true;
        if (bannerSeconds > 0) {
            ScrollBanner();
            return;
        }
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
    // The least a Qt window does for a scrolling banner: a tick every 80 ms
    // that moves a strip of its picture and repaints just that strip.
    void ScrollBanner() {
        static const QRect strip(30, 400, 300, 20);
        auto* tick = new QTimer(this);
        tick->setInterval(80);
        connect(tick, &QTimer::timeout, this, [this] {
            if (!drawStrip) return;
            offset_ = (offset_ + 3) % strip.width();
            QPainter painter(&image_);
            painter.fillRect(strip, QColor(255, 255, 255));
            painter.fillRect(strip.x() + offset_, strip.y(), 40, strip.height(), QColor(200, 0, 0));
            painter.end();
            update(strip);
        });
        tick->start();
        QTimer::singleShot(2000, this, [this] {
            const double cpu0 = CpuSeconds();
            const auto t0 = std::chrono::steady_clock::now();
            QTimer::singleShot(static_cast<int>(bannerSeconds * 1000), [cpu0, t0] {
                const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
                std::printf("idle_cpu_percent %.4f\n", 100 * (CpuSeconds() - cpu0) / wall);
                std::fflush(stdout);
                std::_Exit(0);
            });
        });
    }

    QImage image_;
    bool painted_ = false;
    int offset_ = 0;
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
    if (argc > 2 && std::strcmp(argv[1], "banner") == 0) picture->bannerSeconds = std::atof(argv[2]);
    if (argc > 2 && std::strcmp(argv[1], "tick") == 0) {
        picture->bannerSeconds = std::atof(argv[2]);
        picture->drawStrip = false;
    }
    window.setCentralWidget(picture);
    window.show();
    return app.exec();
}

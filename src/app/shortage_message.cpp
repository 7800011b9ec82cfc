// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/shortage_message.h"

#include <QApplication>
#include <QMessageBox>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <unistd.h>

#include "app/after_first_paint.h"

namespace reelwit {
namespace {

// A window system the player looks at: not the offscreen one of tests and
// scripts, and one the environment names.
bool PlayerCanSeeWindows() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && (std::strcmp(platform, "offscreen") == 0 || std::strcmp(platform, "minimal") == 0)) return false;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Ends the program unless Shown() comes within the patience.
class AppearanceWatch {
public:
    bool Start(std::chrono::seconds patience) {
        try {
            std::thread([state = state_, patience] {
                std::unique_lock<std::mutex> hold(state->mutex);
                if (!state->done.wait_for(hold, patience, [&] { return state->shown; })) ::_exit(1);
            }).detach();
        } catch (const std::system_error&) {
            return false;  // no watch, so no box either
        }
        return true;
    }
    void Shown() {
        std::lock_guard<std::mutex> hold(state_->mutex);
        state_->shown = true;
        state_->done.notify_one();
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable done;
        bool shown = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace

void ShowShortageMessage(const std::string& text, std::uint64_t filesLeft, char* programName) {
    if (filesLeft < kOpenFilesForAMessage || !PlayerCanSeeWindows()) return;
    AppearanceWatch watch;
    if (!watch.Start(std::chrono::seconds(kSecondsForAMessageToAppear))) return;
    // A window system that cannot be reached is fatal to Qt; the message on
    // the error output then stands alone.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
        if (type == QtFatalMsg) ::_exit(1);
    });
    int qtArgc = 1;
    char* qtArgv[] = {programName, nullptr};
    QApplication app(qtArgc, qtArgv);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Reelwit Cannot Start"),
                    QString::fromStdString(text).trimmed(), QMessageBox::Ok);
    AfterFirstPaint(box, [&watch] { watch.Shown(); });
    box.exec();
}

}  // namespace reelwit

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/screen_picture.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#if defined(REELWIT_HAVE_XCB) && QT_CONFIG(xcb)
// REELWIT_SCREEN_PICTURES chooses which half of this file is compiled: the xcb code when the build
// defines REELWIT_HAVE_XCB and Qt was built with xcb, otherwise the stubs further down that refuse
// every Load and CopyTo.
#define REELWIT_SCREEN_PICTURES 1
#include <xcb/xcb.h>
#else
#define REELWIT_SCREEN_PICTURES 0
#endif

namespace reelwit {

#if REELWIT_SCREEN_PICTURES
namespace {

// X coordinates and sizes are 16-bit: a wider picture cannot be kept.
constexpr int kLargestSide = 32767;

// xcb hands each reply to the caller, who frees it with free; ReplyPtr ties that free to scope, so
// every early return releases the reply.
template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
ReplyPtr<Reply> Own(Reply* reply) {
    return ReplyPtr<Reply>(reply, &std::free);
}

// Qt's own connection to the X server, or nothing on any other platform.
xcb_connection_t* X11Connection() {
    // qGuiApp is null before the QGuiApplication exists, and nativeInterface gives null when the
    // platform is not xcb, so Wayland and offscreen both end here with nullptr.
    if (!qGuiApp) return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Whether the server lays out a pixel of this depth and visual as
// QImage::Format_RGB32 does in this machine's memory: 32 bits, x8r8g8b8.
bool StoresAsRgb32(xcb_connection_t* connection, std::uint8_t depth, xcb_visualid_t visual) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    // The strips are sent as QImage's own bytes, so the server must read multi-byte pixels in the
    // host's byte order.
    const auto hostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? XCB_IMAGE_ORDER_LSB_FIRST : XCB_IMAGE_ORDER_MSB_FIRST;
    if (setup->image_byte_order != hostOrder) return false;
    bool wholeWords = false;
    // The last listed pixmap format of this depth decides; 32 bits a pixel with a 32-bit scanline
    // pad means the server's rows match Format_RGB32 rows, which are width × 4 bytes, with no
    // repacking.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) wholeWords = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!wholeWords) return false;
    // The visual is searched on every screen and depth; TrueColor with these masks matches the
    // 0xffRRGGBB word of Format_RGB32.
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d))
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                           v.data->green_mask == 0x00ff00 && v.data->blue_mask == 0x0000ff;
    // A visual id found on no screen counts as not matching.
    return false;
}

// The depth of the window if its pixels are laid out as Format_RGB32; 0 if not.
std::uint8_t Rgb32Depth(xcb_connection_t* connection, xcb_window_t window) {
    const auto geometry = Own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    const auto attributes =
        Own(xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    // A failed request gives a null reply, since the error pointer passed is nullptr, and the
    // window then counts as unusable.
    if (!geometry || !attributes) return 0;
    return StoresAsRgb32(connection, geometry->depth, attributes->visual) ? geometry->depth : 0;
}

}  // namespace

struct ScreenPicture::Server {
    xcb_connection_t* connection;
    xcb_window_t window;
    xcb_pixmap_t pixmap;
    xcb_gcontext_t context;
};

bool ScreenPicture::Load(const QImage& picture) {
    // Releasing first means a failed Load leaves no earlier picture behind, which is why CopyTo
    // refuses until the next Load succeeds.
    Release();
    xcb_connection_t* connection = X11Connection();
    const QWidget* top = target_->window();
    if (!connection || picture.isNull() || picture.width() > kLargestSide || picture.height() > kLargestSide)
        return false;
    // internalWinId is 0 while the top-level widget has no native window; depth then stays 0 and
    // nothing is created on the server.
    const auto window = static_cast<xcb_window_t>(top->internalWinId());
    const std::uint8_t depth = window ? Rgb32Depth(connection, window) : 0;
    if (depth == 0) return false;

    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint16_t>(pixels.width());
    const auto height = static_cast<std::uint16_t>(pixels.height());
    // The ids are chosen by the client and recorded before any request, so Release can free them
    // if a request below fails.
    server_ = new Server{connection, window, xcb_generate_id(connection), xcb_generate_id(connection)};
    std::vector<xcb_void_cookie_t> requests;
    // Checked requests return their errors through the cookies collected here instead of as
    // events, so they can be tested after the whole batch is sent.
    requests.push_back(xcb_create_pixmap_checked(connection, depth, server_->pixmap, window, width, height));
    const std::uint32_t noExposureEvents = 0;
    // GraphicsExposures is off, so copy_area from this context creates no GraphicsExpose or
    // NoExpose events.
    requests.push_back(xcb_create_gc_checked(connection, server_->context, server_->pixmap,
                                             XCB_GC_GRAPHICS_EXPOSURES, &noExposureEvents));
    // Sent in bands of columns, each small enough for one request.
    const std::size_t room = std::size_t{xcb_get_maximum_request_length(connection)} * 4 - 64;
    // The maximum request length is counted in 4-byte words, and 64 bytes are left for the request
    // header. With 262143 words and a height of 600, room is 1048508 bytes, a column takes 2400,
    // so each band has 436 columns; the clamp keeps at least one column and never more than the
    // width.
    const int band = static_cast<int>(std::clamp<std::size_t>(room / (std::size_t{height} * 4), 1, width));
    for (int x = 0; x < width; x += band) {
        // copy gives the strip tightly packed rows, so sizeInBytes is exactly width × height × 4.
        // With width 1000 and band 436, strips start at 0, 436 and 872, the last 128 wide.
        const QImage strip = pixels.copy(x, 0, std::min(band, width - x), height);
        requests.push_back(xcb_put_image_checked(
            connection, XCB_IMAGE_FORMAT_Z_PIXMAP, server_->pixmap, server_->context,
            static_cast<std::uint16_t>(strip.width()), height, static_cast<std::int16_t>(x), 0, 0, depth,
            static_cast<std::uint32_t>(strip.sizeInBytes()), strip.constBits()));
    }
    // Each cookie is checked, which waits on the server; any error reply is owned and freed here
    // and marks the load failed.
    bool kept = true;
    for (const xcb_void_cookie_t request : requests)
        if (Own(xcb_request_check(connection, request))) kept = false;
    if (!kept) {
        Release();
        return false;
    }
    // size_ bounds the blocks that Usable accepts.
    size_ = pixels.size();
    // Expose events arrive at the QWindow rather than at the widget, so the filter goes there.
    if (QWindow* handle = top->windowHandle()) handle->installEventFilter(this);
    return true;
}

// Every block is checked before any is drawn, so either all are copied or none.
bool ScreenPicture::CopyTo(const std::vector<Block>& blocks) {
    // The connection and the window the picture was loaded for must still be the ones in use.
    if (!server_ || X11Connection() != server_->connection ||
        target_->window()->internalWinId() != server_->window)
        return false;
    for (const Block& block : blocks)
        if (!Usable(block)) return false;
    for (const Block& block : blocks) {
        // Block.to is in target coordinates, but the X window belongs to the top-level widget, so
        // the point is mapped into it.
        const QPoint onWindow = target_->mapTo(target_->window(), block.to);
        xcb_copy_area(server_->connection, server_->pixmap, server_->window, server_->context,
                      static_cast<std::int16_t>(block.from.x()), static_cast<std::int16_t>(block.from.y()),
                      static_cast<std::int16_t>(onWindow.x()), static_cast<std::int16_t>(onWindow.y()),
                      static_cast<std::uint16_t>(block.from.width()),
                      static_cast<std::uint16_t>(block.from.height()));
        // copied_ grows to the bounding rectangle of every copy, in target coordinates, and
        // eventFilter repaints that area.
        copied_ |= QRect(block.to, block.from.size());
    }
    // copy_area is only queued; the flush sends the whole batch now without waiting for an answer.
    xcb_flush(server_->connection);
    return true;
}

void ScreenPicture::Release() {
    // The server-side objects are freed only when Qt still uses the connection they were made on;
    // in every case the local record is dropped.
    if (server_ && X11Connection() == server_->connection) {
        xcb_free_gc(server_->connection, server_->context);
        xcb_free_pixmap(server_->connection, server_->pixmap);
        xcb_flush(server_->connection);
    }
    delete server_;
    server_ = nullptr;
    // An empty size_ makes Usable refuse every block until the next Load.
    size_ = {};
}

bool ScreenPicture::Usable(const Block& block) const {
    const QRect at(block.to, block.from.size());
    // The source must lie inside the loaded picture: with a 200×100 picture, from (150,0) with
    // size 60×20 reaches x=210 and is refused.
    if (!QRect(QPoint(), size_).contains(block.from)) return false;
    const QWidget* top = target_->window();
    // A scaled screen would show the block at another size; a hidden or
    // minimised window shows nothing; a child widget over the spot stays on top.
    if (!target_->isVisible() || top->isMinimized() || target_->devicePixelRatioF() != 1.0) return false;
    // Server copies are not clipped to the widget, so a destination reaching past the target's
    // rectangle is refused.
    if (!target_->rect().contains(at)) return false;
    // Only visible direct children count, compared in target coordinates like `at`; children that
    // are windows of their own are skipped.
    for (const QObject* child : target_->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible() && !widget->isWindow() && widget->geometry().intersects(at)) return false;
    }
    return true;
}

#else

// Without xcb every call refuses, so callers always repaint.
struct ScreenPicture::Server {};
bool ScreenPicture::Load(const QImage&) { return false; }
bool ScreenPicture::CopyTo(const std::vector<Block>&) { return false; }
void ScreenPicture::Release() {}
bool ScreenPicture::Usable(const Block&) const { return false; }

#endif

ScreenPicture::ScreenPicture(QWidget* target) : target_(target) {}

// The destructor frees the pixmap and graphics context on the server.
ScreenPicture::~ScreenPicture() { Release(); }

// The event always goes on to the window, since false is returned; an Expose or Paint only asks
// for the copied area to be painted again.
bool ScreenPicture::eventFilter(QObject*, QEvent* event) {
    // Qt answers an expose with the widget's last paint; the copies since
    // then would be lost under it.
    if ((event->type() == QEvent::Expose || event->type() == QEvent::Paint) && !copied_.isEmpty())
        target_->update(copied_);
    return false;
}

}  // namespace reelwit

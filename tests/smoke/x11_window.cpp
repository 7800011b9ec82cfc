// SPDX-License-Identifier: GPL-3.0-or-later
// A small X11 helper for the smoke test: waits for a top-level window whose
// title starts with a prefix, prints that title, and can ask it to close the
// way a window manager's close box does (WM_DELETE_WINDOW).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Prefers the EWMH title, read as UTF8_STRING, and falls back to the legacy WM_NAME only when that
// is absent or empty; an untitled window yields an empty string.
std::string TitleOf(Display* display, Window window) {
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // The length argument counts 32-bit units, so at most 4096 bytes are read; with 8-bit data,
    // count is the number of bytes, which is why it sizes the string directly.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count, &after, &data) ==
            Success && data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    if (title.empty()) {
        char* name = nullptr;
        if (XFetchName(display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    return title;
}

// Looks only at the direct children of root, in the stacking order XQueryTree gives, and returns
// the first whose title starts with prefix, or 0 when none does; an empty prefix matches the first
// child, titled or not.
Window Find(Display* display, Window root, const char* prefix, std::string& title) {
    Window rootReturn, parent;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootReturn, &parent, &children, &count)) return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const std::string name = TitleOf(display, children[i]);
        if (name.rfind(prefix, 0) == 0) {
            found = children[i];
            title = name;
        }
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11-window title|close PREFIX\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) return 3;
    std::string title;
    Window window = 0;
    // Up to 100 tries 100 ms apart, so the window has about ten seconds to appear before the exit
    // status 1.
    for (int i = 0; i < 100 && !window; ++i) {
        window = Find(display, DefaultRootWindow(display), argv[2], title);
        if (!window) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (!window) return 1;
    // Any first argument other than "close" prints the title.
    if (std::strcmp(argv[1], "close") == 0) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        // With no event mask the message goes to the client that owns the window; XFlush pushes it
        // out before the display is closed.
        XSendEvent(display, window, False, NoEventMask, &event);
        XFlush(display);
    } else {
        std::printf("%s\n", title.c_str());
    }
    XCloseDisplay(display);
    return 0;
}

// A small X11 client for display tests: a window with the title, class and
// _NET_WM_PID it is told to set. It prints its window id (decimal) on
// standard output once mapped, appends every key it receives to a file, and
// closes on WM_DELETE_WINDOW unless told to ignore it. With --print-clipboard
// it only prints the X clipboard's text, as another program would paste it.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/select.h>
#include <unistd.h>

namespace {
void usage()
{
    std::fprintf(stderr,
                 "usage: zelmora_testwindow [--title T] [--class C] [--instance I] [--no-pid] [--pid N]\n"
                 "                          [--keys FILE] [--ignore-close] [--size WxH] [--iconic]\n"
                 "       zelmora_testwindow --print-clipboard\n");
}

// Asks the clipboard's owner for its text as UTF-8 and prints it; 1 when
// there is none or no answer within five seconds.
int printClipboard()
{
    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "zelmora_testwindow: cannot open display\n");
        return 1;
    }
    const Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom target = XInternAtom(d, "ZELMORA_CLIPBOARD", False);
    XConvertSelection(d, clipboard, utf8, target, w, CurrentTime);
    XFlush(d);
    const int fd = ConnectionNumber(d);
    for (int waited = 0; waited < 50;) {
        if (XPending(d) == 0) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval tv{0, 100000};
            if (select(fd + 1, &set, nullptr, nullptr, &tv) == 0)
                ++waited;
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type != SelectionNotify)
            continue;
        if (e.xselection.property == None)
            return 1;
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long after = 0;
        unsigned char *data = nullptr;
        if (XGetWindowProperty(d, w, target, 0, 1L << 20, False, AnyPropertyType, &type, &format, &count, &after, &data)
                != Success || !data)
            return 1;
        std::fwrite(data, 1, count, stdout);
        XFree(data);
        XCloseDisplay(d);
        return 0;
    }
    return 1;
}
} // namespace

int main(int argc, char **argv)
{
    std::string title = "Zelmora test window";
    std::string klass = "ZelmoraTest";
    std::string instance = "zelmoratest";
    std::string keysFile;
    bool setPid = true;
    long pid = getpid();
    bool ignoreClose = false;
    bool iconic = false;
    unsigned width = 320;
    unsigned height = 200;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto next = [&]() -> std::string {
            if (i + 1 >= argc) {
                usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (a == "--print-clipboard") return printClipboard();
        else if (a == "--title") title = next();
        else if (a == "--class") klass = next();
        else if (a == "--instance") instance = next();
        else if (a == "--no-pid") setPid = false;
        else if (a == "--pid") pid = std::atol(next().c_str());
        else if (a == "--keys") keysFile = next();
        else if (a == "--ignore-close") ignoreClose = true;
        else if (a == "--iconic") iconic = true;
        else if (a == "--size") {
            const std::string s = next();
            std::sscanf(s.c_str(), "%ux%u", &width, &height);
        } else {
            usage();
            return 2;
        }
    }

    Display *d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "zelmora_testwindow: cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(d);
    Window w = XCreateSimpleWindow(d, RootWindow(d, screen), 10, 10, width, height, 1, BlackPixel(d, screen),
                                   WhitePixel(d, screen));
    // Title: _NET_WM_NAME as UTF-8 (may hold any byte, a NUL included), WM_NAME too.
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom netName = XInternAtom(d, "_NET_WM_NAME", False);
    XChangeProperty(d, w, netName, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(title.data()), int(title.size()));
    XChangeProperty(d, w, XA_WM_NAME, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char *>(title.data()), int(title.size()));
    XClassHint hint;
    hint.res_name = instance.data();
    hint.res_class = klass.data();
    XSetClassHint(d, w, &hint);
    if (setPid) {
        const Atom netPid = XInternAtom(d, "_NET_WM_PID", False);
        long value = pid;
        XChangeProperty(d, w, netPid, XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<unsigned char *>(&value), 1);
    }
    if (iconic) {
        XWMHints *wm = XAllocWMHints();
        wm->flags = StateHint;
        wm->initial_state = IconicState;
        XSetWMHints(d, w, wm);
        XFree(wm);
    }
    Atom deleteAtom = XInternAtom(d, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(d, w, &deleteAtom, 1);
    XSelectInput(d, w, KeyPressMask | StructureNotifyMask);
    XMapWindow(d, w);
    XFlush(d);

    bool announced = false;
    if (iconic) {
        // An iconic window is never mapped; a map request repeated below
        // would restore it.
        XSync(d, False);
        std::printf("%lu\n", static_cast<unsigned long>(w));
        std::fflush(stdout);
        announced = true;
    }
    const int fd = ConnectionNumber(d);
    for (;;) {
        // A map request made while the window manager is still starting can
        // be lost: ask again until the window is mapped.
        if (!announced && XPending(d) == 0) {
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            timeval tv{0, 200000};
            if (select(fd + 1, &set, nullptr, nullptr, &tv) == 0) {
                XMapWindow(d, w);
                XFlush(d);
                continue;
            }
        }
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapNotify && !announced) {
            std::printf("%lu\n", static_cast<unsigned long>(w));
            std::fflush(stdout);
            announced = true;
        } else if (e.type == KeyPress && !keysFile.empty()) {
            const KeySym sym = XLookupKeysym(&e.xkey, 0);
            const char *name = XKeysymToString(sym);
            if (FILE *f = std::fopen(keysFile.c_str(), "a")) {
                std::string mods;
                if (e.xkey.state & ControlMask) mods += "ctrl+";
                if (e.xkey.state & ShiftMask) mods += "shift+";
                if (e.xkey.state & Mod1Mask) mods += "alt+";
                std::fprintf(f, "%s%s\n", mods.c_str(), name ? name : "?");
                std::fclose(f);
            }
        } else if (e.type == ClientMessage && static_cast<Atom>(e.xclient.data.l[0]) == deleteAtom) {
            if (!ignoreClose)
                break;
        } else if (e.type == DestroyNotify) {
            break;
        }
    }
    XCloseDisplay(d);
    return 0;
}

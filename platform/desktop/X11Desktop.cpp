#include "X11Desktop.h"

#include <QElapsedTimer>
#include <QHash>
#include <QLoggingCategory>
#include <QPointer>
#include <QSocketNotifier>

#include <X11/Xatom.h>
#include <X11/Xlib-xcb.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XRes.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <chrono>
#include <climits>
#include <cstdlib>

namespace {

Q_LOGGING_CATEGORY(lcX11Desktop, "zelmora.platform.desktop.x11desktop")

constexpr int kReconnectDelayMs = 5000;
constexpr long kMaxTitleItems = 16384; // 64 KiB of title
constexpr long kMaxListItems = 4096;

// Catches the X errors of the requests made while it lives on one display;
// errors of other displays go to whoever handled them before.
class ErrorTrap
{
public:
    explicit ErrorTrap(Display *display)
        : m_display(display)
        , m_outer(s_current)
    {
        s_current = this;
        m_previous = XSetErrorHandler(&ErrorTrap::handle);
    }
    ~ErrorTrap()
    {
        XSetErrorHandler(m_previous);
        s_current = m_outer;
    }
    ErrorTrap(const ErrorTrap &) = delete;
    ErrorTrap &operator=(const ErrorTrap &) = delete;

    // Waits for the server to process every request sent so far, so that
    // the errors of requests without a reply are caught here too.
    bool syncOk()
    {
        XSync(m_display, False);
        return m_errorCode == 0;
    }
    bool failed() const { return m_errorCode != 0; }
    int errorCode() const { return m_errorCode; }

private:
    static int handle(Display *display, XErrorEvent *event)
    {
        for (ErrorTrap *t = s_current; t; t = t->m_outer) {
            if (t->m_display == display) {
                if (t->m_errorCode == 0)
                    t->m_errorCode = event->error_code;
                return 0;
            }
        }
        ErrorTrap *outermost = s_current;
        while (outermost && outermost->m_outer)
            outermost = outermost->m_outer;
        if (outermost && outermost->m_previous)
            return outermost->m_previous(display, event);
        return 0;
    }

    static inline ErrorTrap *s_current = nullptr;
    Display *m_display;
    ErrorTrap *m_outer;
    XErrorHandler m_previous = nullptr;
    int m_errorCode = 0;
};

Window toWindow(int id)
{
    return static_cast<Window>(static_cast<quint32>(id));
}

std::optional<int> toId(unsigned long xid)
{
    if (xid > static_cast<unsigned long>(INT_MAX))
        return std::nullopt;
    return static_cast<int>(xid);
}

struct Property {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    QByteArray bytes;       // format 8
    QList<unsigned long> values; // format 32 (Xlib hands them out as longs)
    bool isEmpty() const { return items == 0; }
};

// A property asked for and not read yet; `sent` is false when nothing was asked.
struct Ask {
    bool sent = false;
    xcb_get_property_cookie_t cookie{};
};

// What one read asks: a title is the EWMH name or else the ICCCM one, both
// asked at once; the other reads ask one property.
struct Asked {
    Ask first;
    Ask second;
};

template <typename T>
struct FreeDeleter {
    void operator()(T *p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter<T>>;

} // namespace

struct X11Desktop::Impl {
    QByteArray displayName;
    Display *display = nullptr;
    xcb_connection_t *connection = nullptr; // the same connection's XCB side
    bool broken = false;
    bool warnedNoDisplay = false;
    bool xtest = false;
    bool xres = false; // the server tells which process made a window
    QElapsedTimer lastAttempt;

    Atom netActiveWindow = 0;
    Atom netWmPid = 0;
    Atom netWmName = 0;
    Atom utf8String = 0;
    Atom netClientList = 0;
    Atom winClientList = 0;
    Atom netWmState = 0;
    Atom netWmStateHidden = 0;
    Atom netWmDesktop = 0;
    Atom netCurrentDesktop = 0;

    // Who hears of active-window changes, and the notifier on the connection's socket.
    QPointer<QObject> watchReceiver;
    std::function<void()> watchChanged;
    std::unique_ptr<QSocketNotifier> notifier;
    bool drainQueued = false;
    // An active-window change taken from the queue during a read, told at the next drain.
    bool activeChangeSeen = false;

    // While the watch runs, the server reports every change of what is read
    // here: the root's active window and client list, and the properties of
    // each window read once (the window's own property changes and its end
    // are asked for before its first read). Until a report comes, an answer
    // read before is still the server's, and is given without asking.
    struct WindowCache {
        std::optional<std::optional<QString>> title;
        std::optional<bool> hidden;
        std::optional<std::optional<int>> pid;
        std::optional<std::optional<QString>> windowClass;
        // The request that asks for the window's reports, until its outcome
        // is known: a window gone by then sends none, and its id may come
        // back as another window's.
        std::optional<xcb_void_cookie_t> selection;
    };
    std::optional<Window> cachedActive; // 0: none
    Window frontWindow = 0; // the last active window read
    std::optional<QList<int>> cachedClients;
    QHash<Window, WindowCache> tracked;
    // Requests that waited for the server's answer (pointer queries included).
    quint64 roundTrips = 0;
    // Reads that failed for an error (a window gone), not for a missing property.
    quint64 failedTakes = 0;
    quint64 reportReads = 0;

    bool caching() const { return notifier != nullptr; }

    void dropCache()
    {
        cachedActive.reset();
        cachedClients.reset();
        for (const WindowCache &c : std::as_const(tracked))
            forgetSelection(c);
        tracked.clear();
    }

    void forgetSelection(const WindowCache &c)
    {
        if (c.selection && connection)
            xcb_discard_reply(connection, c.selection->sequence);
    }

    void untrack(Window w)
    {
        const auto it = tracked.find(w);
        if (it == tracked.end())
            return;
        forgetSelection(*it);
        tracked.erase(it);
    }

    // Whether the window's reports were asked for while it was there. Called
    // after a later request's answer, so the outcome is in without a wait.
    bool selectionHeld(WindowCache &c)
    {
        if (!c.selection)
            return true;
        xcb_generic_error_t *error = xcb_request_check(connection, *c.selection);
        c.selection.reset();
        if (!error)
            return true;
        std::free(error);
        return false;
    }

    // The window's property changes and its end are reported from now on.
    // A window that is gone answers with an error, which is dropped.
    WindowCache *track(Window w)
    {
        if (!caching() || w == 0)
            return nullptr;
        auto it = tracked.find(w);
        if (it != tracked.end())
            return &*it;
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        WindowCache &c = tracked[w];
        c.selection = xcb_change_window_attributes_checked(connection, xcb_window_t(w), XCB_CW_EVENT_MASK, &mask);
        return &c;
    }

    // A batch of reads (see prefetch()) takes the reports once, at its start:
    // its reads follow within a moment, and a report that comes meanwhile is
    // taken by the next batch or read, as if it had come a moment later.
    // Reading the socket for each read cost a system call each.
    static constexpr std::chrono::milliseconds kBatchLength{2};
    std::chrono::steady_clock::time_point batchUntil{};

    bool inBatch() const { return std::chrono::steady_clock::now() < batchUntil; }

    // Takes the reports that have arrived, without asking the server anything.
    void takeReports()
    {
        if (!caching() || !display || broken)
            return;
        ++reportReads;
        while (XEventsQueued(display, QueuedAfterReading) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            note(event);
        }
    }

    void note(const XEvent &event)
    {
        if (event.type == PropertyNotify) {
            const Window w = event.xproperty.window;
            const Atom atom = event.xproperty.atom;
            if (w == DefaultRootWindow(display)) {
                if (atom == netActiveWindow) {
                    cachedActive.reset();
                    activeChangeSeen = true;
                } else if (atom == netClientList || atom == winClientList) {
                    cachedClients.reset();
                }
                return;
            }
            const auto it = tracked.find(w);
            if (it == tracked.end())
                return;
            if (atom == netWmName || atom == XA_WM_NAME) {
                it->title.reset();
                // The front window's new title is told as a change of the
                // front, so that the watcher need not poll for it.
                if (w == frontWindow)
                    activeChangeSeen = true;
            }
            else if (atom == netWmState)
                it->hidden.reset();
            else if (atom == netWmPid)
                it->pid.reset();
            else if (atom == XA_WM_CLASS)
                it->windowClass.reset();
        } else if (event.type == DestroyNotify) {
            untrack(event.xdestroywindow.window);
        }
    }

    static void onIoError(Display *, void *data)
    {
        // The server went away: the connection is dropped and opened again
        // later instead of ending the process.
        static_cast<Impl *>(data)->broken = true;
    }

    // Answers asked for ahead of their reads (see prefetch()), by kind.
    static constexpr int kPrefetchKinds = 4;
    QHash<Window, Asked> prefetched[kPrefetchKinds];

    void dropConnection()
    {
        notifier.reset();
        drainQueued = false;
        // The replies go with the connection.
        for (QHash<Window, Asked> &kind : prefetched)
            kind.clear();
        dropCache();
        activeChangeSeen = false;
        if (display)
            XCloseDisplay(display);
        display = nullptr;
        connection = nullptr;
        broken = false;
    }

    Display *ensure()
    {
        if (broken) {
            qCWarning(lcX11Desktop) << "X server connection lost";
            dropConnection();
            lastAttempt.start();
        }
        if (display)
            return display;
        if (lastAttempt.isValid() && lastAttempt.elapsed() < kReconnectDelayMs)
            return nullptr;
        lastAttempt.start();
        display = XOpenDisplay(displayName.isEmpty() ? nullptr : displayName.constData());
        if (!display) {
            if (!warnedNoDisplay)
                qCWarning(lcX11Desktop) << "Cannot open X display" << displayName;
            warnedNoDisplay = true;
            return nullptr;
        }
        warnedNoDisplay = false;
        connection = XGetXCBConnection(display);
        XSetIOErrorExitHandler(display, &Impl::onIoError, this);
        const char *names[] = {"_NET_ACTIVE_WINDOW", "_NET_WM_PID", "_NET_WM_NAME", "UTF8_STRING",
                               "_NET_CLIENT_LIST", "_WIN_CLIENT_LIST", "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN",
                               "_NET_WM_DESKTOP", "_NET_CURRENT_DESKTOP"};
        Atom atoms[10] = {};
        XInternAtoms(display, const_cast<char **>(names), 10, False, atoms);
        netActiveWindow = atoms[0];
        netWmPid = atoms[1];
        netWmName = atoms[2];
        utf8String = atoms[3];
        netClientList = atoms[4];
        winClientList = atoms[5];
        netWmState = atoms[6];
        netWmStateHidden = atoms[7];
        netWmDesktop = atoms[8];
        netCurrentDesktop = atoms[9];
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        xtest = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
        // Client ids, and with them the pid, came with version 1.2.
        xres = XResQueryExtension(display, &eventBase, &errorBase) && XResQueryVersion(display, &major, &minor)
            && (major > 1 || (major == 1 && minor >= 2));
        if (watchChanged)
            setUpWatch();
        return display;
    }

    // The root window's property changes arrive as events on this connection.
    void setUpWatch()
    {
        dropCache();
        XSelectInput(display, DefaultRootWindow(display), PropertyChangeMask);
        XFlush(display);
        notifier = std::make_unique<QSocketNotifier>(ConnectionNumber(display), QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, notifier.get(), [this] { drain(); });
        scheduleDrain();
    }

    // Replies read for a query may have brought events along into Xlib's
    // queue, where the socket no longer shows them: they are taken next.
    void scheduleDrain()
    {
        if (drainQueued || !notifier)
            return;
        drainQueued = true;
        QMetaObject::invokeMethod(notifier.get(), [this] { drain(); }, Qt::QueuedConnection);
    }

    void drain()
    {
        drainQueued = false;
        if (!display || broken)
            return;
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            note(event);
        }
        const bool changed = activeChangeSeen;
        activeChangeSeen = false;
        if (changed && watchReceiver && watchChanged)
            watchChanged();
    }

    // Asks for a property without waiting for the answer.
    Ask ask(Window w, Atom name, Atom type, long maxItems)
    {
        Ask a;
        if (!display || w == 0)
            return a;
        a.cookie = xcb_get_property(connection, 0, xcb_window_t(w), xcb_atom_t(name), xcb_atom_t(type), 0,
                                    uint32_t(maxItems));
        a.sent = true;
        return a;
    }

    void discard(const Ask &a)
    {
        if (a.sent && connection)
            xcb_discard_reply(connection, a.cookie.sequence);
    }

    // The answer to ask(); false when the window is gone or the property is missing.
    bool take(const Ask &a, Property &out)
    {
        if (!a.sent || !connection) {
            ++failedTakes;
            return false;
        }
        ++roundTrips;
        xcb_generic_error_t *error = nullptr;
        const XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(connection, a.cookie, &error));
        std::free(error);
        if (!reply) {
            ++failedTakes;
            if (xcb_connection_has_error(connection))
                broken = true;
            return false;
        }
        noteQueuedEvents();
        if (reply->type == XCB_NONE)
            return false;
        out.type = reply->type;
        out.format = reply->format;
        const int length = xcb_get_property_value_length(reply.get());
        const auto *data = static_cast<const char *>(xcb_get_property_value(reply.get()));
        if (reply->format == 8) {
            out.items = unsigned(length);
            out.bytes = QByteArray(data, length);
        } else if (reply->format == 32) {
            const auto *values = reinterpret_cast<const uint32_t *>(data);
            out.items = unsigned(length) / 4;
            out.values.reserve(int(out.items));
            for (unsigned long i = 0; i < out.items; ++i)
                out.values.append(values[i]);
        } else if (reply->format == 16) {
            out.items = unsigned(length) / 2;
        }
        return true;
    }

    // Waiting for an answer may have brought events along into the queue,
    // where the socket no longer shows them: they are taken next.
    void noteQueuedEvents()
    {
        if (watchChanged && XEventsQueued(display, QueuedAfterReading) > 0)
            scheduleDrain();
    }

    // Whether a read may answer from the cache: the reports that came are taken first.
    bool fromCache()
    {
        if (!caching())
            return false;
        if (!inBatch())
            takeReports();
        if (activeChangeSeen)
            scheduleDrain();
        return caching();
    }

    bool read(Window w, Atom name, Atom type, long maxItems, Property &out)
    {
        return take(ask(w, name, type, maxItems), out);
    }

    std::optional<unsigned long> takeCardinal(const Ask &a)
    {
        Property p;
        if (!take(a, p) || p.format != 32 || p.values.isEmpty())
            return std::nullopt;
        return p.values.first();
    }

    std::optional<unsigned long> readCardinal(Window w, Atom name, Atom type)
    {
        return takeCardinal(ask(w, name, type, 1));
    }

    std::optional<Window> activeWindow()
    {
        if (!ensure())
            return std::nullopt;
        if (fromCache() && cachedActive)
            return *cachedActive ? std::optional<Window>(*cachedActive) : std::nullopt;
        const quint64 failed = failedTakes;
        const auto w = readCardinal(DefaultRootWindow(display), netActiveWindow, XA_WINDOW);
        const bool answered = failedTakes == failed;
        if (!w || *w == 0 || !toId(*w)) {
            if (answered && caching())
                cachedActive = Window(0);
            return std::nullopt;
        }
        if (caching())
            cachedActive = static_cast<Window>(*w);
        frontWindow = static_cast<Window>(*w);
        return static_cast<Window>(*w);
    }

    Ask askPid(Window w) { return ask(w, netWmPid, XA_CARDINAL, 1); }

    std::optional<int> takePid(const Ask &a)
    {
        const auto pid = takeCardinal(a);
        // A stored 0 says nothing about the process.
        if (!pid || *pid == 0 || *pid > static_cast<unsigned long>(INT_MAX))
            return std::nullopt;
        return static_cast<int>(*pid);
    }

    std::optional<int> pidOf(Window w) { return takePid(askPid(w)); }

    // The process of the connection that made the window, as the server
    // knows it: for a window that names none itself. A client of another
    // machine, or one the server cannot tell, has none.
    std::optional<int> clientPid(Window w)
    {
        if (!xres || !display)
            return std::nullopt;
        XResClientIdSpec spec{w, XRES_CLIENT_ID_PID_MASK};
        long count = 0;
        XResClientIdValue *values = nullptr;
        std::optional<int> pid;
        ErrorTrap trap(display);
        ++roundTrips;
        if (XResQueryClientIds(display, 1, &spec, &count, &values) == Success && !trap.failed()) {
            for (long i = 0; i < count && !pid; ++i) {
                const pid_t p = XResGetClientPid(&values[i]);
                if (p > 0 && p <= INT_MAX)
                    pid = int(p);
            }
        }
        if (values)
            XResClientIdsDestroy(count, values);
        return pid;
    }

    // _NET_WM_PID, or else the server's word: a missing property is no
    // missing process. A window gone answers nothing.
    std::optional<int> takeWindowPid(const Ask &a, Window w)
    {
        const quint64 failed = failedTakes;
        const std::optional<int> named = takePid(a);
        if (named || failedTakes != failed)
            return named;
        return clientPid(w);
    }

    QString decode(const Property &p) const
    {
        QByteArray bytes = p.bytes;
        const int nul = bytes.indexOf('\0');
        if (nul >= 0)
            bytes.truncate(nul);
        if (p.type == XA_STRING)
            return QString::fromLatin1(bytes);
        return QString::fromUtf8(bytes);
    }

    Asked askTitle(Window w)
    {
        return {ask(w, netWmName, AnyPropertyType, kMaxTitleItems), ask(w, XA_WM_NAME, AnyPropertyType, kMaxTitleItems)};
    }

    std::optional<QString> takeTitle(const Asked &a)
    {
        Property p;
        const bool named = take(a.first, p) && p.format == 8 && !p.isEmpty();
        Property legacy;
        const bool legacyNamed = take(a.second, legacy) && legacy.format == 8;
        if (named)
            return decode(p);
        if (legacyNamed)
            return decode(legacy);
        return std::nullopt;
    }

    // A read through the cache: the answer held for the window, or else the
    // server's, kept when the server answered.
    template <typename T, typename Read>
    T cachedRead(Window w, Prefetch what, std::optional<T> WindowCache::*slot, Read read)
    {
        WindowCache *c = fromCache() ? track(w) : nullptr;
        if (c && (c->*slot)) {
            discardPrefetched(what, w);
            return *(c->*slot);
        }
        const quint64 failed = failedTakes;
        T value = read(asked(what, w));
        // The record may have gone with a report taken during the read.
        const auto again = c ? tracked.find(w) : tracked.end();
        if (again != tracked.end()) {
            // A window that was gone when its reports were asked for, or by
            // the read, is forgotten: no report would tell of its end, and a
            // new window with its id would be answered from the old one.
            if (failedTakes != failed || !selectionHeld(*again))
                untrack(w);
            else
                (*again).*slot = value;
        }
        return value;
    }

    std::optional<QString> titleOf(Window w)
    {
        return cachedRead(w, Prefetch::Titles, &WindowCache::title, [this](const Asked &a) { return takeTitle(a); });
    }
    std::optional<int> pidOfCached(Window w)
    {
        return cachedRead(w, Prefetch::ProcessIds, &WindowCache::pid,
                          [this, w](const Asked &a) { return takeWindowPid(a.first, w); });
    }
    bool hiddenCached(Window w)
    {
        return cachedRead(w, Prefetch::States, &WindowCache::hidden, [this](const Asked &a) { return takeHidden(a.first); });
    }
    std::optional<QString> classCached(Window w)
    {
        return cachedRead(w, Prefetch::Classes, &WindowCache::windowClass,
                          [this](const Asked &a) { return takeClass(a.first); });
    }

    // Whether a read of this kind for the window would be answered without asking.
    bool cached(Prefetch what, Window w) const
    {
        if (!caching())
            return false;
        const auto it = tracked.constFind(w);
        if (it == tracked.cend())
            return false;
        switch (what) {
        case Prefetch::Titles:
            return it->title.has_value();
        case Prefetch::States:
            return it->hidden.has_value();
        case Prefetch::ProcessIds:
            return it->pid.has_value();
        case Prefetch::Classes:
            return it->windowClass.has_value();
        }
        return false;
    }

    void discardPrefetched(Prefetch what, Window w)
    {
        const Asked a = prefetched[int(what)].take(w);
        discard(a.first);
        discard(a.second);
    }

    Ask askState(Window w) { return ask(w, netWmState, XA_ATOM, 1024); }

    bool takeHidden(const Ask &a)
    {
        Property p;
        return take(a, p) && p.values.contains(netWmStateHidden);
    }

    Ask askClass(Window w) { return ask(w, XA_WM_CLASS, XA_STRING, 1024); }

    std::optional<QString> takeClass(const Ask &a)
    {
        Property p;
        if (!take(a, p) || p.format != 8)
            return std::nullopt;
        // "instance\0class\0"
        const QList<QByteArray> parts = p.bytes.split('\0');
        if (parts.size() < 2)
            return std::nullopt;
        return QString::fromLatin1(parts.at(1));
    }

    Asked askFor(Prefetch what, Window w)
    {
        switch (what) {
        case Prefetch::Titles:
            return askTitle(w);
        case Prefetch::States:
            return {askState(w), {}};
        case Prefetch::ProcessIds:
            return {askPid(w), {}};
        case Prefetch::Classes:
            return {askClass(w), {}};
        }
        return {};
    }

    // The answer fetched ahead for this one read, or else a fresh question.
    Asked asked(Prefetch what, Window w)
    {
        Asked a = prefetched[int(what)].take(w);
        if (!a.first.sent)
            a = askFor(what, w);
        return a;
    }

    // After an action the answers fetched before it may no longer hold.
    void dropPrefetched()
    {
        batchUntil = {};
        for (QHash<Window, Asked> &kind : prefetched) {
            for (const Asked &a : std::as_const(kind)) {
                discard(a.first);
                discard(a.second);
            }
            kind.clear();
        }
    }

    // Sends a client message to the root window of w's screen, as the EWMH
    // asks of pagers and taskbars.
    bool sendToRoot(Window root, Window w, Atom type, long l0, long l1, long l2 = 0, long l3 = 0, long l4 = 0)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.serial = 0;
        event.xclient.send_event = True;
        event.xclient.display = display;
        event.xclient.window = w;
        event.xclient.message_type = type;
        event.xclient.format = 32;
        event.xclient.data.l[0] = l0;
        event.xclient.data.l[1] = l1;
        event.xclient.data.l[2] = l2;
        event.xclient.data.l[3] = l3;
        event.xclient.data.l[4] = l4;
        return XSendEvent(display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event) != 0;
    }

    void collectByPid(Window parent, int pid, QList<int> &out, int depth)
    {
        if (depth > 64)
            return;
        Window root = 0;
        Window parentReturn = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        {
            ErrorTrap trap(display);
            const Status ok = XQueryTree(display, parent, &root, &parentReturn, &children, &count);
            if (!ok || trap.failed()) {
                if (children)
                    XFree(children);
                return;
            }
        }
        // This level first, then each subtree in turn.
        for (unsigned int i = 0; i < count; ++i) {
            const auto p = pidOf(children[i]);
            if (p && *p == pid) {
                if (const auto id = toId(children[i]))
                    out.append(*id);
            }
        }
        for (unsigned int i = 0; i < count; ++i)
            collectByPid(children[i], pid, out, depth + 1);
        if (children)
            XFree(children);
    }
};

X11Desktop::X11Desktop(const QByteArray &displayName)
    : d(std::make_unique<Impl>())
{
    d->displayName = displayName;
}

X11Desktop::~X11Desktop()
{
    d->dropConnection();
}

bool X11Desktop::isConnected()
{
    return d->ensure() != nullptr;
}

quint64 X11Desktop::roundTrips() const
{
    return d->roundTrips;
}

quint64 X11Desktop::reportReads() const
{
    return d->reportReads;
}

DesktopBackend::ActiveWindow X11Desktop::activeWindow()
{
    ActiveWindow result;
    const auto w = d->activeWindow();
    if (!w)
        return result;
    result.windowId = *toId(*w);
    // Both asked at once, unless the cache holds them.
    const QList<int> one{result.windowId};
    prefetch(Prefetch::ProcessIds, one);
    prefetch(Prefetch::Titles, one);
    result.processId = d->pidOfCached(*w).value_or(0);
    result.title = d->titleOf(*w).value_or(QString());
    return result;
}

int X11Desktop::activeWindowId()
{
    const auto w = d->activeWindow();
    return w ? *toId(*w) : 0;
}

std::optional<int> X11Desktop::windowProcessId(int windowId)
{
    if (!d->ensure())
        return std::nullopt;
    return d->pidOfCached(toWindow(windowId));
}

std::optional<QString> X11Desktop::windowTitle(int windowId)
{
    if (!d->ensure())
        return std::nullopt;
    return d->titleOf(toWindow(windowId));
}

std::optional<QString> X11Desktop::windowClass(int windowId)
{
    if (!d->ensure())
        return std::nullopt;
    return d->classCached(toWindow(windowId));
}

QList<int> X11Desktop::clientWindows()
{
    QList<int> result;
    if (!d->ensure())
        return result;
    if (d->fromCache() && d->cachedClients)
        return *d->cachedClients;
    const Window root = DefaultRootWindow(d->display);
    Property p;
    const quint64 failed = d->failedTakes;
    if (d->read(root, d->netClientList, XA_WINDOW, kMaxListItems, p)
        || d->read(root, d->winClientList, XA_CARDINAL, kMaxListItems, p)) {
        result.reserve(p.values.size());
        for (unsigned long w : std::as_const(p.values)) {
            if (const auto id = toId(w))
                result.append(*id);
        }
    }
    // A missing list is an answer too; only an error leaves nothing to keep.
    if (d->failedTakes == failed && d->caching())
        d->cachedClients = result;
    return result;
}

QList<int> X11Desktop::windowsOfProcess(int processId)
{
    QList<int> result;
    if (!d->ensure())
        return result;
    d->collectByPid(DefaultRootWindow(d->display), processId, result, 0);
    return result;
}

bool X11Desktop::isMinimized(int windowId)
{
    if (windowId == 0 || !d->ensure())
        return false;
    return d->hiddenCached(toWindow(windowId));
}

std::optional<QPoint> X11Desktop::pointerPosition()
{
    if (!d->ensure())
        return std::nullopt;
    xcb_connection_t *c = d->connection;
    xcb_generic_error_t *error = nullptr;
    ++d->roundTrips;
    const XcbReply<xcb_query_pointer_reply_t> reply(
        xcb_query_pointer_reply(c, xcb_query_pointer(c, xcb_window_t(DefaultRootWindow(d->display))), &error));
    std::free(error);
    if (!reply) {
        if (xcb_connection_has_error(c))
            d->broken = true;
        return std::nullopt;
    }
    d->noteQueuedEvents();
    return QPoint(reply->root_x, reply->root_y);
}

void X11Desktop::prefetch(Prefetch what, const QList<int> &windowIds)
{
    if (!d->ensure())
        return;
    d->batchUntil = {};
    d->fromCache();
    d->batchUntil = std::chrono::steady_clock::now() + Impl::kBatchLength;
    for (const int id : windowIds) {
        const Window w = toWindow(id);
        if (w == 0 || d->cached(what, w))
            continue;
        d->track(w);
        QHash<Window, Asked> &kind = d->prefetched[int(what)];
        if (!kind.contains(w))
            kind.insert(w, d->askFor(what, w));
    }
    xcb_flush(d->connection);
}

void X11Desktop::dropPrefetched()
{
    d->dropPrefetched();
}

void X11Desktop::activate(int windowId)
{
    if (!d->ensure())
        return;
    d->dropPrefetched();
    Display *display = d->display;
    const Window w = toWindow(windowId);
    ErrorTrap trap(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, w, &attributes) || trap.failed()) {
        qCDebug(lcX11Desktop) << "activate: no such window" << windowId;
        return;
    }
    // A window on another desktop: switch there first, as a pager would.
    const auto desktop = d->readCardinal(w, d->netWmDesktop, XA_CARDINAL);
    if (desktop && *desktop != 0xFFFFFFFFul) {
        const auto current = d->readCardinal(attributes.root, d->netCurrentDesktop, XA_CARDINAL);
        if (current && *current != *desktop)
            d->sendToRoot(attributes.root, attributes.root, d->netCurrentDesktop, long(*desktop), CurrentTime);
    }
    d->sendToRoot(attributes.root, w, d->netActiveWindow, 2 /* source: pager */, CurrentTime);
    if (!trap.syncOk())
        qCDebug(lcX11Desktop) << "activate: X error" << trap.errorCode() << "for window" << windowId;
}

void X11Desktop::close(int windowId)
{
    if (windowId == 0 || !d->ensure())
        return;
    d->dropPrefetched();
    ErrorTrap trap(d->display);
    XDestroyWindow(d->display, toWindow(windowId));
    if (!trap.syncOk())
        qCDebug(lcX11Desktop) << "close: X error" << trap.errorCode() << "for window" << windowId;
}

void X11Desktop::minimize(int windowId)
{
    if (!d->ensure())
        return;
    d->dropPrefetched();
    Display *display = d->display;
    const Window w = toWindow(windowId);
    // On a display of one screen the request goes out without waiting for
    // the server: the two round trips held the block for milliseconds while
    // the server was busy. The message goes to the root, which cannot fail;
    // the window manager ignores a window gone meanwhile.
    if (ScreenCount(display) == 1) {
        XIconifyWindow(display, w, DefaultScreen(display));
        XFlush(display);
        return;
    }
    ErrorTrap trap(display);
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, w, &attributes) || trap.failed()) {
        qCDebug(lcX11Desktop) << "minimize: no such window" << windowId;
        return;
    }
    XIconifyWindow(display, w, XScreenNumberOfScreen(attributes.screen));
    if (!trap.syncOk())
        qCDebug(lcX11Desktop) << "minimize: X error" << trap.errorCode() << "for window" << windowId;
}

void X11Desktop::sendKeyChord(KeyChord chord)
{
    if (!d->ensure())
        return;
    d->dropPrefetched();
    if (!d->xtest) {
        qCWarning(lcX11Desktop) << "The X server has no XTest extension: cannot send keys";
        return;
    }
    KeySym modifier = XK_Control_L;
    KeySym key = XK_w;
    switch (chord) {
    case KeyChord::CloseTab:
        break;
    case KeyChord::NewTab:
        key = XK_t;
        break;
    case KeyChord::Home:
        modifier = XK_Alt_L;
        key = XK_Home;
        break;
    }
    Display *display = d->display;
    const KeyCode modifierCode = XKeysymToKeycode(display, modifier);
    const KeyCode keyCode = XKeysymToKeycode(display, key);
    if (modifierCode == 0 || keyCode == 0) {
        qCWarning(lcX11Desktop) << "The keyboard map has no key for the chord";
        return;
    }
    ErrorTrap trap(display);
    XTestFakeKeyEvent(display, modifierCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, True, CurrentTime);
    XTestFakeKeyEvent(display, keyCode, False, CurrentTime);
    XTestFakeKeyEvent(display, modifierCode, False, CurrentTime);
    if (!trap.syncOk())
        qCDebug(lcX11Desktop) << "sendKeyChord: X error" << trap.errorCode();
}

bool X11Desktop::watchActiveWindow(QObject *receiver, std::function<void()> changed)
{
    d->watchReceiver = receiver;
    d->watchChanged = receiver ? std::move(changed) : std::function<void()>();
    if (!d->watchChanged) {
        d->notifier.reset();
        d->dropCache();
        if (d->display)
            XSelectInput(d->display, DefaultRootWindow(d->display), NoEventMask);
        return true;
    }
    // Without a server now, the watch starts with the connection.
    if (d->display)
        d->setUpWatch();
    else
        d->ensure();
    return true;
}

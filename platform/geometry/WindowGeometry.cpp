#include "WindowGeometry.h"
#include "WindowBackdrop.h"

#include "platform/base/SteadyClock.h"
#include "platform/desktop/UtilsLinux.h"
#include "platform/facade/Platform.h"

#include <QGuiApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>

#include <algorithm>

Q_LOGGING_CATEGORY(lcWindowGeometry, "zelmora.platform.geometry.windowgeometry")

namespace {
constexpr int kDefaultScreenWidth = 1024;
constexpr int kDefaultScreenHeight = 768;

QRect unitedRect(const QList<WindowGeometry::ScreenArea> &screens, bool log, const char *tag)
{
    QRect united;
    for (const auto &screen : screens) {
        if (log)
            qCInfo(lcWindowGeometry).noquote() << tag << "Found screen:" << screen.name
                                               << "with available geometry:" << screen.available;
        united = united.united(screen.available);
    }
    return united;
}
} // namespace

WindowGeometry::WindowGeometry(CommonSettings *commonSettings, QObject *parent)
    : QObject(parent)
    , m_commonSettings(commonSettings)
    , m_startMinimized([] { return false; })
{
    new WindowBackdrop(this);
}

void WindowGeometry::setSettingsAccess(SettingsAccess access)
{
    m_settings = std::move(access);
}

void WindowGeometry::setStartMinimizedSetting(std::function<bool()> setting)
{
    m_startMinimized = setting ? std::move(setting) : [] { return false; };
}

QList<WindowGeometry::ScreenArea> WindowGeometry::currentScreens(int *primary)
{
    PlatformHardware *hardware = Platform::instance()->hardware();
    const QList<QScreen *> screens = hardware->screens();
    QScreen *primaryScreen = hardware->primaryScreen();
    QList<ScreenArea> areas;
    *primary = -1;
    for (QScreen *screen : screens) {
        if (screen == primaryScreen)
            *primary = int(areas.size());
        areas.append({screen->name(), screen->availableGeometry()});
    }
    return areas;
}

int WindowGeometry::fallbackHeight(const QRect *primaryAvailable)
{
    if (!primaryAvailable)
        return 600;
    const int h = primaryAvailable->height();
    if (h >= 1080)
        return 800;
    if (h >= 900)
        return 700;
    return 600;
}

void WindowGeometry::loadWindowState()
{
    if (!m_commonSettings)
        return;
    const auto load = [this](int type) {
        return m_settings.load ? m_settings.load(type, QVariant()) : QVariant();
    };
    const QVariant size = load(CommonMainWindowSize);
    qCInfo(lcWindowGeometry) << "[load window state] Raw 'size' variant:" << size;
    const QVariant point = load(CommonMainWindowPoint);
    qCInfo(lcWindowGeometry) << "[loadWindowState] Raw 'point' variant:" << point;
    const QVariant maximized = load(CommonMainWindowMaximized);
    qCInfo(lcWindowGeometry) << "[load window state] Raw 'maximized' variant:" << maximized;
    const QVariant watcherInfo = load(CommonDisplayWatcherInfo);

    QScreen *primary = Platform::instance()->hardware()->primaryScreen();
    const QRect primaryArea = primary ? primary->availableGeometry() : QRect();

    QSize windowSize;
    const QSize stored = size.toSize();
    if (!size.isNull() && stored.width() >= 0 && stored.height() >= 0) {
        windowSize = stored;
        m_commonSettings->setMainWindowSize(windowSize);
        qCInfo(lcWindowGeometry) << "[load window state] Applied saved size:" << windowSize;
    } else {
        windowSize = QSize(1000, fallbackHeight(primary ? &primaryArea : nullptr));
        m_commonSettings->setMainWindowSize(windowSize);
        qCInfo(lcWindowGeometry) << "[load window state] No valid size found. Applied fallback size:" << windowSize;
    }

    if (point.isNull()) {
        QPoint centre;
        if (primary) {
            centre = QPoint((primaryArea.left() + primaryArea.right()) / 2 - windowSize.width() / 2,
                            (primaryArea.top() + primaryArea.bottom()) / 2 - windowSize.height() / 2);
        } else {
            // No screen at all: the assumed screen of the position checks.
            centre = QPoint((kDefaultScreenWidth - windowSize.width()) / 2,
                            (kDefaultScreenHeight - windowSize.height()) / 2);
        }
        m_commonSettings->setMainWindowPoint(centre);
        qCInfo(lcWindowGeometry) << "[load window state] No valid position found. Applied calculated center position:"
                                 << centre;
    } else {
        m_commonSettings->setMainWindowPoint(point.toPoint());
        qCInfo(lcWindowGeometry) << "[load window state] Applied saved position:" << point.toPoint();
    }

    m_commonSettings->setMainWindowMaximized(!maximized.isNull() && maximized.toBool());
    qCInfo(lcWindowGeometry).noquote() << "[load window state] Final maximized state:"
                                       << (m_commonSettings->mainWindowMaximized() ? "true" : "false");
    m_commonSettings->setShouldShowWatcherInfo(!watcherInfo.isNull() && watcherInfo.toBool());
    m_commonSettings->setLoaded(true);
}

void WindowGeometry::saveWindowState()
{
    if (!m_commonSettings)
        return;
    qCInfo(lcWindowGeometry) << "[save window state] saveWindowState() called from QML.";
    qCInfo(lcWindowGeometry) << "[save window state]   - Size to save:" << m_commonSettings->mainWindowSize();
    qCInfo(lcWindowGeometry) << "[save window state]   - Position to save:" << m_commonSettings->mainWindowPoint();
    qCInfo(lcWindowGeometry) << "[save window state]   - Maximized state to save:"
                             << m_commonSettings->mainWindowMaximized();
    if (m_settings.save) {
        m_settings.save(CommonMainWindowSize, m_commonSettings->mainWindowSize());
        m_settings.save(CommonMainWindowPoint, m_commonSettings->mainWindowPoint());
        m_settings.save(CommonMainWindowMaximized, m_commonSettings->mainWindowMaximized());
    }
    qCInfo(lcWindowGeometry) << "[save window state] Called SettingsManager::save() for all properties.";
}

QPoint WindowGeometry::validatePosition(const QRect &window, const QList<ScreenArea> &screens, int primary)
{
    qCInfo(lcWindowGeometry) << "[validate window state] Received position check for rect:" << window;
    if (screens.isEmpty()) {
        qCWarning(lcWindowGeometry)
            << "[validate window state] No screens found! Centering on a default 1024x768 screen.";
        return QPoint((kDefaultScreenWidth - window.width()) / 2, (kDefaultScreenHeight - window.height()) / 2);
    }
    const QRect united = unitedRect(screens, true, "[validate window state]");
    qCInfo(lcWindowGeometry) << "[validate window state] Total available geometry (united rect):" << united;
    if (united.contains(window)) {
        qCInfo(lcWindowGeometry)
            << "[validate window state] SUCCESS: Position is fully on-screen. Returning original point.";
        return window.topLeft();
    }
    qCWarning(lcWindowGeometry) << "[validate window state] FAILED: Position is partially or fully off-screen. Resetting.";
    const QRect area = screens.at(primary >= 0 && primary < screens.size() ? primary : 0).available;
    const QPoint centred(area.left() + (area.width() - window.width()) / 2,
                         area.top() + (area.height() - window.height()) / 2);
    qCInfo(lcWindowGeometry) << "[validate window state] New centered position:" << centred;
    return centred;
}

QPoint WindowGeometry::validateWindowPosition(int x, int y, int width, int height)
{
    int primary = -1;
    const QList<ScreenArea> screens = currentScreens(&primary);
    return validatePosition(QRect(x, y, width, height), screens, primary);
}

QPoint WindowGeometry::nudgePosition(const QRect &window, const QList<ScreenArea> &screens)
{
    qCInfo(lcWindowGeometry) << "[nudge window] Checking rect:" << window;
    if (screens.isEmpty()) {
        qCWarning(lcWindowGeometry) << "[nudge window] No screens found! Centering on a default 1024x768 screen.";
        return QPoint((kDefaultScreenWidth - window.width()) / 2, (kDefaultScreenHeight - window.height()) / 2);
    }
    const QRect u = unitedRect(screens, false, "[nudge window]");
    if (u.contains(window)) {
        qCInfo(lcWindowGeometry) << "[nudge window] Window is fully on-screen. No nudge needed.";
        return window.topLeft();
    }
    int x = window.x();
    int y = window.y();
    if (x + window.width() > u.right() + 1)
        x = u.right() + 1 - window.width();
    if (x < u.left())
        x = u.left();
    if (y + window.height() > u.bottom() + 1)
        y = u.bottom() + 1 - window.height();
    if (y < u.top())
        y = u.top();
    const QPoint nudged(x, y);
    qCInfo(lcWindowGeometry) << "[nudge window] Nudged from" << window.topLeft() << "to" << nudged;
    return nudged;
}

QPoint WindowGeometry::keptInside(const QRect &window, const QRect &available)
{
    if (!available.isValid())
        return window.topLeft();
    int x = std::min(window.x(), available.right() + 1 - window.width());
    int y = std::min(window.y(), available.bottom() + 1 - window.height());
    x = std::max(x, available.left());
    y = std::max(y, available.top());
    return QPoint(x, y);
}

QPoint WindowGeometry::centredOver(const QRect &parent, const QSize &size, const QRect &available)
{
    const QPoint centre = parent.center();
    const QRect centred(centre.x() - (size.width() - 1) / 2, centre.y() - (size.height() - 1) / 2, size.width(),
                        size.height());
    return keptInside(centred, available);
}

namespace {
// The area a window on `at` may use: the screen there, else the window's own.
QRect availableAt(const QPoint &at, const QWindow *fallback)
{
    QScreen *screen = QGuiApplication::screenAt(at);
    if (!screen && fallback)
        screen = fallback->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// The window's outer size: a hidden window that never showed has no frame yet.
QSize outerSize(const QWindow *window)
{
    const QMargins frame = window->frameMargins();
    return window->size().grownBy(frame);
}

// The places a window that keeps to its screen has held since it showed. The
// window manager may answer one of the program's earlier requests late and
// put the window back at one of them, where at its new size it reaches past
// the screen's edge; a place the user moves it to is a new one.
class HeldPlaces : public QObject
{
public:
    static HeldPlaces *of(QWindow *window)
    {
        for (QObject *child : window->children())
            if (auto *held = dynamic_cast<HeldPlaces *>(child))
                return held;
        return new HeldPlaces(window);
    }

    // Watches the window's moves from now on.
    void watch();

    void remember(const QPoint &at)
    {
        if (!m_places.contains(at))
            m_places.append(at);
    }
    bool held(const QPoint &at) const { return m_places.contains(at); }
    void forget() { m_places.clear(); }
    // The height the window grows to; until it is reported, a move back would
    // carry a height already left behind.
    void expect(int height) { m_height = height; }
    bool grown() const { return m_height <= 0 || m_window->height() == m_height; }

private:
    explicit HeldPlaces(QWindow *window)
        : QObject(window)
        , m_window(window)
    {
        // A showing starts afresh: its places and the height it grows to.
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (!visible) {
                forget();
                m_height = -1;
            }
        });
    }

    QWindow *m_window;
    bool m_watching = false;
    int m_height = -1;
    QList<QPoint> m_places;
};

// Where `window` has to stand to lie inside its screen, at `height` if given.
QPoint insideAt(const QWindow *window, int height = -1)
{
    QSize size = outerSize(window);
    if (height > 0)
        size.setHeight(size.height() - window->height() + height);
    const QRect outer(window->framePosition(), size);
    return WindowGeometry::keptInside(outer, availableAt(outer.center(), window));
}

// A move the window manager reports: back to a place held before, past the
// edge, it is a late answer and the window goes back inside; a new place past
// the edge is the user's and stays.
void onMoved(QWindow *window, HeldPlaces *held)
{
    if (!window->isVisible() || !held->grown())
        return;
    const QPoint now = window->framePosition();
    const QPoint at = insideAt(window);
    if (at == now) {
        held->remember(now);
    } else if (held->held(now)) {
        held->remember(at);
        window->setFramePosition(at);
    } else {
        held->forget();
    }
}

void HeldPlaces::watch()
{
    if (m_watching)
        return;
    m_watching = true;
    const auto moved = [this] { onMoved(m_window, this); };
    connect(m_window, &QWindow::xChanged, this, moved);
    connect(m_window, &QWindow::yChanged, this, moved);
}
} // namespace

void WindowGeometry::placeOverParent(QWindow *window, QWindow *parent)
{
    if (!window)
        return;
    if (!parent)
        parent = window->transientParent();
    if (!parent || !parent->isVisible())
        parent = m_mainWindow;
    QPoint at;
    if (parent && parent->isVisible()) {
        const QRect over = parent->frameGeometry();
        at = centredOver(over, outerSize(window), availableAt(over.center(), parent));
    } else {
        // Nothing to stand over: the middle of the primary screen.
        QScreen *screen = QGuiApplication::primaryScreen();
        const QRect area = screen ? screen->availableGeometry() : QRect();
        at = centredOver(area, outerSize(window), area);
    }
    qCInfo(lcWindowGeometry) << "[place over parent]" << window->objectName() << "at" << at;
    HeldPlaces::of(window)->remember(at);
    window->setFramePosition(at);
}

void WindowGeometry::keepWindowOnScreen(QWindow *window, int height)
{
    if (!window)
        return;
    HeldPlaces *held = HeldPlaces::of(window);
    held->watch();
    if (height > 0)
        held->expect(height);
    const QPoint now = window->framePosition();
    const QPoint at = insideAt(window, height);
    held->remember(now);
    held->remember(at);
    if (at != now)
        window->setFramePosition(at);
}

QPoint WindowGeometry::nudgeWindowOnScreen(int x, int y, int width, int height)
{
    int primary = -1;
    return nudgePosition(QRect(x, y, width, height), currentScreens(&primary));
}

void WindowGeometry::showAndPositionWindow()
{
    qCInfo(lcWindowGeometry) << "[show and position window] start";
    if (!m_mainWindow || !m_commonSettings) {
        qCWarning(lcWindowGeometry) << "[show and position window] ERROR: m_mainWindow is null! Cannot position window.";
        qCInfo(lcWindowGeometry) << "[show and position window] ----- showing and positioning aborted -----";
        return;
    }
    const QSize size = m_commonSettings->mainWindowSize();
    QPoint point = m_commonSettings->mainWindowPoint();
    const bool maximized = m_commonSettings->mainWindowMaximized();
    qCInfo(lcWindowGeometry) << "[show and position window] Using loaded state - Size:" << size << "Pos:" << point
                             << "Maximized:" << maximized;
    const QPoint valid = validateWindowPosition(point.x(), point.y(), size.width(), size.height());
    if (valid != point) {
        qCInfo(lcWindowGeometry) << "[show and position window] Position was validated and changed from" << point
                                 << "to" << valid;
        point = valid;
    }
    m_mainWindow->setGeometry(QRect(point, size));
    qCInfo(lcWindowGeometry) << "[show and position window] Commanded window geometry to:" << m_mainWindow->geometry();
    if (maximized) {
        qCInfo(lcWindowGeometry) << "[show and position window] Commanding window to show MAXIMIZED.";
        m_mainWindow->setVisibility(QWindow::Maximized);
    } else {
        qCInfo(lcWindowGeometry) << "[show and position window] Commanding window to show NORMAL (windowed).";
        m_mainWindow->setVisibility(QWindow::Windowed);
    }
    m_mainWindow->raise();
    m_mainWindow->requestActivate();
    PlatformUtils::activateApp(m_mainWindow);
    qCInfo(lcWindowGeometry) << "[show and position window] end";
}

void WindowGeometry::onScreenConfigurationChanged()
{
    if (!m_mainWindow || !m_mainWindow->isVisible())
        return;
    SteadyTimer::singleShot(500, this, [this] {
        if (!m_mainWindow || !m_mainWindow->isVisible())
            return;
        const QRect g = m_mainWindow->geometry();
        const QPoint nudged = nudgeWindowOnScreen(g.x(), g.y(), g.width(), g.height());
        if (nudged != g.topLeft()) {
            qCInfo(lcWindowGeometry) << "[screen config changed] Repositioning window from" << g.topLeft() << "to"
                                     << nudged;
            m_mainWindow->setPosition(nudged);
        }
    });
}

QString WindowGeometry::iconPath(const QString &source)
{
    return source.startsWith(QLatin1String("qrc:")) ? source.mid(3) : source;
}

QIcon WindowGeometry::badgedIcon(const QIcon &base, const QString &overlayPath)
{
    QSvgRenderer renderer(overlayPath);
    QIcon result;
    for (const int s : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap = base.pixmap(QSize(s, s), QIcon::Normal, QIcon::Off);
        if (pixmap.isNull() || pixmap.size() != QSize(s, s)) {
            QPixmap blank(s, s);
            blank.fill(Qt::transparent);
            if (!pixmap.isNull()) {
                QPainter p(&blank);
                p.drawPixmap(QRect(0, 0, s, s), pixmap);
            }
            pixmap = blank;
        }
        if (renderer.isValid()) {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            const int half = s / 2;
            renderer.render(&painter, QRectF(s - half, s - half, half, half));
        }
        result.addPixmap(pixmap, QIcon::Normal, QIcon::Off);
    }
    return result;
}

void WindowGeometry::setWindowIcon(QQuickWindow *window, QString iconSource, QString overlaySource)
{
    if (!window)
        return;
    const QIcon base(iconPath(iconSource));
    if (overlaySource.isEmpty()) {
        window->setIcon(base);
        return;
    }
    window->setIcon(badgedIcon(base, iconPath(overlaySource)));
}

void WindowGeometry::setWindowIcon(QQuickWindow *window, QString iconSource)
{
    setWindowIcon(window, iconSource, QString());
}

bool WindowGeometry::shouldStartMinimized() const
{
    return m_startMinimized();
}

// The notice window as the user meets it, on a private Xvfb with openbox:
// where each notice lands, its two styles and sizes, how it hides after its
// display time, what real clicks on it report, and its recreation when a
// screen goes away.
#include "app/AppFonts.h"
#include "app/ControllerUI.h"
#include "notify/ControllerNotifications.h"
#include "platform/facade/PlatformQml.h"
#include "store/settings/SettingsManager.h"
#include "support/LogCapture.h"
#include "support/TestDataDir.h"
#include "support/TestSteadyClock.h"
#include "support/XvfbTestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <X11/Xlib.h>

#include <memory>

namespace {
XvfbSession *g_session = nullptr;
const QString sep = QStringLiteral("|A^S^D|");

// The window's place and size as the X server has it.
QRect serverGeometry(QWindow *window)
{
    Display *display = XOpenDisplay(qPrintable(g_session->display()));
    if (!display)
        return {};
    Window root = 0, child = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    QRect result;
    if (XGetGeometry(display, Window(window->winId()), &root, &x, &y, &width, &height, &border, &depth)
        && XTranslateCoordinates(display, Window(window->winId()), root, 0, 0, &x, &y, &child))
        result = QRect(x, y, int(width), int(height));
    XCloseDisplay(display);
    return result;
}

// A real click of the pointer at a point of the screen.
bool clickAt(const QPoint &global)
{
    bool ok = false;
    runOnDisplay(*g_session, QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y()),
                  QStringLiteral("click"), QStringLiteral("1")},
                 &ok);
    return ok;
}

QQuickItem *item(QQuickWindow *window, const char *name)
{
    // Items declared in a Window are the window's QObject children, parented
    // visually to its content item.
    if (auto *found = window->findChild<QQuickItem *>(QLatin1String(name)))
        return found;
    return window->contentItem()->findChild<QQuickItem *>(QLatin1String(name));
}
} // namespace

class TestNotificationWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void windowIsAToolTipOnTop();
    void placement_data();
    void placement();
    void sizesFollowStyleAndTexts();
    void hidesAfterDisplayTimeWithoutSignals();
    void clicks_data();
    void clicks();
    void screenRemovedRecreatesTheWindow();

private:
    QQuickWindow *show(const QString &title, const QString &message, const QString &sound, int ms, const QString &action);

    std::unique_ptr<TestDataDir> m_data;
    std::shared_ptr<ControllerUI> m_ui;
    std::unique_ptr<ControllerNotifications> m_notices;
};

void TestNotificationWindow::initTestCase()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    m_data = std::make_unique<TestDataDir>(QStringLiteral("notificationwindow"));
    QVERIFY(QDir(m_data->path()).mkpath(QStringLiteral("tmp")));
    qputenv("TMPDIR", m_data->filePath(QStringLiteral("tmp")).toLocal8Bit());
    SettingsManager::setProtectSettings(false);
    m_ui = std::make_shared<ControllerUI>();
    PlatformQml::registerQml(); // the window's timer
    AppFontFile::registerQml(); // and its fonts
    LogCapture log;
    m_notices = std::make_unique<ControllerNotifications>(m_ui);
    // Silent: the sounds have their own test.
    m_notices->load(QStringList({"0", "1", "1", "0", "1320", "360"}).join(sep));
    // The engine and the window wait for the first notice shown; a hidden one makes neither.
    QVERIFY(!m_notices->engine() && !m_notices->notificationWindow());
    m_notices->notify(false, QStringLiteral("Hidden"), QStringLiteral("notice"), QStringLiteral("notify.wav"), 5000, QString());
    QVERIFY(!m_notices->engine() && !m_notices->notificationWindow());
    QVERIFY(show(QStringLiteral("First"), QStringLiteral("notice"), QStringLiteral("notify.wav"), 5000, QString()));
    QVERIFY2(m_notices->engine(), qPrintable(log.lines().join(QLatin1Char('\n'))));
    QVERIFY(!log.contains(QStringLiteral("QML Error")));
    // The next notice shows in the same window.
    QPointer<QQuickWindow> first(m_notices->notificationWindow());
    QCOMPARE(show(QStringLiteral("Second"), QStringLiteral("notice"), QStringLiteral("notify.wav"), 5000, QString()), first.data());
    first->setVisible(false);
}

void TestNotificationWindow::cleanupTestCase()
{
    m_notices.reset();
    m_ui.reset();
}

void TestNotificationWindow::init()
{
    if (QQuickWindow *window = m_notices->notificationWindow())
        window->setVisible(false);
    SettingsManager::instance()->save(SettingsManager::AI_COACH_NOTIF_POSITION, QVariant());
    m_ui->setFontScaleLevel(FontScaleLevelEnum::Normal);
}

QQuickWindow *TestNotificationWindow::show(const QString &title, const QString &message, const QString &sound, int ms,
                                          const QString &action)
{
    // The last notice's window must be gone from the screen first, or its
    // exposure would pass for the new one's.
    if (QQuickWindow *last = m_notices->notificationWindow()) {
        last->setVisible(false);
        if (!QTest::qWaitFor([last] { return !last->isExposed(); }, 5000))
            return nullptr;
    }
    m_notices->notify(true, title, message, sound, ms, action);
    QQuickWindow *window = m_notices->notificationWindow();
    if (!window)
        return nullptr;
    if (!QTest::qWaitFor([window] { return window->isVisible() && window->isExposed(); }, 5000))
        return nullptr;
    return window;
}

void TestNotificationWindow::windowIsAToolTipOnTop()
{
    QQuickWindow *window = m_notices->notificationWindow();
    QVERIFY(window);
    QVERIFY(!window->isVisible());
    QCOMPARE(window->flags() & Qt::WindowType_Mask, Qt::ToolTip);
    for (const Qt::WindowFlags hint : {Qt::WindowFlags(Qt::FramelessWindowHint), Qt::WindowFlags(Qt::WindowSystemMenuHint),
                                       Qt::WindowFlags(Qt::WindowStaysOnTopHint),
                                       Qt::WindowFlags(Qt::WindowDoesNotAcceptFocus)})
        QVERIFY(window->flags() & hint);
}

void TestNotificationWindow::placement_data()
{
    QTest::addColumn<int>("corner");
    QTest::addColumn<QVariant>("coachCorner");
    QTest::addColumn<QString>("sound");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("where"); // left/right/centre, top/bottom/middle
    QTest::newRow("top left") << 0 << QVariant() << "notify.wav" << "" << "left top";
    QTest::newRow("top right") << 1 << QVariant() << "notify.wav" << "" << "right top";
    QTest::newRow("bottom left") << 2 << QVariant() << "blocked.wav" << "" << "left bottom";
    QTest::newRow("bottom right") << 3 << QVariant() << "start.wav" << "" << "right bottom";
    QTest::newRow("5 is odd and above 1") << 5 << QVariant() << "notify.wav" << "" << "right bottom";
    QTest::newRow("-1 is odd and not above 1") << -1 << QVariant() << "notify.wav" << "" << "right top";
    QTest::newRow("coach without a stored corner") << 2 << QVariant() << "notify.wav" << "openAICoach" << "right top";
    QTest::newRow("coach at its stored corner") << 1 << QVariant(2) << "notify.wav" << "openAICoach" << "left bottom";
    QTest::newRow("screen-time alert at the notice corner") << 2 << QVariant(1) << "notify.wav" << "screenTimeAlert"
                                                            << "left bottom";
    QTest::newRow("pomodoro centred") << 0 << QVariant() << "pomodoro-start.wav" << "" << "centre middle";
    QTest::newRow("pomodoro coach notice centred") << 3 << QVariant(0) << "pomodoro-stop.wav" << "openAICoach"
                                                   << "centre middle";
}

void TestNotificationWindow::placement()
{
    QFETCH(int, corner);
    QFETCH(QVariant, coachCorner);
    QFETCH(QString, sound);
    QFETCH(QString, action);
    QFETCH(QString, where);
    m_notices->setWindowPosition(WindowPositionEnum::Type(corner));
    SettingsManager::instance()->save(SettingsManager::AI_COACH_NOTIF_POSITION, coachCorner);
    QQuickWindow *window = show(QStringLiteral("Placed"), QStringLiteral("Where am I?"), sound, 5000, action);
    QVERIFY(window);
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    const int w = window->width();
    const int h = window->height();
    const QStringList parts = where.split(QLatin1Char(' '));
    const int x = parts[0] == QLatin1String("left")    ? a.x() + 10
                  : parts[0] == QLatin1String("right") ? a.x() + a.width() - w - 10
                                                       : a.x() + a.width() / 2 - w / 2;
    const int y = parts[1] == QLatin1String("top")      ? a.y() + 10
                  : parts[1] == QLatin1String("bottom") ? a.y() + a.height() - h - 10
                                                        : a.y() + a.height() / 2 - h / 2;
    QTRY_COMPARE(serverGeometry(window), QRect(x, y, w, h));
    QCOMPARE(m_notices->logo(), sound.contains(QLatin1String("pomodoro")) ? QStringLiteral("qrc:/resources/icons/Pomodoro.png")
                                                                          : QStringLiteral("qrc:/resources/icons/Zelmora.png"));
}

void TestNotificationWindow::sizesFollowStyleAndTexts()
{
    QQuickWindow *window = show(QStringLiteral("Plan started"), QStringLiteral("Focus"), QStringLiteral("notify.wav"), 5000,
                                QString());
    QVERIFY(window);
    QCOMPARE(window->size(), QSize(300, 74));
    QVERIFY(!item(window, "closeCross")->isVisible());
    QVERIFY(!item(window, "coachMark")->isVisible());

    const QString longText = QStringLiteral("This plan blocks every site of the list until the end of the working day, "
                                            "and then again tomorrow morning at nine.");
    window = show(QStringLiteral("A title long enough that it would need more than one line in this window"), longText,
                  QStringLiteral("notify.wav"), 5000, QString());
    QVERIFY(window);
    QQuickItem *title = item(window, "titleText");
    QQuickItem *message = item(window, "messageText");
    QCOMPARE(title->property("lineCount").toInt(), 1);
    QVERIFY(message->property("lineCount").toInt() > 1);
    QVERIFY(message->x() + message->width() <= window->width());
    QVERIFY(window->height() > 74);
    QCOMPARE(window->height(), int(message->property("contentHeight").toReal() + title->property("contentHeight").toReal() + 15));

    window = show(QStringLiteral("Coach"), QStringLiteral("New report"), QStringLiteral("notify.wav"), 5000,
                  QStringLiteral("openAICoach"));
    QVERIFY(window);
    QCOMPARE(window->width(), 340);
    QVERIFY(window->height() >= 80);
    QVERIFY(item(window, "closeCross")->isVisible());
    QVERIFY(item(window, "coachMark")->isVisible());

    window = show(QStringLiteral("Screen time"), QStringLiteral("Four hours today"), QStringLiteral("notify.wav"), 5000,
                  QStringLiteral("screenTimeAlert"));
    QVERIFY(window);
    QCOMPARE(window->width(), 340);
    QVERIFY(item(window, "closeCross")->isVisible());
    QVERIFY(!item(window, "coachMark")->isVisible());

    // The texts follow the font scale, and the height with them.
    const int normal = show(QStringLiteral("Plan started"), longText, QStringLiteral("notify.wav"), 5000, QString())->height();
    m_ui->setFontScaleLevel(FontScaleLevelEnum::ExtraLarge);
    QTRY_VERIFY(m_notices->notificationWindow()->height() > normal);
}

void TestNotificationWindow::hidesAfterDisplayTimeWithoutSignals()
{
    QSignalSpy clicked(m_notices.get(), &ControllerNotifications::notificationClicked);
    QSignalSpy dismissed(m_notices.get(), &ControllerNotifications::notificationDismissed);
    // The display time runs on a clock the test moves.
    ScopedSteadyClock steady;
    QQuickWindow *window = show(QStringLiteral("Short"), QStringLiteral("Gone soon"), QStringLiteral("notify.wav"), 400,
                                QStringLiteral("openAICoach"));
    QVERIFY(window);
    steady->advance(399);
    QVERIFY(window->isVisible());
    steady->advance(1);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(dismissed.count(), 0);

    // A second notice while one is shown takes the window as it is, in its
    // own style, and restarts the display time.
    window = show(QStringLiteral("First"), QStringLiteral("one"), QStringLiteral("notify.wav"), 1500, QString());
    QVERIFY(window);
    QSignalSpy shownOrHidden(window, &QWindow::visibleChanged);
    steady->advance(1000);
    m_notices->notify(true, QStringLiteral("Second"), QStringLiteral("two"), QStringLiteral("notify.wav"), 1500,
                      QStringLiteral("openAICoach"));
    // The window is taken over where it stands: not even a queued hide.
    QCoreApplication::processEvents();
    QCOMPARE(shownOrHidden.count(), 0);
    QVERIFY(window->isExposed());
    QCOMPARE(item(window, "titleText")->property("text").toString(), QStringLiteral("Second"));
    QCOMPARE(window->width(), 340);
    QVERIFY(item(window, "closeCross")->isVisible());
    steady->advance(1499);
    QVERIFY(window->isVisible());
    steady->advance(1);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
}

void TestNotificationWindow::clicks_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("target"); // "body", "cross", "near cross"
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("dismissed");
    QTest::newRow("classic notice") << "" << "body" << 0 << 0;
    QTest::newRow("coach notice") << "openAICoach" << "body" << 1 << 0;
    QTest::newRow("coach close cross") << "openAICoach" << "cross" << 0 << 1;
    QTest::newRow("coach within 4 px of the cross") << "openAICoach" << "near cross" << 0 << 1;
    QTest::newRow("screen-time close cross") << "screenTimeAlert" << "cross" << 0 << 1;
    QTest::newRow("screen-time body") << "screenTimeAlert" << "body" << 0 << 0;
}

void TestNotificationWindow::clicks()
{
    QFETCH(QString, action);
    QFETCH(QString, target);
    m_notices->setWindowPosition(WindowPositionEnum::TopLeft);
    QSignalSpy clicked(m_notices.get(), &ControllerNotifications::notificationClicked);
    QSignalSpy dismissed(m_notices.get(), &ControllerNotifications::notificationDismissed);
    QQuickWindow *window = show(QStringLiteral("Click me"), QStringLiteral("Somewhere"), QStringLiteral("notify.wav"),
                                30000, action);
    QVERIFY(window);
    QTRY_COMPARE(serverGeometry(window).topLeft(), window->position());
    QPoint local(window->width() / 2, window->height() - 12);
    if (target != QLatin1String("body")) {
        QQuickItem *cross = item(window, "closeCross");
        const QPointF corner = cross->mapToScene(QPointF(0, 0));
        local = target == QLatin1String("cross") ? (corner + QPointF(cross->width() / 2, cross->height() / 2)).toPoint()
                                                 : (corner + QPointF(cross->width() + 3, cross->height() / 2)).toPoint();
    }
    QVERIFY(clickAt(window->position() + local));
    QTRY_VERIFY_WITH_TIMEOUT(!window->isVisible(), 5000);
    QTEST(int(clicked.count()), "clicked");
    QTEST(int(dismissed.count()), "dismissed");
}

void TestNotificationWindow::screenRemovedRecreatesTheWindow()
{
    QCOMPARE(QGuiApplication::screens().size(), 2);
    m_notices->setWindowPosition(WindowPositionEnum::TopRight);
    QQuickWindow *old = show(QStringLiteral("On screen"), QStringLiteral("while unplugged"), QStringLiteral("notify.wav"),
                             30000, QString());
    QVERIFY(old);
    QPointer<QQuickWindow> oldWindow(old);
    LogCapture log;
    QSignalSpy removed(qGuiApp, &QGuiApplication::screenRemoved);
    QVERIFY(g_session->deleteMonitor(QStringLiteral("ZM1")));
    QVERIFY(removed.wait(5000));
    // One second later the notice is gone with its window; the new one waits hidden.
    QTRY_VERIFY_WITH_TIMEOUT(m_notices->notificationWindow() && m_notices->notificationWindow() != old, 5000);
    QTRY_VERIFY(oldWindow.isNull());
    QVERIFY(log.contains(QStringLiteral("ControllerNotifications: Recreating notification window for DPI update.")));
    QQuickWindow *fresh = m_notices->notificationWindow();
    QVERIFY(!fresh->isVisible());
    QCOMPARE(fresh->flags() & Qt::WindowType_Mask, Qt::ToolTip);
    QVERIFY(show(QStringLiteral("Next"), QStringLiteral("notice"), QStringLiteral("notify.wav"), 5000, QString()));
    const QRect a = QGuiApplication::primaryScreen()->availableGeometry();
    QTRY_COMPARE(serverGeometry(fresh).topLeft(), QPoint(a.x() + a.width() - fresh->width() - 10, a.y() + 10));
}

int main(int argc, char **argv)
{
    XvfbSession::Options options;
    options.width = 2560;
    options.height = 800;
    options.monitors = 2;
    return execOnXvfb<TestNotificationWindow>(argc, argv, g_session, options);
}

#include "tst_notificationwindow.moc"

// The Qt Quick Test runner of the screens. Every engine it makes is set up
// as the program's engines are (import path qrc:/QML/ and the context
// objects of a real main controller on a temporary data folder). With
// ZELMORA_QMLTEST_XVFB set it runs on a private Xvfb with openbox, for the
// checks that need real effect layers; otherwise offscreen. The cases reach
// a manual animation clock through the context object `animationClock`, and
// real pointer and keys on the private display through `xInput`, and the
// steady clock and the main controller's notices through `rig`.
#include "QuickTestStart.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "notify/ControllerNotifications.h"
#include "support/ManualAnimationDriver.h"
#include "support/MarkingCatalogue.h"
#include "support/TestClock.h"
#include "support/TestSteadyClock.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

// Holds the animations' time from hold() until release(), so that a case
// samples a transition at the times it names, not at the frames a slow
// build happens to draw.
class AnimationClock : public QObject
{
    Q_OBJECT

public:
    Q_INVOKABLE void hold()
    {
        if (!m_driver)
            m_driver = std::make_unique<ManualAnimationDriver>();
    }
    Q_INVOKABLE void advance(int ms)
    {
        if (m_driver)
            m_driver->advanceBy(ms);
    }
    Q_INVOKABLE void release() { m_driver.reset(); }

private:
    std::unique_ptr<ManualAnimationDriver> m_driver;
};

// xdotool on the runner's private display; false offscreen.
class XInput : public QObject
{
    Q_OBJECT

public:
    explicit XInput(const XvfbSession *display) : m_display(display) {}

    Q_INVOKABLE bool xdotool(const QStringList &arguments)
    {
        if (!m_display)
            return false;
        bool ok = false;
        runOnDisplay(*m_display, QStringLiteral("xdotool"), arguments, &ok);
        return ok;
    }

private:
    const XvfbSession *m_display;
};

// What a case needs of the program beyond the context objects.
class QmlRig : public QObject
{
    Q_OBJECT

public:
    void setMain(WindowControllerMain *main) { m_main = main; }

    // The screens' timers on a steady clock of the case's own, moved by the
    // case, until it is released.
    Q_INVOKABLE void holdSteadyClock() { m_steady = TestSteadyClock::install(); }
    Q_INVOKABLE void moveSteadyClock(int ms)
    {
        if (m_steady)
            m_steady->advance(ms);
    }
    Q_INVOKABLE void releaseSteadyClock()
    {
        if (m_steady)
            TestSteadyClock::uninstall();
        m_steady.reset();
    }
    // A notice raised as the program raises one, without its sound.
    Q_INVOKABLE void notify(const QString &title, const QString &message, const QString &sound, int duration)
    {
        ControllerNotifications *notices = m_main->getControllerNotifications();
        notices->setShouldPlaySound(false);
        notices->notify(true, title, message, sound, duration, QString());
    }
    // The texts of this translation context come back marked, until called with an empty one.
    Q_INVOKABLE void markTranslations(const QString &context) { m_catalogue.mark(context); }

private:
    WindowControllerMain *m_main = nullptr;
    std::shared_ptr<TestSteadyClock> m_steady;
    MarkingCatalogue m_catalogue;
};

class QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    QmlTestSetup()
        : m_start(QStringLiteral("zelmora-qml"), "tst_qml")
        , m_xInput(m_start.xvfb())
    {
    }

public slots:
    void applicationAvailable()
    {
        m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
        m_rig.setMain(m_main.get());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlSetup::setUpEngine(*engine, m_main.get());
        engine->rootContext()->setContextProperty(QStringLiteral("animationClock"), &m_animationClock);
        engine->rootContext()->setContextProperty(QStringLiteral("xInput"), &m_xInput);
        engine->rootContext()->setContextProperty(QStringLiteral("rig"), &m_rig);
    }

    void cleanupTestCase()
    {
        m_animationClock.release();
        m_rig.releaseSteadyClock();
        m_main.reset();
        TestClock::uninstall();
    }

private:
    QuickTestStart m_start;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<WindowControllerMain> m_main;
    AnimationClock m_animationClock;
    XInput m_xInput;
    QmlRig m_rig;
};

QUICK_TEST_MAIN_WITH_SETUP(zelmora_qml, QmlTestSetup)

#include "tst_qml.moc"

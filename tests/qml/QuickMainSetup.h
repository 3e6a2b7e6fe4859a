#pragma once

#include "QuickTestStart.h"
#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "store/settings/SettingsManager.h"
#include "support/TestClock.h"
#include "support/TestCloudConfig.h"
#include "support/FastAnimationDriver.h"

#include <QDateTime>
#include <QQmlContext>
#include <QQmlEngine>

#include <memory>

// What the Qt Quick Test runners over a real main controller share: the
// runner's start, the controllable clock at a fixed instant, the main
// controller and the one rig object the cases reach by its context name.
// A runner derives from it, makes its rig and adds what it needs around.
class QuickMainSetup : public QObject
{
    Q_OBJECT

public:
    struct Options {
        QString dataName;
        const char *program = nullptr;
        QString rigName;
        // Wednesday 4 March 2026, 09:30, UTC.
        QDateTime startsAt = QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC);
        int utcOffset = 0;
        // The settings folders decided and the cloud account on the test cloud.
        bool testCloud = false;
        bool loadPlans = false;
        // The cases check where the screens come to rest, not how they move
        // there (the widgets' own tests watch that in real time): their
        // transitions and the QML timers run this many times faster.
        int animationSpeed = FastAnimationDriver::restingSpeed;

        // The runners whose main controller loads the stored plans.
        static Options withPlans(const QString &dataName, const char *program, const QString &rigName)
        {
            Options options{dataName, program, rigName};
            options.loadPlans = true;
            return options;
        }
        // ... and signs in to the test cloud first.
        static Options onTestCloud(const QString &dataName, const char *program, const QString &rigName)
        {
            Options options = withPlans(dataName, program, rigName);
            options.testCloud = true;
            return options;
        }
    };

    explicit QuickMainSetup(Options options)
        : m_start(options.dataName, options.program)
        , m_options(std::move(options))
    {
    }

public slots:
    void applicationAvailable()
    {
        m_clock = TestClock::install(m_options.startsAt, m_options.utcOffset);
        if (m_options.animationSpeed > 1)
            m_animations = std::make_unique<FastAnimationDriver>(m_options.animationSpeed);
        if (m_options.testCloud) {
            SettingsManager::instance()->load(SettingsManager::TOOLS);
            if (!m_server.load())
                qFatal("the test cloud is not there: %s", qPrintable(m_server.error()));
            pointCloudAccountAt(m_server);
        }
        prepare();
        QmlSetup::registerTypes();
        m_main = std::make_unique<WindowControllerMain>();
        if (m_options.loadPlans)
            m_main->loadPlans();
        m_rig = makeRig();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        QmlSetup::setUpEngine(*engine, m_main.get());
        engine->rootContext()->setContextProperty(m_options.rigName, m_rig.get());
        publish(*engine);
    }

    void cleanupTestCase()
    {
        m_rig.reset();
        m_main.reset();
        release();
        m_animations.reset();
        TestClock::uninstall();
    }

protected:
    // Before the main controller is made: settings files, stand-in servers.
    virtual void prepare() {}
    virtual std::unique_ptr<QObject> makeRig() = 0;
    // More for the cases' engine than the rig.
    virtual void publish(QQmlEngine &engine) { Q_UNUSED(engine) }
    // After the main controller has gone.
    virtual void release() {}

    QuickTestStart &start() { return m_start; }
    TestCloudServer &server() { return m_server; }
    WindowControllerMain *main() const { return m_main.get(); }
    const std::shared_ptr<TestClock> &clock() const { return m_clock; }

private:
    QuickTestStart m_start;
    Options m_options;
    TestCloudServer m_server;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<FastAnimationDriver> m_animations;
    std::unique_ptr<WindowControllerMain> m_main;
    std::unique_ptr<QObject> m_rig;
};

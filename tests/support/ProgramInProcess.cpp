#include "support/ProgramInProcess.h"

#include "app/PixmapProvider.h"
#include "app/QmlSetup.h"
#include "app/StartupSteps.h"
#include "app/WindowControllerMain.h"
#include "app/commands/QuitHandler.h"
#include "cloud/ControllerParseServer.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"
#include "store/controller/ControllerSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QTest>
#include <QThreadPool>
#include <QTimer>

bool ProgramInProcess::prepareProcess(const TestDataDir &data)
{
    if (!data.isValid() || !QDir(data.path()).mkpath(QStringLiteral("tmp")))
        return false;
    qputenv("TMPDIR", data.filePath(QStringLiteral("tmp")).toLocal8Bit());
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + data.filePath(QStringLiteral("tmp/no-bus")).toLocal8Bit());
    QCoreApplication::setApplicationName(QStringLiteral("Zelmora"));
    QmlSetup::registerTypes();
    // The cloud's reply time-outs stretch as the tests' waits do: a sanitizer
    // build's login may take longer than 20 s on a loaded machine, and a login
    // that times out is not tried again.
    ControllerParseServer::setTimeScale(testTimeScale);
    return true;
}

ProgramInProcess::ProgramInProcess()
    : m_main(std::make_unique<WindowControllerMain>())
{
    m_main->quitHandler()->setServiceStop([] {});
}

ProgramInProcess::~ProgramInProcess()
{
    m_window = nullptr;
    m_engine.reset();
    m_main.reset();
    QThreadPool::globalInstance()->waitForDone();
}

QQuickWindow *ProgramInProcess::showRootWindow(bool ready)
{
    m_engine = std::make_unique<QQmlApplicationEngine>();
    m_engine->addImageProvider(QStringLiteral("pixmap"), new PixmapProvider());
    QmlSetup::setUpEngine(*m_engine, m_main.get());
    m_engine->load(QUrl(QStringLiteral("qrc:/QML/Forms/main.qml")));
    m_window = StartupSteps::handOverRootWindow(*m_engine, m_main.get(), false);
    if (m_window && ready)
        QTimer::singleShot(0, m_main.get(), [main = m_main.get()] { emit main->applicationReady(); });
    return m_window;
}

void ProgramInProcess::waitForSecrets() const
{
    QTRY_VERIFY(!m_main->controllerSettings()->parseServerPasswordPending());
}

// The platform facade and the screens manager on a private Xvfb split into
// RandR monitors, which Qt sees as screens.
#include "platform/facade/Platform.h"
#include "platform/facade/PlatformQml.h"
#include "platform/facade/ScreensManager.h"
#include "support/XvfbTestMain.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>

namespace {
XvfbSession *g_session = nullptr;
}

class TestScreensManager : public QObject
{
    Q_OBJECT

private slots:
    void platformIsLinux()
    {
        Platform *p = Platform::instance();
        QCOMPARE(p, platform());
        QCOMPARE(p->getOsType(), OsTypeEnum::Linux);
        QCOMPARE(int(p->os()), 2);
        QCOMPARE(p->property("os").toInt(), 2);
        QCOMPARE(p->hardware(), static_cast<PlatformHardware *>(PlatformHardwareLinux::instance()));
        QCOMPARE(p->hardware()->screens(), QGuiApplication::screens());
        QCOMPARE(p->hardware()->primaryScreen(), QGuiApplication::primaryScreen());
        QCOMPARE(PlatformWindows().getOsType(), OsTypeEnum::Windows);
        QCOMPARE(int(PlatformMacOS().os()), 3);
    }

    void enumReachesQml()
    {
        PlatformQml::registerQml();
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import Zelmora.Models.Platform 1.0 as ZMMP\nimport QtQuick\n"
                          "Item { property int linux: ZMMP.osType.Linux; property int unknown: ZMMP.osType.Unknown }",
                          QUrl());
        std::unique_ptr<QObject> item(component.create());
        QVERIFY2(item, qPrintable(component.errorString()));
        QCOMPARE(item->property("linux").toInt(), 2);
        QCOMPARE(item->property("unknown").toInt(), -1);
    }

    void startsWithTheScreens()
    {
        ScreensManager manager;
        QCOMPARE(manager.screensCount(), 2);
        QCOMPARE(manager.primaryScreen(), QGuiApplication::primaryScreen());
        QCOMPARE(manager.screens(), QGuiApplication::screens());
        QCOMPARE(manager.screenNames(), (QStringList{QStringLiteral("ZM0"), QStringLiteral("ZM1")}));
        QCOMPARE(manager.screenByName(QStringLiteral("ZM1")), QGuiApplication::screens().at(1));
        QCOMPARE(manager.screenByName(QStringLiteral("zm1")), nullptr);
        QCOMPARE(manager.screenByName(QStringLiteral("nope")), nullptr);
    }

    void monitorRemovedAndAdded()
    {
        ScreensManager manager;
        QStringList order;
        int countSeenOnAdd = -1;
        int countSeenOnRemove = -1;
        connect(&manager, &ScreensManager::screenAdded, this, [&](QScreen *s) {
            order << QStringLiteral("added ") + s->name();
            countSeenOnAdd = manager.screensCount();
        });
        connect(&manager, &ScreensManager::screenRemoved, this, [&](QScreen *) {
            order << QStringLiteral("removed");
            countSeenOnRemove = manager.screensCount();
        });
        connect(&manager, &ScreensManager::screensCountChanged, this,
                [&](int n) { order << QStringLiteral("count %1").arg(n); });

        QVERIFY(g_session->deleteMonitor(QStringLiteral("ZM1")));
        QTRY_COMPARE(manager.screensCount(), 1);
        QCOMPARE(countSeenOnRemove, 2);
        QVERIFY(g_session->addMonitor(QStringLiteral("ZM1"), QRect(800, 0, 800, 600)));
        QTRY_COMPARE(manager.screensCount(), 2);
        QCOMPARE(countSeenOnAdd, 1);
        QCOMPARE(order, (QStringList{QStringLiteral("removed"), QStringLiteral("count 1"), QStringLiteral("added ZM1"),
                                     QStringLiteral("count 2")}));
        QCOMPARE(manager.screenByName(QStringLiteral("ZM1")), QGuiApplication::screens().constLast());
    }

    void primaryScreenChange()
    {
        ScreensManager manager;
        QSignalSpy spy(&manager, &ScreensManager::primaryScreenChanged);
        QScreen *stored = manager.primaryScreen();
        emit qGuiApp->primaryScreenChanged(stored);
        QCOMPARE(spy.size(), 0);
        QScreen *other = QGuiApplication::screens().constLast();
        QVERIFY(other != stored);
        emit qGuiApp->primaryScreenChanged(other);
        QCOMPARE(spy.size(), 1);
        QCOMPARE(manager.primaryScreen(), other);
        QCOMPARE(spy.first().first().value<QScreen *>(), other);
    }
};

int main(int argc, char **argv)
{
    XvfbSession::Options options;
    options.width = 1600;
    options.height = 600;
    options.monitors = 2;
    options.windowManager = false;
    return execOnXvfb<TestScreensManager>(argc, argv, g_session, options);
}

#include "tst_screensmanager.moc"

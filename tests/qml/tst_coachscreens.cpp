// The coach's screens as the program shows them: the real root window and
// main controller on a private X server with a window manager, the cloud
// client against the test cloud, the coach engine with a stand-in of the
// anonymising proxy and the program's clock fixed. Clicks, keys, moves and
// resizes go in through XTEST and the window manager, and the desktop's
// clipboard is read by a client of its own.
#include "CoachProxy.h"
#include "CoachReports.h"
#include "XPointer.h"
#include "app/WindowControllerMain.h"
#include "approvals/ApprovalTestKit.h"
#include "cloud/ControllerParseServer.h"
#include "store/controller/ControllerSettings.h"
#include "store/settings/SettingsManager.h"
#include "support/ProgramInProcess.h"
#include "support/QuickItems.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"
#include "support/XvfbTestMain.h"
#include "app/ControllerUI.h"
#include "model/Plan.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "XClipboard.h"

namespace {

XvfbSession *g_display = nullptr;

SettingsManager *store() { return SettingsManager::instance(); }

QString xTool(const QStringList &args) { return xdotool(*g_display, args); }

} // namespace

class TestCoachScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void consentForAGuestFollowsALoginWhileOpen();
    void logInSendsAGuestToTheLoginDialog();
    void escapeIsMaybeLater();
    void coachWindowKeepsWhereTheUserLeftIt();
    void reportAskedForWithClicksAndKeys();
    void reportsBrowsedAppliedAndCopiedWithTheMouse();

private:
    void startProgram();
    // account: one made earlier; a new one when empty. The account's name.
    QString signIn(const QString &account = QString());
    QQuickItem *item(const QString &name) const { return m_window->findChild<QQuickItem *>(name); }
    QObject *consentDialog() const { return m_window->findChild<QObject *>(QStringLiteral("anonymousConsentDialog")); }
    QQuickWindow *coachWindow() const
    {
        return qobject_cast<QQuickWindow *>(m_window->property("_aiCoachWindow").value<QObject *>());
    }
    // Made the first time it opens.
    bool coachShown() const { return coachWindow() && coachWindow()->isVisible(); }
    QQuickItem *coachItem(const QString &name) const { return coachWindow()->findChild<QQuickItem *>(name); }
    QString coachText(const QString &name) const { return coachItem(name)->property("text").toString(); }
    // The button of a suggested change's row (the rows are the repeater's, not QObject children).
    QQuickItem *actionButton(int row) const
    {
        const QString name = QStringLiteral("actionRow%1").arg(row);
        for (QQuickItem *line : visualDescendants(coachWindow()->contentItem()))
            if (line->objectName() == name)
                for (QQuickItem *part : visualDescendants(line))
                    if (part->objectName() == QLatin1String("actionButton"))
                        return part;
        return nullptr;
    }
    // The program started with consent, signed in (to a new account unless one
    // is named; m_account names it), and the coach window opened from its tab.
    void openCoachWindowSignedIn(const QString &account = QString());
    // The footer buttons shown, right to left.
    QStringList footerTexts(QObject *dialog) const;
    void xClick(QQuickItem *target);
    void xKeys(QQuickWindow *window, const QStringList &args);
    QString windowId(QQuickWindow *window) const { return QString::number(window->winId()); }
    CPS *cloud() const { return m_main->controllerParseServer(); }
    void openConsentFromTheTab();

    TestCloudServer m_server;
    std::unique_ptr<StandInHttpServer> m_proxy;
    std::shared_ptr<TestClock> m_clock;
    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<ProgramInProcess> m_program;
    WindowControllerMain *m_main = nullptr;
    QQuickWindow *m_window = nullptr;
    QString m_token;
    QString m_account;
    QPoint m_pointer{-1, -1};
};

void TestCoachScreens::initTestCase()
{
    m_data = std::make_unique<TestDataDir>(QStringLiteral("tst_coachscreens"));
    QVERIFY(ProgramInProcess::prepareProcess(*m_data));
    // Wednesday 4 March 2026, 09:30 local time, UTC.
    m_clock = TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
    store()->load(SettingsManager::TOOLS);
    m_proxy = startCoachCloud(m_server);
}

void TestCoachScreens::cleanup()
{
    if (m_program) {
        m_program->waitForSecrets();
        // The next start signs in as the guest again.
        m_main->controllerSettings()->setParseServerUsername(QString());
        m_main->controllerSettings()->setParseServerPassword(QString());
        m_main->controllerSettings()->setAnonDataEnabled(-1);
    }
    m_window = nullptr;
    m_main = nullptr;
    m_program.reset();
}

void TestCoachScreens::cleanupTestCase()
{
    TestClock::uninstall();
}

void TestCoachScreens::startProgram()
{
    store()->save(SettingsManager::ONBOARDING_COMPLETED, true);
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_SIZE, QSize(1000, 700));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_POINT, QPoint(40, 30));
    store()->save(SettingsManager::COMMON_MAIN_WINDOW_MAXIMIZED, false);
    m_program = std::make_unique<ProgramInProcess>();
    m_main = m_program->main();
    m_main->getControllerUI()->setNightMode(0);
    m_main->controllerSettings()->setStartMinimized(false);
    m_main->controllerSettings()->setLatestVersion(QString());
    m_main->controllerSettings()->setStartOfWeek(1);
    m_window = m_program->showRootWindow();
    QVERIFY(m_window);
    QTRY_COMPARE(m_main->currentWindow(), QStringLiteral("MainForm"));
    QTRY_VERIFY_WITH_TIMEOUT(m_window->isExposed(), 10000);
    // The program signs in as the guest at start.
    QVERIFY(waitForLogin(cloud(), CPS::Guest, scaledTimeout(60000)));
    QVERIFY(!coachWindow());
}

QString TestCoachScreens::signIn(const QString &account)
{
    // A new account each time: consent given once is kept on the account.
    const QString name = account.isEmpty() ? TestCloudServer::uniqueUserName(QStringLiteral("coachscreens")) : account;
    if (account.isEmpty() && m_server.createUser(name, QStringLiteral("Secret123")).isEmpty())
        return QString();
    return ::signIn(cloud(), name) ? name : QString();
}

QStringList TestCoachScreens::footerTexts(QObject *dialog) const
{
    QList<QQuickItem *> shown;
    auto *footer = dialog->property("footer").value<QQuickItem *>();
    for (QQuickItem *candidate : visualDescendants(footer))
        if (candidate->inherits("QQuickAbstractButton") && candidate->isVisible())
            shown << candidate;
    std::sort(shown.begin(), shown.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->mapToScene(QPointF()).x() > b->mapToScene(QPointF()).x();
    });
    QStringList texts;
    for (QQuickItem *button : shown)
        texts << button->property("text").toString();
    return texts;
}

void TestCoachScreens::xClick(QQuickItem *target)
{
    QVERIFY(xClickItem(*g_display, target, m_pointer));
}

void TestCoachScreens::xKeys(QQuickWindow *window, const QStringList &args)
{
    xTool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), windowId(window)});
    QTRY_VERIFY_WITH_TIMEOUT(window->isActive(), 10000);
    xTool(args);
}

void TestCoachScreens::openCoachWindowSignedIn(const QString &account)
{
    startProgram();
    m_main->controllerSettings()->setAnonDataEnabled(1);
    m_account = signIn(account);
    QVERIFY(!m_account.isEmpty());
    m_main->getAnonymousUploader()->saveSetting(QStringLiteral("windowGeometry"), QString());
    xClick(item(QStringLiteral("aiCoachButton")));
    QTRY_VERIFY(coachShown());
    QTRY_VERIFY_WITH_TIMEOUT(coachWindow()->isExposed(), 10000);
}

void TestCoachScreens::openConsentFromTheTab()
{
    xClick(item(QStringLiteral("aiCoachButton")));
    QTRY_VERIFY(m_main->showAnonymousConsent());
    QTRY_VERIFY(consentDialog() && consentDialog()->property("opened").toBool());
}

// A guest sees the login line and "Log In"; a login while the dialog is open
// turns it into "Yes, Enable" in place, which gives consent and brings the
// coach window up.
void TestCoachScreens::consentForAGuestFollowsALoginWhileOpen()
{
    startProgram();
    QCOMPARE(m_main->controllerSettings()->anonDataEnabled(), -1);
    openConsentFromTheTab();
    QPointer<QObject> dialog = consentDialog();
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Enable AI Focus Coach"));
    auto *hint = dialog->findChild<QQuickItem *>(QStringLiteral("consentLoginHint"));
    QVERIFY(hint && hint->isVisible());
    QCOMPARE(hint->property("text").toString(), QStringLiteral("Please log in first to use AI Coach."));
    QCOMPARE(footerTexts(dialog), (QStringList{QStringLiteral("Maybe Later"), QStringLiteral("Log In")}));

    QVERIFY(!signIn().isEmpty());
    QTRY_COMPARE(footerTexts(dialog), (QStringList{QStringLiteral("Maybe Later"), QStringLiteral("Yes, Enable")}));
    QVERIFY(dialog);
    QVERIFY(!hint->isVisible());
    QVERIFY(dialog->property("opened").toBool());

    xClick(dialogFooterButton(dialog, QStringLiteral("Yes, Enable")));
    QTRY_COMPARE(m_main->controllerSettings()->anonDataEnabled(), 1);
    QVERIFY(!m_main->showAnonymousConsent());
    QTRY_VERIFY(!consentDialog());
    QTRY_VERIFY(coachShown());
    QTRY_VERIFY_WITH_TIMEOUT(coachWindow()->isActive(), 10000);
    QCOMPARE(coachWindow()->title(), QStringLiteral("AI Focus Coach"));

    // With consent and an account the tab shows the window itself.
    coachWindow()->close();
    QTRY_VERIFY(!coachShown());
    xClick(item(QStringLiteral("aiCoachButton")));
    QTRY_VERIFY(coachShown());
    QVERIFY(!m_main->showAnonymousConsent());
}

void TestCoachScreens::logInSendsAGuestToTheLoginDialog()
{
    startProgram();
    openConsentFromTheTab();
    xClick(dialogFooterButton(consentDialog(), QStringLiteral("Log In")));
    QTRY_VERIFY(cloud()->showDialog());
    QTRY_VERIFY(!consentDialog());
    QVERIFY(!m_main->showAnonymousConsent());
    QCOMPARE(m_main->controllerSettings()->anonDataEnabled(), -1);
    QVERIFY(!coachShown());
    QObject *login = nullptr;
    QTRY_VERIFY((login = m_window->findChild<QObject *>(QStringLiteral("loginDialog"))));
    QTRY_VERIFY(login->property("opened").toBool());
}

void TestCoachScreens::escapeIsMaybeLater()
{
    startProgram();
    QVERIFY(!signIn().isEmpty());
    openConsentFromTheTab();
    QCOMPARE(footerTexts(consentDialog()), (QStringList{QStringLiteral("Maybe Later"), QStringLiteral("Yes, Enable")}));
    xKeys(m_window, {QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")});
    QTRY_VERIFY(!consentDialog());
    QVERIFY(!m_main->showAnonymousConsent());
    QCOMPARE(m_main->controllerSettings()->anonDataEnabled(), -1);
    QVERIFY(!coachShown());

    // "Maybe Later" does the same, and the next click asks again.
    openConsentFromTheTab();
    xClick(dialogFooterButton(consentDialog(), QStringLiteral("Maybe Later")));
    QTRY_VERIFY(!consentDialog());
    QCOMPARE(m_main->controllerSettings()->anonDataEnabled(), -1);
    QVERIFY(!coachShown());
}

// Moved and resized through the window manager, the window stores where it
// is once it rests, and the next start opens it there.
void TestCoachScreens::coachWindowKeepsWhereTheUserLeftIt()
{
    startProgram();
    m_main->controllerSettings()->setAnonDataEnabled(1);
    QVERIFY(!signIn().isEmpty());
    AnonymousUploader *coach = m_main->getAnonymousUploader();
    coach->saveSetting(QStringLiteral("windowGeometry"), QString());
    xClick(item(QStringLiteral("aiCoachButton")));
    QQuickWindow *window = nullptr;
    QTRY_VERIFY((window = coachWindow()) && window->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(window->isExposed(), 10000);

    xTool({QStringLiteral("windowsize"), QStringLiteral("--sync"), windowId(window), QStringLiteral("820"), QStringLiteral("640")});
    xTool({QStringLiteral("windowmove"), QStringLiteral("--sync"), windowId(window), QStringLiteral("260"), QStringLiteral("140")});
    QTRY_COMPARE(window->size(), QSize(820, 640));
    const auto record = [window] {
        return QStringLiteral("%1,%2,%3,%4").arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height());
    };
    QTRY_COMPARE_WITH_TIMEOUT(coach->loadSetting(QStringLiteral("windowGeometry")), record(), 10000);
    const QString stored = record();

    // The next start: the window opens where it was left.
    cleanup();
    startProgram();
    m_main->controllerSettings()->setAnonDataEnabled(1);
    QVERIFY(!signIn().isEmpty());
    const QRect expected = [&] {
        const QStringList f = stored.split(QLatin1Char(','));
        return QRect(f[0].toInt(), f[1].toInt(), f[2].toInt(), f[3].toInt());
    }();
    // Made at the click, it opens there.
    QVERIFY(!coachWindow());
    xClick(item(QStringLiteral("aiCoachButton")));
    QTRY_VERIFY(coachShown());
    QTRY_VERIFY_WITH_TIMEOUT(coachWindow()->isExposed(), 10000);
    QTRY_COMPARE(coachWindow()->geometry(), expected);
}

// A week chosen in the preset menu and goals typed with spaces around them
// reach the test cloud as the week's dates and the trimmed goals.
void TestCoachScreens::reportAskedForWithClicksAndKeys()
{
    startProgram();
    m_main->controllerSettings()->setAnonDataEnabled(1);
    QVERIFY(!signIn().isEmpty());
    AnonymousUploader *coach = m_main->getAnonymousUploader();
    QTRY_VERIFY(consentUploadDone(coach));
    m_token = answerCoachToken(*m_proxy, coach);
    coach->saveSetting(QStringLiteral("coachContext"), QString());
    xClick(item(QStringLiteral("aiCoachButton")));
    QTRY_VERIFY(coachShown());
    QTRY_VERIFY_WITH_TIMEOUT(coachWindow()->isExposed(), 10000);

    xClick(coachItem(QStringLiteral("calendarIcon")));
    QObject *menu = coachWindow()->findChild<QObject *>(QStringLiteral("presetMenu"));
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QQuickItem *thisWeek = nullptr;
    for (QQuickItem *entry : visualDescendants(menu->property("contentItem").value<QQuickItem *>()))
        if (entry->inherits("QQuickMenuItem") && entry->property("text").toString() == QLatin1String("This Week"))
            thisWeek = entry;
    xClick(thisWeek);
    QTRY_VERIFY(!menu->property("visible").toBool());
    QCOMPARE(coachItem(QStringLiteral("presetLabel"))->property("text").toString(), QStringLiteral("This Week"));

    xClick(coachItem(QStringLiteral("contextToggle")));
    QTRY_VERIFY(coachItem(QStringLiteral("contextField"))->isVisible());
    xClick(coachItem(QStringLiteral("userContext")));
    QTRY_VERIFY(coachItem(QStringLiteral("userContext"))->hasActiveFocus());
    xKeys(coachWindow(), {QStringLiteral("type"), QStringLiteral("--clearmodifiers"), QStringLiteral("  Mornings only  ")});
    QTRY_COMPARE(coach->loadSetting(QStringLiteral("coachContext")), QStringLiteral("  Mornings only  "));

    xClick(coachItem(QStringLiteral("generateButton")));
    QJsonObject params;
    QTRY_VERIFY_WITH_TIMEOUT([&] {
        const QJsonArray calls = m_server.master("POST", QStringLiteral("functions/testAnonymousCalls"),
                                                 {{"anonymousToken", m_token}})
                                     .body.value(QStringLiteral("result")).toArray();
        for (const QJsonValue &call : calls)
            if (call.toObject().value(QStringLiteral("function")).toString() == QLatin1String("startCoachingInsight"))
                params = call.toObject().value(QStringLiteral("params")).toObject();
        return !params.isEmpty();
    }(), 30000);
    // Monday 2 to Wednesday 4 March 2026, weeks from Monday.
    QCOMPARE(params.value(QStringLiteral("startDate")).toString(), QStringLiteral("2026-03-02"));
    QCOMPARE(params.value(QStringLiteral("endDate")).toString(), QStringLiteral("2026-03-04"));
    QCOMPARE(params.value(QStringLiteral("userContext")).toString(), QStringLiteral("Mornings only"));
}

// The stored reports stepped through, a suggested plan applied after its
// preview, a rating given, the report's text copied from its context menu to
// the desktop's clipboard; after a restart the change is still applied and
// the rating saved, and a report is deleted with the bin and "Sure?".
void TestCoachScreens::reportsBrowsedAppliedAndCopiedWithTheMouse()
{
    openCoachWindowSignedIn();
    AnonymousUploader *coach = m_main->getAnonymousUploader();
    QVERIFY(storeCoachReports(coach, fixtureCoachReports()));
    QTRY_COMPARE(coachText(QStringLiteral("positionText")), QStringLiteral("5 / 5"));

    xClick(coachItem(QStringLiteral("previousArrow")));
    QTRY_COMPARE(coachText(QStringLiteral("positionText")), QStringLiteral("4 / 5"));
    QTRY_VERIFY(actionButton(0) && actionButton(0)->isVisible());
    xClick(actionButton(0));
    QQuickItem *confirm = coachItem(QStringLiteral("confirmDialog"));
    QTRY_VERIFY(confirm->isVisible());
    QVERIFY(!m_main->findPlanByName(QStringLiteral("Evening Wind-Down")));
    xClick(coachItem(QStringLiteral("confirmApply")));
    QTRY_VERIFY(!confirm->isVisible());
    Plan *plan = m_main->findPlanByName(QStringLiteral("Evening Wind-Down"));
    QVERIFY(plan);
    QCOMPARE(plan->planStatus(), PlanStatusEnum::Disabled);
    QTRY_COMPARE(actionButton(0)->property("text").toString(), QStringLiteral("Done"));

    xClick(coachItem(QStringLiteral("thumbsUp")));
    QTRY_COMPARE(coach->currentFeedback(), QStringLiteral("up"));

    // The context menu opens at the pointer; Copy waits for a selection.
    QQuickItem *text = coachItem(QStringLiteral("reportText"));
    QVERIFY(xClickItem(*g_display, text, m_pointer, 1, 3, QPointF(60, 12)));
    QObject *menu = coachWindow()->findChild<QObject *>(QStringLiteral("reportContextMenu"));
    QTRY_VERIFY(menu->property("opened").toBool());
    const QPointF menuAt = coachWindow()->contentItem()->mapToGlobal(
        QPointF(menu->property("x").toReal(), menu->property("y").toReal()));
    QVERIFY2((menuAt - QPointF(m_pointer)).manhattanLength() <= 4,
             qPrintable(QStringLiteral("menu at %1,%2").arg(menuAt.x()).arg(menuAt.y())));
    auto *copy = coachWindow()->findChild<QQuickItem *>(QStringLiteral("copyItem"));
    QVERIFY(!copy->isEnabled());
    xClick(coachWindow()->findChild<QQuickItem *>(QStringLiteral("selectAllItem")));
    QTRY_VERIFY(!menu->property("visible").toBool());
    QVERIFY(xClickItem(*g_display, text, m_pointer, 1, 3, QPointF(60, 12)));
    QTRY_VERIFY(menu->property("opened").toBool());
    QVERIFY(copy->isEnabled());
    xClick(copy);
    QTRY_VERIFY(!menu->property("visible").toBool());
    QString whole;
    QMetaObject::invokeMethod(text, "getText", Q_RETURN_ARG(QString, whole), Q_ARG(int, 0),
                              Q_ARG(int, text->property("length").toInt()));
    QVERIFY(whole.startsWith(QStringLiteral("Two changes to try")));
    // Another program reads the paragraphs as lines.
    whole.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    QTRY_COMPARE(readXClipboard(*g_display), whole);

    // The next start, signed in to the same account (whose plans the cloud
    // keeps): the change stays applied and the rating saved.
    cleanup();
    openCoachWindowSignedIn(m_account);
    coach = m_main->getAnonymousUploader();
    QCOMPARE(coach->reportCount(), 5);
    QCOMPARE(coachText(QStringLiteral("positionText")), QStringLiteral("5 / 5"));
    xClick(coachItem(QStringLiteral("previousArrow")));
    QTRY_COMPARE(coachText(QStringLiteral("positionText")), QStringLiteral("4 / 5"));
    QTRY_COMPARE(actionButton(0)->property("text").toString(), QStringLiteral("Done"));
    QVERIFY(!actionButton(0)->isEnabled());
    QVERIFY(coachItem(QStringLiteral("feedbackSaved"))->isVisible());
    QVERIFY(m_main->findPlanByName(QStringLiteral("Evening Wind-Down")));

    xClick(coachItem(QStringLiteral("deleteButton")));
    QTRY_VERIFY(coachItem(QStringLiteral("sureText"))->isVisible());
    xClick(coachItem(QStringLiteral("deleteButton")));
    QTRY_COMPARE(coach->reportCount(), 4);
    QCOMPARE(coachText(QStringLiteral("positionText")), QStringLiteral("4 / 4"));
    QCOMPARE(coach->currentReportId(), QStringLiteral("rep-4"));
}

int main(int argc, char *argv[])
{
    // The add-on socket is named after the user: this test's own.
    qputenv("USER", QByteArray("zelmora-coachscreens-test-") + QByteArray::number(qint64(QCoreApplication::applicationPid())));
    return execOnXvfb<TestCoachScreens, QApplication>(argc, argv, g_display);
}

#include "tst_coachscreens.moc"

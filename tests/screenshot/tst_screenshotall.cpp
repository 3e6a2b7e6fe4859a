// The screenshot command over every registered screen in one run, as
// `scripts/screenshot.sh --all` makes it: the run ends normally, prints no
// QML warning, and leaves a picture with something drawn for every screen in
// both themes, which shows the marks of that screen and no other's wizard. One run serves all rows, so the test stays as quick as the
// command itself; CTest runs the list in shares side by side.
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

class TstScreenshotAll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runEndsCleanly();
    void everyScreenIsDrawn_data();
    void everyScreenIsDrawn();
    void everyScreenShowsItself_data();
    void everyScreenShowsItself();

private:
    static QString command() { return qEnvironmentVariable("ZELMORA_TEST_BIN_DIR") + QStringLiteral("/zelmora_screenshot"); }

    TestDataDir m_data{QStringLiteral("tst_screenshotall")};
    QStringList m_screens;
    QProcess::ExitStatus m_status = QProcess::CrashExit;
    int m_exitCode = -1;
    QString m_errors;
};

void TstScreenshotAll::initTestCase()
{
    QProcess list;
    list.start(command(), {QStringLiteral("--list")});
    QVERIFY(list.waitForFinished(scaledTimeout(30000)));
    for (const QString &line : QString::fromUtf8(list.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        m_screens.append(line.section(QLatin1Char('\t'), 0, 0));
    QVERIFY(m_screens.size() > 10);
    // CTest runs the list in shares side by side ("k/n": every n-th screen from the k-th).
    const QString part = qEnvironmentVariable("ZELMORA_SCREENSHOT_PART", QStringLiteral("1/1"));
    const int k = part.section(QLatin1Char('/'), 0, 0).toInt(), n = part.section(QLatin1Char('/'), 1, 1).toInt();
    QVERIFY2(n >= 1 && k >= 1 && k <= n, qPrintable(part));
    QStringList share;
    for (qsizetype index = k - 1; index < m_screens.size(); index += n)
        share.append(m_screens.at(index));
    m_screens = share;

    // The command starts its own Xvfb: the test's offscreen platform stays out of it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess run;
    run.setProcessEnvironment(environment);
    run.start(command(), {QStringLiteral("--all"), m_data.filePath(QStringLiteral("shots")), part});
    QVERIFY(run.waitForStarted());
    QVERIFY2(run.waitForFinished(scaledTimeout(850000)), "the run did not end in time");
    m_status = run.exitStatus();
    m_exitCode = run.exitCode();
    m_errors = QString::fromLocal8Bit(run.readAllStandardError());
}

void TstScreenshotAll::runEndsCleanly()
{
    QVERIFY2(m_status == QProcess::NormalExit, qPrintable(QStringLiteral("crashed:\n") + m_errors));
    QVERIFY2(m_exitCode == 0, qPrintable(m_errors));
    // A QML warning names its file: "qrc:/...qml:12:5: ..." or "file:...".
    static const QRegularExpression qmlWarning(QStringLiteral("(qrc:|file:)\\S*\\.qml|QML \\w+:"));
    QStringList warnings;
    for (const QString &line : m_errors.split(QLatin1Char('\n'))) {
        if (qmlWarning.match(line).hasMatch())
            warnings.append(line);
    }
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join(QLatin1Char('\n'))));
}

void TstScreenshotAll::everyScreenIsDrawn_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &screen : std::as_const(m_screens)) {
        for (const char *theme : {"light", "dark"}) {
            const QString name = screen + QLatin1Char('-') + QLatin1String(theme);
            QTest::newRow(qPrintable(name)) << m_data.filePath(QStringLiteral("shots/") + name + QStringLiteral(".png"));
        }
    }
}

void TstScreenshotAll::everyScreenIsDrawn()
{
    QFETCH(QString, file);
    const QImage image(file);
    QVERIFY2(!image.isNull(), qPrintable(file + QStringLiteral(" is missing")));
    QVERIFY(image.width() > 10 && image.height() > 10);
    // Something is drawn: not one colour all over.
    const QRgb first = image.pixel(0, 0);
    bool drawn = false;
    for (int y = 0; y < image.height() && !drawn; y += 3) {
        for (int x = 0; x < image.width() && !drawn; x += 3)
            drawn = image.pixel(x, y) != first;
    }
    QVERIFY2(drawn, qPrintable(file + QStringLiteral(" is one colour")));
}

namespace {

// What each screen's picture must show to be the picture of that screen:
// object names of visible items, and (in double quotes) texts it draws. A
// screen that did not open, or one left open by an earlier screen, shows in
// the picture of another and misses these.
const QHash<QString, QStringList> &screenMarks()
{
    static const QHash<QString, QStringList> marks = {
        {QStringLiteral("gallery"), {R"("Card")"}},
        {QStringLiteral("basecontrols"), {"label", R"("Vol")"}},
        {QStringLiteral("dialogwindow"), {R"("Sign out")"}},
        {QStringLiteral("notice-classic"), {"titleText", R"("Deep work")"}},
        {QStringLiteral("notice-long"), {"titleText", R"("Social media")"}},
        {QStringLiteral("notice-pomodoro"), {"titleText", R"("Pomodoro")"}},
        {QStringLiteral("notice-coach"), {"coachMark"}},
        {QStringLiteral("notice-screentime"), {"closeCross", R"("Screen Time Alert")"}},
        {QStringLiteral("inputcontrols"), {R"("Plan name")"}},
        {QStringLiteral("dialog-frame"), {R"("Delete plan")"}},
        {QStringLiteral("dialog-text"), {R"("Rename plan")"}},
        {QStringLiteral("dialog-time"), {R"("Pause the plan for")"}},
        {QStringLiteral("dialog-password"), {R"("Retype:")"}},
        {QStringLiteral("timer-active"), {"timerCard", R"("Deep Work")"}},
        {QStringLiteral("timer-pomodoro"), {"timerCard", R"("Focus Sprints")"}},
        {QStringLiteral("timer-cards"), {"timerCard", R"("Eye Breaks")", R"("Focus Sprints")"}},
        {QStringLiteral("timer-card-delay"), {"timerCard", R"("Inbox Zero")"}},
        {QStringLiteral("timer-card-waiting"), {"timerCard", R"("Study Pomodoros")"}},
        {QStringLiteral("timer-card-longname"), {"timerCard", R"("A plan with a name far too long for its card")"}},
        {QStringLiteral("helper"), {R"("Helper")", R"("Application Name:")", R"("URL:")"}},
        {QStringLiteral("breakscreen"), {"breakBackground", R"("Eye Breaks")", "skipBreakButton", "extendTimeButton"}},
        {QStringLiteral("breakscreen-computer"), {"breakBackground", R"("Deep Work")", "stopPlanButton", "requestStopCodeButton"}},
        {QStringLiteral("breakscreen-pomodoro"), {"breakBackground", R"("Focus Sprints")", "skipBreakButton", "stopPlanButton"}},
        {QStringLiteral("break-choice"), {"breakBackground", "breakChoiceText"}},
        {QStringLiteral("break-postpone"), {"breakBackground", R"("Set postpone length")"}},
        {QStringLiteral("break-stop"), {"breakBackground", R"("Stop Plan?")"}},
        {QStringLiteral("break-challenge"), {"breakBackground", "challengeText"}},
        {QStringLiteral("partner-approval"), {"breakBackground", "partnerApprovalRequestButton"}},
        {QStringLiteral("partner-approval-sent"), {"breakBackground", "partnerApprovalCodeField"}},
        {QStringLiteral("break-stopcode"), {"breakBackground", "stopCodePartnerButton", R"("My exam starts in an hour")"}},
        {QStringLiteral("break-stopcode-support"), {"breakBackground", "stopCodeEmailField"}},
        {QStringLiteral("break-stopcode-nopartner"), {"breakBackground", "stopCodeAddPartner"}},
        {QStringLiteral("break-stopcode-sent"), {"breakBackground", "stopCodeField"}},
        {QStringLiteral("break-pending"), {"breakBackground", "overwriteCancelButton"}},
        {QStringLiteral("break-stopcode-offline"), {"breakBackground", "legacyStopCodeField"}},
        {QStringLiteral("break-challenge-password"), {"breakBackground", "challengePartnerButton"}},
        {QStringLiteral("items"), {R"("Plan")"}},
        {QStringLiteral("pagecontrols"), {R"("Chips")"}},
        {QStringLiteral("calendars"), {"previousMonth", R"("March")"}},
        {QStringLiteral("tableview"), {R"("term")"}},
        {QStringLiteral("timeline"), {R"("13:00")"}},
        {QStringLiteral("mainwindow"), {"mainForm", R"("No sessions today")", R"("Login")", "docsNewBadge"}},
        {QStringLiteral("errordialog"), {"mainForm", R"("Cannot save")"}},
        {QStringLiteral("errordialog-long"), {"mainForm", R"("Saving failed")"}},
        {QStringLiteral("updateprompt"), {"versionText"}},
        {QStringLiteral("updateprompt-notes"), {"versionText", "notesBox"}},
        {QStringLiteral("gate-password"), {"passwordInput", R"("secr")"}},
        {QStringLiteral("gate-random"), {"challengeText", "okButton"}},
        {QStringLiteral("themepicker"), {"themePickerFocus"}},
        {QStringLiteral("onboarding"), {"onboardingWizard", R"("💼")"}},
        {QStringLiteral("onboarding-severity"), {"onboardingWizard", R"("Lock it Down")"}},
        {QStringLiteral("onboarding-schedule"), {"onboardingWizard", "customHoursPanel"}},
        {QStringLiteral("onboarding-summary"), {"onboardingWizard", "summaryLine"}},
        {QStringLiteral("lockedmode"), {"lockedModeText", R"("<b>Single Sign-On Pending</b><br><br>Username: <b></b><br><br>Attempting to connect...")"}},
        {QStringLiteral("lockedmode-failed"), {"lockedModeText", R"("<b><font color="#e74c3c">Single Sign-On Failed!</font></b><br><br>Reason: <b>Invalid username or password.</b><br><br>Windows Username: <b></b><br><br>Please provide the above details to your <b>System Administrator</b> for assistance.<br><br>Click OK to close this dialog.")"}},
        {QStringLiteral("mainform"), {"mainForm", R"("Login")", "nameCell", "docsNewBadge"}},
        {QStringLiteral("mainform-loggedin"), {"mainForm", "versionRow"}},
        {QStringLiteral("mainform-enterprise"), {"mainForm", R"("Login")", "nameCell", "settingsButton"}},
        {QStringLiteral("mainform-secondbrand"), {"mainForm", R"("No sessions today")", R"("Login")"}},
        {QStringLiteral("plans-page"), {"mainForm", R"("Login")", "nameCell", "docsNewBadge"}},
        {QStringLiteral("plans-page-empty"), {"mainForm", "noPlanText"}},
        {QStringLiteral("plans-page-invitation"), {"mainForm", "bannerCloseButton", R"("No sessions today")", R"("Login")"}},
        {QStringLiteral("plans-page-banner"), {"mainForm", "bannerForm"}},
        {QStringLiteral("plans-page-delete"), {"deleteList"}},
        {QStringLiteral("logindialog"), {"mainForm", "loginUserField", R"("Please login below")"}},
        {QStringLiteral("settingsframe"), {"settingsPageContent", R"("Disabled")", R"("Sync")"}},
        {QStringLiteral("plan-row-menu"), {"mainForm", R"("Add App to Blacklist")"}},
        {QStringLiteral("plan-row-menu-stopped"), {"mainForm", R"("Edit")"}},
        {QStringLiteral("plan-row-menu-paused"), {"mainForm", R"("Resume")"}},
        {QStringLiteral("plan-rows-active"), {"mainForm", "plansTab", R"("Deep Work")"}},
        {QStringLiteral("settings-general"), {"settingsPageContent", R"("Disabled")", R"("Sync")"}},
        {QStringLiteral("settings-general-tooltip"), {"settingsPageContent", R"("Choose the font size. All changes will be applied after application restart")"}},
        {QStringLiteral("settings-general-random"), {"settingsPageContent", "spinBoxRandomPasswordLen"}},
        {QStringLiteral("settings-general-password"), {"settingsPageContent", "textInputCustomPwd"}},
        {QStringLiteral("settings-browsers"), {"settingsPageContent", "browserAddonsRow"}},
        {QStringLiteral("settings-notification"), {"settingsPageContent", "soundsPanel"}},
        {QStringLiteral("settings-system"), {"settingsPageContent", "autoCoachRow"}},
        {QStringLiteral("settings-system-coach"), {"settingsPageContent", "anonDataRow"}},
        {QStringLiteral("settings-accountability"), {"settingsPageContent", R"("Add trusted partners who can receive unlock codes when you try to stop or modify your plans. Once a partner confirms, only they can remove themselves.")"}},
        {QStringLiteral("settings-accountability-locked"), {"settingsPageContent", "unlockHint"}},
        {QStringLiteral("settings-accountability-lock"), {"settingsPageContent", R"("Lock")"}},
        {QStringLiteral("settings-sync"), {"settingsPageContent", "synchronizationSettingsTab", "checkboxDeviceSync"}},
        {QStringLiteral("settings-sync-on"), {"settingsPageContent", "synchronizationSettingsTab", "checkboxDeviceSync"}},
        {QStringLiteral("wizard-type"), {"planWizard", "ruleTypeCards"}},
        {QStringLiteral("wizard-timelimit"), {"planWizard", "intervalHoursField"}},
        {QStringLiteral("wizard-timelimit-running"), {"planWizard", R"("Per Day")"}},
        {QStringLiteral("wizard-timegoal"), {"planWizard", "ruleTypeTimeGoal"}},
        {QStringLiteral("wizard-justblock"), {"planWizard", "ruleTypeJustBlock", "changePlanTypeLink"}},
        {QStringLiteral("wizard-trainhabits"), {"planWizard", "launchTimeOutField"}},
        {QStringLiteral("wizard-screenbreaks"), {"planWizard", "ruleTypeBreak"}},
        {QStringLiteral("wizard-approval"), {"planWizard", "approvalChangeSummary"}},
        {QStringLiteral("wizard-pending"), {"planWizard", "pendingCodeField"}},
        {QStringLiteral("wizard-unsaved"), {"planWizard", R"("Discard")"}},
        {QStringLiteral("wizard-emptyallowlist"), {"planWizard", R"("You have chosen to block all applications, but you do not have any applications in your allowlist. Are you sure you want to block all applications?")"}},
        {QStringLiteral("wizard-schedulemode"), {"planWizard", "scheduleModeCards"}},
        {QStringLiteral("wizard-quicktimer"), {"planWizard", "delayRow"}},
        {QStringLiteral("wizard-pomodoro"), {"planWizard", "longBreakRow"}},
        {QStringLiteral("wizard-weekly"), {"planWizard", "presetsLink"}},
        {QStringLiteral("wizard-weekly-editor"), {"planWizard", "weeklyTimeLine"}},
        {QStringLiteral("wizard-daysequence"), {"planWizard", "dayGrid"}},
        {QStringLiteral("challenge-random"), {"challengeTitle", R"("Enter these 24 characters perfectly:")", R"("Stop plan 'Deep Work'")"}},
        {QStringLiteral("challenge-password"), {"challengeTitle", "addPartnerLink"}},
        {QStringLiteral("challenge-wrongpassword"), {"challengeTitle", "challengeMessage"}},
        {QStringLiteral("challenge-pause"), {"challengeTitle", "pauseRow"}},
        {QStringLiteral("challenge-failed"), {"challengeTitle", R"("Failed to send request: You must be logged in.")"}},
        {QStringLiteral("challenge-sent"), {"challengeTitle", R"("Type Here")"}},
        {QStringLiteral("challenge-overwrite"), {"challengeTitle", "pendingOverlay"}},
        {QStringLiteral("stopcode-partner"), {"stopCodeSelectAll", R"("Exams are over, I need the video lectures")", "stopCodePartnerButton"}},
        {QStringLiteral("stopcode-support"), {"stopCodeSelectAll", R"("name@example.com")"}},
        {QStringLiteral("stopcode-sent"), {"stopCodeSelectAll", R"("Request sent to 1 partner. They can approve via email, or give you the code below.")"}},
        {QStringLiteral("stopcode-pending"), {"stopCodeSelectAll", R"("You already have a pending request for one or more of the selected plans. Creating a new request will cancel the existing one.")"}},
        {QStringLiteral("stopcode-offline"), {"stopRequestCodeField", "mainForm"}},
        {QStringLiteral("wizard-protection"), {"planWizard", "pausePerfectBox", R"("Perfect")"}},
        {QStringLiteral("wizard-protection-partners"), {"planWizard", "editPartnerOverride"}},
        {QStringLiteral("wizard-protection-harden"), {"planWizard", R"("Enforced")", R"("Login")"}},
        {QStringLiteral("wizard-protection-breaks"), {"planWizard", "skipLimitBox"}},
        {QStringLiteral("wizard-protection-menu"), {"planWizard", "activeProtectionEntry1"}},
        {QStringLiteral("wizard-protection-warning"), {"planWizard", R"("Help")"}},
        {QStringLiteral("wizard-protection-currentpassword"), {"planWizard", "currentPasswordField", R"("Sync")"}},
        {QStringLiteral("wizard-protection-wrongpassword"), {"planWizard", "currentPasswordField", "currentPasswordMessage"}},
        {QStringLiteral("wizard-protection-password"), {"planWizard", R"("Retype:")"}},
        {QStringLiteral("wizard-details"), {"planWizard", "punisherTimeoutBox", R"("all")"}},
        {QStringLiteral("wizard-details-running"), {"planWizard", "planNameLockedNote"}},
        {QStringLiteral("wizard-details-duplicate"), {"planWizard", "planNameTakenWarning"}},
        {QStringLiteral("wizard-details-devices"), {"planWizard", "syncDevice0", R"("Sync to Devices")"}},
        {QStringLiteral("wizard-details-lastdevice"), {"planWizard", "syncDevice0", R"("all")"}},
        {QStringLiteral("wizard-details-removedevice"), {"planWizard", "syncDevice0", R"("OK")"}},
        {QStringLiteral("quicktimer-start"), {"quickScheduleTitle", "delayCheck"}},
        {QStringLiteral("quicktimer-start-options"), {"quickScheduleTitle", "delayEditor"}},
        {QStringLiteral("quicktimer-extend"), {"quickScheduleTitle", R"("Apply")"}},
        {QStringLiteral("quicktimer-extend-minimum"), {"quickScheduleTitle", R"("You cannot set a time period that is less than the previous one: 11 mins")"}},
        {QStringLiteral("extend-dialog"), {"extendTitle"}},
        {QStringLiteral("quick-add"), {"appendTargetValue"}},
        {QStringLiteral("template-import"), {"templateTabs"}},
        {QStringLiteral("plan-confirmation"), {"confirmationText"}},
        {QStringLiteral("bottom-panel"), {"bottomInformationPanelBackground", R"("Expanded")"}},
        {QStringLiteral("plan-badges"), {"blockBadge", R"("Waiting, all blocked")"}},
        {QStringLiteral("wizard-websites"), {"planWizard", R"("Block All Websites")", R"("No sessions today Day 1 of 30")"}},
        {QStringLiteral("wizard-websites-menu"), {"planWizard", "editListsEntry"}},
        {QStringLiteral("wizard-websites-running"), {"planWizard", R"("Goal All Websites")"}},
        {QStringLiteral("wizard-websites-add"), {"planWizard", "recentWebsitesPanel"}},
        {QStringLiteral("wizard-websites-typed"), {"planWizard", R"("travel.example")"}},
        {QStringLiteral("wizard-websites-lists"), {"planWizard", R"("Social")"}},
        {QStringLiteral("wizard-applications"), {"planWizard", R"("Solitaire")", R"("30m use 10m break 0/3 launches")"}},
        {QStringLiteral("wizard-applications-exclude"), {"planWizard", R"("break every")", "listsLink"}},
        {QStringLiteral("wizard-applications-add"), {"planWizard", R"("Running Processes")", R"("Select Type")"}},
        {QStringLiteral("wizard-applications-windows"), {"planWizard", R"("Window Class")"}},
        {QStringLiteral("wizard-applications-typed"), {"planWizard", R"("editor")"}},
        {QStringLiteral("wizard-applications-lists"), {"planWizard", R"("Games")"}},
        {QStringLiteral("coach-window"), {"aiCoachWindow", "tipLabel", R"("▸ Advanced")"}},
        {QStringLiteral("coach-window-report"), {"aiCoachWindow", R"("<b>Wednesday 25th February 2026 - Wednesday 4th March 2026</b>")"}},
        {QStringLiteral("coach-window-options"), {"aiCoachWindow", "optionsRow"}},
        {QStringLiteral("coach-presets"), {"aiCoachWindow", R"("Today")"}},
        {QStringLiteral("coach-calendar"), {"aiCoachWindow", "nextMonth"}},
        {QStringLiteral("coach-context-prompt"), {"aiCoachWindow", R"("Not now")"}},
        {QStringLiteral("coach-report"), {"aiCoachWindow", R"("Two pauses while reading")", R"("▸ Add context")"}},
        {QStringLiteral("coach-report-rated"), {"aiCoachWindow", "savedThumb"}},
        {QStringLiteral("coach-report-changes"), {"aiCoachWindow", R"("Allow two pauses while reading")"}},
        {QStringLiteral("coach-apply"), {"aiCoachWindow", "confirmBox"}},
        {QStringLiteral("coach-feedback"), {"aiCoachWindow", "commentRow"}},
        {QStringLiteral("coach-empty"), {"aiCoachWindow", "tipLabel", R"("▸ Advanced")"}},
        {QStringLiteral("coach-empty-error"), {"aiCoachWindow", "errorLabel"}},
        {QStringLiteral("coach-consent"), {"consentIntro", "consentLoginHint"}},
        {QStringLiteral("coach-consent-loggedin"), {"consentIntro", R"("Logout")"}},
        {QStringLiteral("coach-loading"), {"aiCoachWindow", "loadingLabel"}},
        {QStringLiteral("activity-view"), {"statisticsTitleBar", R"("20m 0s")", "dayBar"}},
        {QStringLiteral("activity-tab"), {"mainForm", "dayBar"}},
        {QStringLiteral("activity-tab-narrow"), {"mainForm", R"("20m 0s")"}},
        {QStringLiteral("activity-tab-narrow-week"), {"mainForm", R"("This Week")"}},
        {QStringLiteral("activity-tab-one"), {"mainForm", R"("45m")"}},
        {QStringLiteral("activity-tab-empty"), {"mainForm", "dailyTotalsFiller"}},
        {QStringLiteral("activity-window"), {"statisticsWindow", "dayBar"}},
        {QStringLiteral("activity-window-empty"), {"statisticsWindow", "dailyTotalsFiller"}},
        {QStringLiteral("legacy-painted"), {"mouseArea", "list"}},
        {QStringLiteral("legacy-items"), {"shortLabel", "labelText"}},
        {QStringLiteral("legacy-menu"), {"shortLabel", R"("Edit")"}},
        {QStringLiteral("legacy-choosers"), {"mouseArea", "backgroudFrame"}},
        {QStringLiteral("legacy-times"), {"row", R"("9 : 00 AM to 5 : 00 PM")"}},
        {QStringLiteral("legacy-times-open"), {"row", "timeTo"}},
        {QStringLiteral("legacy-bound"), {"listView"}},
    };
    return marks;
}

// Items only their own screens show: a wizard or the login dialog left
// open by an earlier screen lies over the picture of a later one.
constexpr std::pair<const char *, const char *> kOwnedItems[] = {
    {"wizard-", "planWizard"}, {"onboarding", "onboardingWizard"}, {"logindialog", "loginUserField"}};

} // namespace

void TstScreenshotAll::everyScreenShowsItself_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");
    for (const QString &screen : std::as_const(m_screens)) {
        QStringList hidden;
        for (const auto &[prefix, item] : kOwnedItems) {
            if (!screen.startsWith(QLatin1String(prefix)))
                hidden.append(QString::fromLatin1(item));
        }
        for (const char *theme : {"light", "dark"}) {
            const QString name = screen + QLatin1Char('-') + QLatin1String(theme);
            QTest::newRow(qPrintable(name)) << m_data.filePath(QStringLiteral("shots/") + name + QStringLiteral(".items"))
                                            << screenMarks().value(screen) << hidden;
        }
    }
}

void TstScreenshotAll::everyScreenShowsItself()
{
    QFETCH(QString, items);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);
    QVERIFY2(!shown.isEmpty(), "the screen has no mark to be known by");
    QFile file(items);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(items + QStringLiteral(" is missing")));
    const QStringList names = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (const QString &mark : std::as_const(shown))
        QVERIFY2(names.contains(mark), qPrintable(mark + QStringLiteral(" is not shown")));
    for (const QString &mark : std::as_const(hidden))
        QVERIFY2(!names.contains(mark), qPrintable(mark + QStringLiteral(" is shown")));
}

QTEST_GUILESS_MAIN(TstScreenshotAll)

#include "tst_screenshotall.moc"

// The report store on a real file: loading, the current report and the
// navigation, deletion here and on the server, the plan names put back into
// the text, the rich text, and the export as PDF turned into an image.
#include "coach/CoachFixture.h"

#include "coach/CoachTexts.h"
#include "platform/base/UtilsFunctions.h"
#include "support/LogCapture.h"
#include "support/StandInHttpServer.h"

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
QJsonObject record(const QString &text, const QString &id = QString())
{
    QJsonObject out{{"text", text}, {"meta", "<b>Monday 3rd March 2025</b> | Generated 10 Mar 2025, 9:05am"},
                    {"generated", "2025-03-10T09:05:00Z"}, {"trend", "↓ 12% since Feb 24 - Mar 2 (2.5h/day → 2.2h/day)"},
                    {"version", "2.1"}};
    if (!id.isEmpty())
        out.insert("reportId", id);
    return out;
}
} // namespace

class TestCoachReports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { CoachFixture::setUpProcess(QStringLiteral("coachreports")); }
    void init() { m_fixture = std::make_unique<CoachFixture>(1); }
    void cleanup()
    {
        m_fixture.reset();
        m_host.reset();
    }
    void emptyAndBrokenFiles_data();
    void emptyAndBrokenFiles();
    void navigationAndDeletion();
    void deletingTheOnlyReport();
    void planNamesRestored_data();
    void planNamesRestored();
    void richText();
    void serverTextIsEscaped();
    void trendTexts_data();
    void trendTexts();
    void metaLines();
    void headerInTheChosenLanguage_data();
    void headerInTheChosenLanguage();
    void pdfNames_data();
    void pdfNames();
    void pdfExport();

private:
    AnonymousUploader *coach(const QString &token = QString())
    {
        SettingsManager::instance()->save(SettingsManager::ANONYMOUS_DATA_CACHED_TOKEN, token);
        AnonymousUploader *c = m_fixture->makeCoach();
        m_host = std::make_unique<TestPlanHost>();
        c->setPlanHost(m_host.get());
        return c;
    }
    // A plan made before the coach, listed once the coach is.
    static Plan *plan(const QString &name)
    {
        auto *plan = new Plan;
        plan->setName(name);
        return plan;
    }
    std::unique_ptr<CoachFixture> m_fixture;
    std::unique_ptr<TestPlanHost> m_host;
};

void TestCoachReports::emptyAndBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("no file") << QByteArray();
    QTest::newRow("an object") << QByteArray(R"({"text":"x"})");
    QTest::newRow("not JSON") << QByteArray("[{\"text\":");
}

void TestCoachReports::emptyAndBrokenFiles()
{
    QFETCH(QByteArray, content);
    if (!content.isEmpty()) {
        QDir().mkpath(QFileInfo(CoachFixture::reportsPath()).absolutePath());
        QFile file(CoachFixture::reportsPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    AnonymousUploader *c = coach();
    QCOMPARE(c->reportCount(), 0);
    QCOMPARE(c->currentReportIndex(), -1);
    for (const QString &value : {c->insightText(), c->insightHtml(), c->insightMeta(), c->insightContext(), c->trendText(),
                                 c->insightVersion(), c->currentReportId(), c->currentFeedback()})
        QVERIFY(value.isEmpty());
    QVERIFY(c->currentActions().isEmpty());
    QCOMPARE(c->reportsFilePath(), CoachFixture::reportsPath());

    // The next save replaces the broken file with an array, written whole.
    c->saveReports();
    QFile file(CoachFixture::reportsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("[]"));
    QCOMPARE(QDir(QFileInfo(CoachFixture::reportsPath()).absolutePath()).entryList({"ai_coach_reports*"}, QDir::Files),
             QStringList{"ai_coach_reports.json"});
}

void TestCoachReports::navigationAndDeletion()
{
    QJsonObject second = record("second", "id-2");
    second.insert("appliedActions", QJsonArray{1});
    second.insert("feedback", "up");
    second.insert("actions", QJsonArray{QJsonObject{{"planName", "A"}}, QJsonObject{{"planName", "B"}}});
    CoachFixture::writeReports({record("first"), second, record("third", "id-3")});
    StandInHttpServer backend;
    backend.serve("/parse/functions/softDeleteReport", R"({"result":{}})");
    AnonymousUploader *c = coach(QStringLiteral("tok-nav"));
    c->setParseCredentials(backend.base() + "/parse/", "app", "rest");
    QSignalSpy changed(c, &AnonymousUploader::insightTextChanged);
    QSignalSpy count(c, &AnonymousUploader::reportCountChanged);

    // The newest is current at start.
    QCOMPARE(c->reportCount(), 3);
    QCOMPARE(c->currentReportIndex(), 2);
    QCOMPARE(c->insightText(), QStringLiteral("third"));
    c->nextReport();
    QCOMPARE(changed.size(), 0);
    c->previousReport();
    QCOMPARE(c->currentReportIndex(), 1);
    QCOMPARE(c->currentReportId(), QStringLiteral("id-2"));
    QCOMPARE(c->currentFeedback(), QStringLiteral("up"));
    QCOMPARE(c->currentActions().size(), 2);
    QVERIFY(c->isActionApplied(1) && !c->isActionApplied(0));
    c->previousReport();
    c->previousReport();
    QCOMPARE(c->currentReportIndex(), 0);
    QCOMPARE(changed.size(), 2);

    // The first of three: the former second becomes current at index 0; no id, nothing sent.
    c->deleteCurrentReport();
    QCOMPARE(c->reportCount(), 2);
    QCOMPARE(c->currentReportIndex(), 0);
    QCOMPARE(c->insightText(), QStringLiteral("second"));
    const QString softDelete = QStringLiteral("/parse/functions/softDeleteReport");
    QCOMPARE(backend.count(softDelete), 0);
    // The last: the new last one is current; the server is told, with the token.
    c->nextReport();
    // The server's answer is logged once it is in, after the request arrived.
    {
        LogCapture log;
        c->deleteCurrentReport();
        QTRY_COMPARE(backend.count(softDelete), 1);
        QTRY_VERIFY(log.lines().contains(QStringLiteral("AI Coach: report marked as deleted on server")));
    }
    for (const StandInHttpServer::Request &request : backend.received())
        if (request.path == softDelete)
            QCOMPARE(QJsonDocument::fromJson(request.body).object(),
                     QJsonObject({{"reportId", "id-3"}, {"anonymousToken", "tok-nav"}}));
    QCOMPARE(c->currentReportIndex(), 0);
    QCOMPARE(c->currentReportId(), QStringLiteral("id-2"));
    QCOMPARE(count.size(), 2);

    // Kept on disk as shown.
    AnonymousUploader *reread = coach(QStringLiteral("tok-nav"));
    QCOMPARE(reread->reportCount(), 1);
    QCOMPARE(reread->insightText(), QStringLiteral("second"));
}

void TestCoachReports::deletingTheOnlyReport()
{
    QJsonObject only = record("only");
    only.insert("context", "exam week");
    CoachFixture::writeReports({only});
    AnonymousUploader *c = coach();
    QCOMPARE(c->insightContext(), QStringLiteral("exam week"));
    QSignalSpy count(c, &AnonymousUploader::reportCountChanged);
    c->deleteCurrentReport();
    QCOMPARE(c->reportCount(), 0);
    QCOMPARE(c->currentReportIndex(), -1);
    for (const QString &value : {c->insightText(), c->insightMeta(), c->insightContext(), c->trendText(), c->insightVersion()})
        QVERIFY(value.isEmpty());
    QCOMPARE(count.size(), 1);

    CoachFixture::writeReports({record("a"), record("b")});
    c = coach();
    QTest::ignoreMessage(QtInfoMsg, "AI Coach: Deleting all local reports ( 2 )");
    c->deleteAllReports();
    QCOMPARE(c->reportCount(), 0);
    QVERIFY(c->trendText().isEmpty());
    QCOMPARE(coach()->reportCount(), 0);
}

void TestCoachReports::planNamesRestored_data()
{
    // Fixed plan and tokens, so the short id is known: one with a letter in it,
    // and one of digits only, which upper case does not change.
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("id");
    QTest::newRow("short id with letters") << "tok-names-0" << "3b43eb2b21792e73";
    QTest::newRow("short id of digits only") << "tok-names-34" << "573594585147d4f7";
}

void TestCoachReports::planNamesRestored()
{
    QFETCH(QString, token);
    QFETCH(QString, id);
    Plan *deep = plan(QStringLiteral("Deep Work"));
    deep->setUuid(QStringLiteral("{6d1f0c2e-8a4b-4c3d-9e5f-0a1b2c3d4e5f}"));
    QCOMPARE(AnonymousUploader::anonymousPlanId(deep->uuid(), token), id);
    // The full id, the short id, the id in upper case, and a cut id that holds the short one.
    CoachFixture::writeReports({record(QStringLiteral("**%1** went well\n- keep %2 going\n- %3 stays\n- %4 too")
                                           .arg(id, id.left(8), id.toUpper(), id.left(12)))});
    AnonymousUploader *c = coach(token);
    m_host->plans << deep;
    QCOMPARE(c->insightText(), QStringLiteral("**Deep Work** went well\n- keep Deep Work going\n- %1 stays\n- %2 too")
                                   .arg(id.toUpper(), id.left(12)));
    QVERIFY(c->insightHtml().contains(QStringLiteral("<b>Deep Work</b> went well")));
    QVERIFY(c->insightHtml().contains(QStringLiteral("&bull; keep Deep Work going")));

    // Without a token nothing is replaced. The next coach's host owns new
    // plans, and the one above goes with the old host.
    const QString deepUuid = deep->uuid();
    AnonymousUploader *anonymous = coach();
    m_host->plans << plan(QStringLiteral("Deep Work"));
    m_host->plans.last()->setUuid(deepUuid);
    QVERIFY(anonymous->insightText().contains(id));
}

void TestCoachReports::richText()
{
    const QString text = QStringLiteral("- before any title\n\n**Summary**\nYou did **well** this week.\n\n**Next steps**\n"
                                        "1. Start early\n2) Do this\n\u2022 item\n* other\n**Verdict**\n**Verdict:** fine");
    QCOMPARE(CoachTexts::reportHtml(text),
             QStringLiteral("<p style='margin:2px 0 2px 20px;'>&bull; before any title</p><br>"
                            "<p style='margin:0 0 12px 0; font-size:x-large; color:#5BA3D9;'><b>Summary</b></p>"
                            "<p style='margin:3px 0;'>You did <b>well</b> this week.</p><br>"
                            "<p style='margin:16px 0 6px 0; font-size:larger;'><b>Next steps</b></p>"
                            "<p style='margin:2px 0 2px 20px;'>1. Start early</p>"
                            "<p style='margin:2px 0 2px 20px;'>2. Do this</p>"
                            "<p style='margin:2px 0 2px 20px;'>&bull; item</p>"
                            "<p style='margin:2px 0 2px 20px;'>&bull; other</p>"
                            "<p style='margin:3px 0;'><b>Verdict</b></p>"
                            "<p style='margin:3px 0;'><b>Verdict:</b> fine</p>"));
    QCOMPARE(CoachTexts::reportHtml(QString()), QString());
}

void TestCoachReports::serverTextIsEscaped()
{
    const QString token = QStringLiteral("tok-escape");
    Plan *mine = plan(QStringLiteral("<i>Mine</i> & co"));
    const QString id = AnonymousUploader::anonymousPlanId(mine->uuid(), token);
    CoachFixture::writeReports({record(QStringLiteral("**<img src=x onerror=alert(1)>**\nAbout %1 <script>").arg(id))});
    AnonymousUploader *c = coach(token);
    m_host->plans << mine;
    const QString html = c->insightHtml();
    QVERIFY(!html.contains("<img") && !html.contains("<script>") && !html.contains("<i>"));
    QVERIFY(html.contains("<b>&lt;img src=x onerror=alert(1)&gt;</b>"));
    QVERIFY(html.contains("About &lt;i&gt;Mine&lt;/i&gt; &amp; co &lt;script&gt;"));
}

void TestCoachReports::trendTexts_data()
{
    QTest::addColumn<QJsonObject>("trend");
    QTest::addColumn<QString>("text");
    const QJsonObject base{{"firstAvgHours", 2.54}, {"currentAvgHours", 2.2}, {"firstStartDate", "2025-02-24"},
                           {"firstEndDate", "2025-03-02"}, {"totalReports", 1}};
    const auto with = [&](std::initializer_list<QPair<QString, QJsonValue>> values) {
        QJsonObject out = base;
        for (const auto &value : values)
            out.insert(value.first, value.second);
        return out;
    };
    QTest::newRow("down") << with({{"pctChange", -12}}) << "↓ 12% since Feb 24 - Mar 2 (2.5h/day → 2.2h/day)";
    QTest::newRow("same") << with({{"pctChange", 0}}) << "No change since Feb 24 - Mar 2 (2.2h/day)";
    QTest::newRow("up, recent, several")
        << with({{"pctChange", 8}, {"firstStartDate", "2025-03-03"}, {"firstEndDate", "2025-03-09"}, {"recentPctChange", -3},
                 {"recentStartDate", "2025-04-07"}, {"recentEndDate", "2025-04-13"}, {"totalReports", 4}})
        << "↑ 8% since Mar 3-9 (2.5h/day → 2.2h/day) | ↓ 3% vs Apr 7-13 | 4 reports in range";
    QTest::newRow("no ranges") << with({{"pctChange", 5}, {"firstStartDate", "?"}, {"recentPctChange", 2}})
                               << "↑ 5% since first report (2.5h/day → 2.2h/day) | ↑ 2% vs last report";
    QTest::newRow("recent unchanged") << with({{"pctChange", -1}, {"recentPctChange", 0}})
                                      << "↓ 1% since Feb 24 - Mar 2 (2.5h/day → 2.2h/day)";
}

void TestCoachReports::trendTexts()
{
    QFETCH(QJsonObject, trend);
    QFETCH(QString, text);
    QCOMPARE(CoachTexts::trendText(trend), text);
}

void TestCoachReports::metaLines()
{
    const QDateTime now(QDate(2025, 3, 10), QTime(21, 5));
    QCOMPARE(CoachTexts::metaLine({{"startDate", "2025-03-03"}, {"endDate", "2025-03-09"}, {"deviceTypes", QJsonArray{"unknown"}}}, now),
             QStringLiteral("<b>Monday 3rd March 2025 - Sunday 9th March 2025</b> | Generated 10 Mar 2025, 9:05pm"));
    QCOMPARE(CoachTexts::metaLine({{"startDate", "2025-03-11"}, {"endDate", "2025-03-11"}, {"deviceTypes", QJsonArray{"desktop", "<b>x</b>"}}}, now),
             QStringLiteral("<b>Tuesday 11th March 2025</b> | desktop and &lt;b&gt;x&lt;/b&gt; use | Generated 10 Mar 2025, 9:05pm"));
    QCOMPARE(CoachTexts::metaLine({{"startDate", "<i>soon</i>"}, {"endDate", "later"}}, now),
             QStringLiteral("<b>&lt;i&gt;soon&lt;/i&gt; to later</b> | Generated 10 Mar 2025, 9:05pm"));
    const struct { int day; const char *text; } days[] = {{1, "Saturday 1st"}, {2, "Sunday 2nd"}, {3, "Monday 3rd"}, {11, "Tuesday 11th"},
                                                          {12, "Wednesday 12th"}, {13, "Thursday 13th"}, {21, "Friday 21st"},
                                                          {22, "Saturday 22nd"}, {23, "Sunday 23rd"}, {31, "Monday 31st"}};
    for (const auto &day : days)
        QCOMPARE(CoachTexts::longDate(QDate(2025, 3, day.day)), QString::fromLatin1(day.text) + " March 2025");
    QCOMPARE(CoachTexts::rangeLabel("2025-02-27", "2025-03-05"), QStringLiteral("Feb 27 - Mar 5"));
    QCOMPARE(CoachTexts::rangeLabel("2025-03-03", "bad"), QString());
}

void TestCoachReports::headerInTheChosenLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("meta");
    QTest::addColumn<QString>("trend");
    QTest::newRow("de") << "de" << "<b>Montag, 3. März 2025 - Sonntag, 9. März 2025</b> | Generated 10.03.25 21:05"
                        << "↓ 12% since 24.02.25 - 02.03.25 (2,5h/day → 2,2h/day) | ↑ 3% vs 03.03.25 - 09.03.25";
    QTest::newRow("ja") << "ja" << "<b>2025年3月3日月曜日 - 2025年3月9日日曜日</b> | Generated 2025/03/10 21:05"
                        << "↓ 12% since 2025/02/24 - 2025/03/02 (2.5h/day → 2.2h/day) | ↑ 3% vs 2025/03/03 - 2025/03/09";
}

// The sentences go through the translation (the catalogue fills them in
// later); the dates and numbers are the language's own.
void TestCoachReports::headerInTheChosenLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, meta);
    QFETCH(QString, trend);
    UtilsFunctions::setClockLocale(QLocale(language));
    const auto english = qScopeGuard([] { UtilsFunctions::setClockLocale(QLocale(QLocale::English, QLocale::UnitedStates)); });
    QCOMPARE(CoachTexts::metaLine({{"startDate", "2025-03-03"}, {"endDate", "2025-03-09"}}, QDateTime(QDate(2025, 3, 10), QTime(21, 5))),
             meta);
    QCOMPARE(CoachTexts::trendText({{"pctChange", -12}, {"firstAvgHours", 2.54}, {"currentAvgHours", 2.2},
                                    {"firstStartDate", "2025-02-24"}, {"firstEndDate", "2025-03-02"}, {"recentPctChange", 3},
                                    {"recentStartDate", "2025-03-03"}, {"recentEndDate", "2025-03-09"}, {"totalReports", 1}}),
             trend);
}

void TestCoachReports::pdfNames_data()
{
    QTest::addColumn<QString>("meta");
    QTest::addColumn<QString>("name");
    QTest::newRow("a week") << "<b>Monday 3rd March 2026 - Sunday 9th March 2026</b> | Generated 10 Mar 2026, 9:05am"
                            << "Zelmora_AI_Coach_Monday_3_March_2026_-_Sunday_9_March_2026";
    QTest::newRow("one day") << "<b>Monday 3rd March 2026 - Monday 3rd March 2026</b> | Generated 3 Mar 2026, 9:05am"
                             << "Zelmora_AI_Coach_Monday_3_March_2026";
    QTest::newRow("no meta") << "" << "Zelmora_AI_Coach_Report";
    QTest::newRow("server dates with folders") << "<b>../../etc/x to a\\b</b> | Generated 1 Mar 2026, 1:00am"
                                               << "Zelmora_AI_Coach_etcx_to_ab";
    QTest::newRow("nothing left") << "<b>//</b>" << "Zelmora_AI_Coach_Report";
}

void TestCoachReports::pdfNames()
{
    QFETCH(QString, meta);
    QFETCH(QString, name);
    QCOMPARE(CoachTexts::pdfBaseName(meta), name);
    QVERIFY(!CoachTexts::pdfBaseName(meta).contains('/'));
}

void TestCoachReports::pdfExport()
{
    const QString token = QStringLiteral("tok-pdf");
    Plan *deep = plan(QStringLiteral("Deep Work"));
    QJsonObject report = record(QStringLiteral("**Summary**\nKeep %1 on weekdays.\n- Start at nine")
                                    .arg(AnonymousUploader::anonymousPlanId(deep->uuid(), token)));
    report.insert("meta", "<b>Monday 3rd March 2026 - Monday 3rd March 2026</b> | Generated 3 Mar 2026, 9:05am");
    report.insert("context", "exam <week>");
    CoachFixture::writeReports({report});
    AnonymousUploader *c = coach(token);
    m_host->plans << deep;

    QTemporaryDir desktop;
    QFile existing(desktop.filePath("Zelmora_AI_Coach_Monday_3_March_2026.pdf"));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QCOMPARE(c->proposedPdfPath(desktop.path()), desktop.filePath("Zelmora_AI_Coach_Monday_3_March_2026_2.pdf"));

    // Cancelled: nothing written, nothing opened.
    QStringList proposed;
    QStringList opened;
    c->setSaveFileChooser([&](const QString &path) {
        proposed << path;
        return QString();
    });
    c->setFileOpener([&](const QString &path) { opened << path; });
    c->exportToPdf();
    QCOMPARE(proposed.size(), 1);
    QVERIFY(proposed.at(0).endsWith("/Zelmora_AI_Coach_Monday_3_March_2026.pdf"));
    QVERIFY(opened.isEmpty());

    const QString pdf = desktop.filePath("report.pdf");
    c->setSaveFileChooser([&](const QString &) { return pdf; });
    c->exportToPdf();
    QCOMPARE(opened, QStringList{pdf});
    QVERIFY(QFileInfo(pdf).size() > 1000);

    // The words as a reader sees them, names restored.
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    QVERIFY(text.waitForFinished(20000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected : {"AI Focus Coach Report", "Monday 3rd March 2026 | Generated", "Context: exam <week>",
                                 "Keep Deep Work on weekdays.", "Start at nine", "AI Coach v2.1", "12% since Feb 24"})
        QVERIFY2(words.contains(QString::fromUtf8(expected)), qPrintable(words));
    QVERIFY(!words.contains("Monday 3rd March 2026 - Monday"));

    // And as a page: an A4 image with the logo's blue in its top left.
    QProcess render;
    render.start("pdftoppm", {"-png", "-r", "40", "-singlefile", pdf, desktop.filePath("page")});
    QVERIFY(render.waitForFinished(20000));
    QCOMPARE(render.exitCode(), 0);
    const QImage page(desktop.filePath("page.png"));
    QVERIFY(!page.isNull());
    QVERIFY(qAbs(double(page.height()) / page.width() - 297.0 / 210.0) < 0.01);
    bool blue = false;
    for (int y = 0; y < page.height() / 6 && !blue; ++y)
        for (int x = 0; x < page.width() / 2 && !blue; ++x) {
            const QColor pixel = page.pixelColor(x, y);
            blue = pixel.blue() > 180 && pixel.red() < 140;
        }
    QVERIFY2(blue, "the logo is on the page");
}

ZELMORA_TEST_MAIN(argc, argv)
{
    QApplication app(argc, argv);
    TestCoachReports test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_coachreports.moc"

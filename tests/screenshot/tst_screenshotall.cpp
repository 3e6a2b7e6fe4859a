// The screenshot command over every registered screen in one run, as
// `scripts/screenshot.sh --all` makes it: the run ends normally, prints no
// QML warning, and leaves a picture with something drawn for every screen in
// both themes. One run serves all rows, so the test stays as quick as the
// command itself; CTest runs the list in shares side by side.
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// The screens that show one of the two wizards, and the item each is known by:
// a wizard that did not open, or one left open by an earlier screen, shows in
// the picture of another screen.
void TstScreenshotAll::everyScreenShowsItself_data()
{
    QTest::addColumn<QString>("items");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<bool>("shown");
    for (const QString &screen : std::as_const(m_screens)) {
        for (const char *theme : {"light", "dark"}) {
            const QString name = screen + QLatin1Char('-') + QLatin1String(theme);
            const QString items = m_data.filePath(QStringLiteral("shots/") + name + QStringLiteral(".items"));
            if (!QFileInfo::exists(items))
                continue; // a window of its own (a notice, a break screen), taken as it is
            for (const auto &[prefix, mark] : {std::pair{"wizard-", "planWizard"}, std::pair{"onboarding", "onboardingWizard"}}) {
                QTest::newRow(qPrintable(name + QLatin1Char(' ') + QLatin1String(mark)))
                    << items << QString::fromLatin1(mark) << screen.startsWith(QLatin1String(prefix));
            }
        }
    }
}

void TstScreenshotAll::everyScreenShowsItself()
{
    QFETCH(QString, items);
    QFETCH(QString, mark);
    QFETCH(bool, shown);
    QFile file(items);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QStringList names = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    QVERIFY2(names.contains(mark) == shown, qPrintable(mark + (shown ? QStringLiteral(" is not shown") : QStringLiteral(" is shown"))));
}

QTEST_GUILESS_MAIN(TstScreenshotAll)

#include "tst_screenshotall.moc"

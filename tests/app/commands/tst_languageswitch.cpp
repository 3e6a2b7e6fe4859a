// A language chosen in Settings of the real program, on a private Xvfb with
// openbox: the open main window, its side bar and settings tabs, the plans
// page, a step of the plan wizard, the language dialog's own buttons and a
// notice read in that language at once, and the choice is stored for the
// next start. German and Japanese, then back to English, in one run.
#include "app/commands/ProbedScreens.h"

#include <QTest>

#include <memory>

class TestLanguageSwitch : public QObject
{
    Q_OBJECT

    // The terminal's runs take the rig's env: without the probe, whose socket is the primary's.
    ProbedScreens m_rig;
    // The language dialog's accept button, in the language shown.
    QString m_accept = QStringLiteral("Accept");

    QByteArray err() { return m_rig.err(); }
    QByteArray shown() { return m_rig.probe->ask(QStringLiteral("texts")).toUtf8(); }
    bool showsText(const QString &text)
    {
        return QTest::qWaitFor([&] { return m_rig.probe->ask(QStringLiteral("texts")).split(QLatin1Char('|')).contains(text); },
                               scaledTimeout(20000));
    }
    // A terminal's command; its output when it fails, empty when it succeeds.
    QByteArray cli(const QStringList &args)
    {
        Run run(args, m_rig.env);
        if (run.finish() && run.exitCode() == 0)
            return {};
        return "exit " + QByteArray::number(run.exitCode()) + ": " + run.out() + run.err().right(300);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_rig.start(QStringLiteral("tst_languageswitch")));
        QObject owner;
        // Unprotected, so that the terminal stops it as it starts it.
        Plan *plan = makeBlockingPlan(&owner, QStringLiteral("Reading Time"), QStringLiteral("ZelmoraBlocked"));
        plan->protectionActive()->setType(protectionType::Unprotected);
        QVERIFY(m_rig.folder->writePlans({plan}));
        {
            QSettings settings(m_rig.folder->settingsFile, QSettings::IniFormat);
            settings.setValue(QStringLiteral("Onboarding/completed"), true);
            settings.setValue(QStringLiteral("Common/Locale"), QStringLiteral("en"));
            settings.setValue(QStringLiteral("Common/StartOfWeek"), 1);
        }
        m_rig.primary = std::make_unique<Run>(QStringList(), m_rig.probedEnv);
        QVERIFY2(waitUntilListed(*m_rig.primary, m_rig.env, "Reading Time"), err().constData());
        QVERIFY2(m_rig.probe->waitShown(QStringLiteral("addPlanButton")), shown().constData());
    }
    void cleanupTestCase() { m_rig.stop(); }

    // The rows run in this order, each from the screen the one before left.
    void switchesEveryOpenScreen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QStringList>("texts"); // plans, general tab, add a plan, wizard step, next, notice, accept
        QTest::newRow("German") << QStringLiteral("Deutsch") << QStringLiteral("de")
                                << QStringList{QStringLiteral("Pläne"), QStringLiteral("Allgemein"), QStringLiteral("Plan hinzufügen"),
                                               QStringLiteral("Plantyp wählen"), QStringLiteral("Weiter"),
                                               QStringLiteral("Plan gestartet"), QStringLiteral("Übernehmen")};
        QTest::newRow("Japanese") << QStringLiteral("日本語") << QStringLiteral("ja")
                                  << QStringList{QStringLiteral("プラン"), QStringLiteral("一般"), QStringLiteral("プランを追加"),
                                                 QStringLiteral("プランの種類を選択"), QStringLiteral("次へ"),
                                                 QStringLiteral("プランを開始しました"), QStringLiteral("適用")};
        QTest::newRow("back to English") << QStringLiteral("English") << QStringLiteral("en")
                                         << QStringList{QStringLiteral("Plans"), QStringLiteral("General"), QStringLiteral("Add a Plan"),
                                                        QStringLiteral("Choose a Plan Type"), QStringLiteral("Next"),
                                                        QStringLiteral("Plan started"), QStringLiteral("Accept")};
    }
    void switchesEveryOpenScreen()
    {
        QFETCH(QString, language);
        QFETCH(QString, code);
        QFETCH(QStringList, texts);

        // Settings, General: the language box, its row, and the dialog that asks.
        QVERIFY2(m_rig.probe->click(QStringLiteral("settingsButton")), err().constData());
        const QStringList choices{QStringLiteral("startWithSystemPolicyComboBox"), QStringLiteral("accessPasswordComboBox"),
                                  QStringLiteral("fontScaleCombobox"), QStringLiteral("updateChannelComboBox"),
                                  QStringLiteral("startOfWeekComboBox"), QStringLiteral("checkboxNextDayOffsetHours")};
        QStringList chosen;
        for (const QString &choice : choices)
            chosen << m_rig.probe->get(choice, QStringLiteral("currentIndex"));
        QVERIFY2(m_rig.probe->click(QStringLiteral("languageCombobox")), err().constData());
        QVERIFY2(m_rig.probe->clickButton(language), m_rig.probe->ask(QStringLiteral("buttons")).toUtf8().constData());
        QVERIFY2(m_rig.probe->clickButton(m_accept), m_rig.probe->ask(QStringLiteral("buttons")).toUtf8().constData());
        m_accept = texts.at(6);

        // The open page and the side bar, without a restart.
        QVERIFY2(showsText(texts.at(1)), shown().constData());
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.probe->get(QStringLiteral("plansButton"), QStringLiteral("name")), texts.at(0), scaledTimeout(20000));
        QCOMPARE(QSettings(m_rig.folder->settingsFile, QSettings::IniFormat).value(QStringLiteral("Common/Locale")).toString(), code);
        // The tab's choices are named anew, not reset to their first entry.
        for (qsizetype i = 0; i < choices.size(); ++i)
            QCOMPARE(m_rig.probe->get(choices.at(i), QStringLiteral("currentIndex")) + choices.at(i), chosen.at(i) + choices.at(i));
        QCOMPARE(QSettings(m_rig.folder->settingsFile, QSettings::IniFormat).value(QStringLiteral("Common/StartOfWeek")).toInt(), 1);

        // A notice of a plan started from the terminal.
        QCOMPARE(cli({QStringLiteral("--start"), QStringLiteral("Reading Time")}), QByteArray());
        QTRY_COMPARE_WITH_TIMEOUT(m_rig.probe->get(QStringLiteral("messageText"), QStringLiteral("text")), texts.at(5), scaledTimeout(20000));
        QCOMPARE(cli({QStringLiteral("--stop"), QStringLiteral("Reading Time")}), QByteArray());

        // The plans page and the wizard's first step.
        QVERIFY2(m_rig.probe->click(QStringLiteral("plansButton")), err().constData());
        QVERIFY2(showsText(texts.at(2)), shown().constData());
        QVERIFY2(m_rig.probe->click(QStringLiteral("addPlanButton")), err().constData());
        QVERIFY2(showsText(texts.at(3)), shown().constData());
        QVERIFY2(showsText(texts.at(4)), shown().constData());
        QVERIFY2(m_rig.probe->click(QStringLiteral("planWizardCloseIcon")), err().constData());
        QVERIFY2(m_rig.probe->waitShown(QStringLiteral("addPlanButton")), shown().constData());
    }
};

QTEST_GUILESS_MAIN(TestLanguageSwitch)
#include "tst_languageswitch.moc"

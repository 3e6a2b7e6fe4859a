#include "model/ModelQml.h"
#include "model/PlanProtectionHandler.h"
#include "store/base/Separators.h"

#include <QJsonObject>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_protection {

namespace {

QString protectionString(const char *word, const char *password, const char *length)
{
    return QString::fromUtf8(word) + Separators::LVL_PROTECTION + QString::fromUtf8(password)
        + Separators::LVL_PROTECTION + QString::fromUtf8(length);
}

} // namespace

class TestProtection : public QObject
{
    Q_OBJECT

private slots:
    void defaultSavesUndefined()
    {
        PlanProtectionHandler handler;
        QCOMPARE(handler.save(), protectionString("UNDEFINED", "", "0"));
        QCOMPARE(handler.allowPartnerOverride(), true);
    }

    void loadWords_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("perfectBefore");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("password");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("perfect");

        QTest::newRow("undefined resets a password, perfect kept")
            << protectionString("UNDEFINED", "", "0") << true << int(protectionType::Unprotected) << "" << 0 << true;
        QTest::newRow("random in lower case") << protectionString("random", "", "8") << true
                                              << int(protectionType::Random) << "" << 8 << false;
        QTest::newRow("random perfect") << protectionString("RandomPerfect", "", "6") << false
                                        << int(protectionType::Random) << "" << 6 << true;
        QTest::newRow("partner code keeps the perfect flag") << protectionString("PARTNERCODE", "", "5") << true
                                                             << int(protectionType::Random) << "" << 5 << true;
        QTest::newRow("buddy code") << protectionString("BUDDYCODE", "", "5") << false << int(protectionType::Random)
                                    << "" << 5 << false;
        QTest::newRow("forced without separators") << QStringLiteral("FORCED") << false
                                                   << int(protectionType::Enforced) << "" << 0 << false;
        QTest::newRow("unknown word") << protectionString("SOMETHING", "", "3") << false
                                      << int(protectionType::Unprotected) << "" << 3 << false;
        QTest::newRow("a length that is no number") << protectionString("RANDOM", "", "x8") << false
                                                    << int(protectionType::Random) << "" << 0 << false;
        QTest::newRow("password stored before it was enciphered")
            << protectionString("PASSWORD", "plain!", "0") << false << int(protectionType::Password) << "plain!" << 0
            << false;
    }

    void loadWords()
    {
        QFETCH(QString, data);
        QFETCH(bool, perfectBefore);
        PlanProtectionHandler handler;
        handler.setType(protectionType::Password);
        handler.setPassword(QStringLiteral("old"));
        handler.setRandomLength(4);
        handler.setPerfectPassword(perfectBefore);

        handler.load(data);
        QTEST(int(handler.type()), "type");
        QTEST(handler.password(), "password");
        QTEST(handler.randomLength(), "length");
        QTEST(handler.perfectPassword(), "perfect");
    }

    void emptyStringChangesNothing()
    {
        PlanProtectionHandler handler;
        handler.setType(protectionType::Password);
        handler.setPassword(QStringLiteral("x"));
        QSignalSpy changed(&handler, &PlanProtectionHandler::changed);
        handler.load(QString());
        QCOMPARE(handler.type(), protectionType::Password);
        QCOMPARE(handler.password(), QStringLiteral("x"));
        QCOMPARE(changed.count(), 0);
    }

    void passwordRoundTrip()
    {
        PlanProtectionHandler handler;
        handler.setType(protectionType::Password);
        handler.setPassword(QStringLiteral("s3cr3t |R^T^Y| pässwort"));
        const QString first = handler.save();
        const QString second = handler.save();
        const QStringList parts = Separators::split(first, Separators::LVL_PROTECTION);
        QCOMPARE(parts.size(), 3);
        QCOMPARE(parts.at(0), QStringLiteral("PASSWORD"));
        QVERIFY(!parts.at(1).isEmpty());
        QVERIFY(!parts.at(1).contains(QStringLiteral("s3cr3t")));
        // The cipher's text form carries a random byte.
        QVERIFY(first != second);

        for (const QString &stored : {first, second}) {
            PlanProtectionHandler read;
            read.load(stored);
            QCOMPARE(read.type(), protectionType::Password);
            QCOMPARE(read.password(), handler.password());
        }
    }

    // Two saves of one password differ in text; compared, they say the same.
    void sameSavedText_data()
    {
        QTest::addColumn<QString>("leftWord");
        QTest::addColumn<QString>("leftPassword");
        QTest::addColumn<QString>("rightWord");
        QTest::addColumn<QString>("rightPassword");
        QTest::addColumn<bool>("same");

        QTest::newRow("one password saved twice") << "PASSWORD" << "s3cr3t" << "PASSWORD" << "s3cr3t" << true;
        QTest::newRow("another password") << "PASSWORD" << "s3cr3t" << "PASSWORD" << "s3cr3T" << false;
        QTest::newRow("password taken away") << "PASSWORD" << "s3cr3t" << "PASSWORD" << "" << false;
        QTest::newRow("no password either side") << "RANDOM" << "" << "RANDOM" << "" << true;
        QTest::newRow("another type, one password") << "PASSWORD" << "s3cr3t" << "FORCED" << "s3cr3t" << false;
    }

    void sameSavedText()
    {
        QFETCH(QString, leftWord);
        QFETCH(QString, leftPassword);
        QFETCH(QString, rightWord);
        QFETCH(QString, rightPassword);
        const auto saved = [](const QString &word, const QString &password) {
            PlanProtectionHandler handler;
            handler.load(word + Separators::LVL_PROTECTION + Separators::LVL_PROTECTION + QStringLiteral("4"));
            handler.setPassword(password);
            return handler.save();
        };
        // Inside a longer text, as a plan string holds several.
        const QString kept = saved(QStringLiteral("PASSWORD"), QStringLiteral("same"));
        const QString left = QStringLiteral("name") + Separators::SUB + saved(leftWord, leftPassword) + Separators::SUB
            + kept + Separators::SUB;
        const QString right = QStringLiteral("name") + Separators::SUB + saved(rightWord, rightPassword)
            + Separators::SUB + saved(QStringLiteral("PASSWORD"), QStringLiteral("same")) + Separators::SUB;
        QTEST(PlanProtectionHandler::sameSavedText(left, right), "same");
        QTEST(PlanProtectionHandler::sameSavedText(right, left), "same");
        QVERIFY(!PlanProtectionHandler::sameSavedText(left, right + QStringLiteral("more")));
    }

    void randomPerfectRoundTrip()
    {
        PlanProtectionHandler handler;
        handler.setType(protectionType::Random);
        handler.setRandomLength(12);
        handler.setPerfectPassword(true);
        QCOMPARE(handler.save(), protectionString("RANDOMPERFECT", "", "12"));
        PlanProtectionHandler read;
        read.load(handler.save());
        QCOMPARE(read.type(), protectionType::Random);
        QCOMPARE(read.randomLength(), 12);
        QCOMPARE(read.perfectPassword(), true);
    }

    void challenges()
    {
        PlanProtectionHandler handler;
        QVERIFY(handler.checkProtection().isEmpty());

        handler.setType(protectionType::Enforced);
        QVERIFY(!handler.checkProtection().isEmpty());

        handler.setType(protectionType::Password);
        QVERIFY(handler.checkProtection().isEmpty());
        handler.setPassword(QStringLiteral("pw"));
        QCOMPARE(handler.checkProtection(), QStringLiteral("pw"));

        handler.setType(protectionType::Random);
        handler.setRandomLength(12);
        const QString &alphabet = PlanProtectionHandler::challengeAlphabet();
        QCOMPARE(alphabet.size(), 67);
        QSet<QString> seen;
        for (int i = 0; i < 5; ++i) {
            const QString text = handler.checkProtection();
            QCOMPARE(text.size(), 12);
            for (QChar ch : text)
                QVERIFY2(alphabet.contains(ch), qPrintable(text));
            seen.insert(text);
        }
        QCOMPARE(seen.size(), 5);

        handler.setRandomLength(0);
        QVERIFY(handler.checkProtection().isEmpty());
        handler.setRandomLength(-3);
        QVERIFY(handler.checkProtection().isEmpty());

        handler.setType(protectionType::Type(9));
        QVERIFY(handler.checkProtection().isEmpty());
    }

    void signals_()
    {
        PlanProtectionHandler handler;
        QSignalSpy changed(&handler, &PlanProtectionHandler::changed);
        QSignalSpy perfect(&handler, &PlanProtectionHandler::perfectPasswordChanged);
        handler.setPerfectPassword(true);
        QCOMPARE(perfect.count(), 1);
        QCOMPARE(changed.count(), 0);

        handler.setType(protectionType::Random);
        handler.setRandomLength(3);
        handler.setPassword(QStringLiteral("a"));
        handler.setAllowPartnerOverride(false);
        QCOMPARE(changed.count(), 4);
        handler.setRandomLength(3);
        QCOMPARE(changed.count(), 4);
    }

    void updateFrom()
    {
        PlanProtectionHandler source;
        source.setType(protectionType::Password);
        source.setPassword(QStringLiteral("pw"));
        source.setRandomLength(5);
        source.setPerfectPassword(true);
        source.setAllowPartnerOverride(false);

        PlanProtectionHandler target;
        QSignalSpy changed(&target, &PlanProtectionHandler::changed);
        QSignalSpy type(&target, &PlanProtectionHandler::typeChanged);
        QSignalSpy password(&target, &PlanProtectionHandler::passwordChanged);
        target.updateFrom(&source);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(type.count(), 0);
        QCOMPARE(password.count(), 0);
        QCOMPARE(target.type(), protectionType::Password);
        QCOMPARE(target.password(), QStringLiteral("pw"));
        QCOMPARE(target.randomLength(), 5);
        QCOMPARE(target.perfectPassword(), true);
        QCOMPARE(target.allowPartnerOverride(), false);

        target.updateFrom(nullptr);
        target.updateFrom(&target);
        QCOMPARE(changed.count(), 1);

        PlanProtectionHandler copy(&source, nullptr);
        QCOMPARE(copy.password(), QStringLiteral("pw"));
        QCOMPARE(copy.allowPartnerOverride(), false);
        QSignalSpy copyChanged(&copy, &PlanProtectionHandler::changed);
        copy.setType(protectionType::Enforced);
        QCOMPARE(copyChanged.count(), 1);
    }

    void cloudKeys()
    {
        PlanProtectionHandler handler;
        handler.setType(protectionType::Random);
        handler.setPerfectPassword(true);
        handler.setRandomLength(9);
        handler.setPassword(QStringLiteral("pw"));
        handler.setAllowPartnerOverride(false);
        QJsonObject json;
        handler.saveParseServer(QStringLiteral("protectionPause"), json);
        QCOMPARE(json.value(QStringLiteral("protectionPauseType")).toString(), QStringLiteral("RANDOMPERFECT"));
        QCOMPARE(json.value(QStringLiteral("protectionPauseTypeV2")).toInt(), 2);
        QCOMPARE(json.value(QStringLiteral("protectionPausePerfectV2")).toBool(), true);
        // The password goes up enciphered, as the plan string holds it.
        const QString stored = json.value(QStringLiteral("protectionPausePwd")).toString();
        QVERIFY(!stored.isEmpty());
        QVERIFY(!stored.contains(QStringLiteral("pw")));
        QCOMPARE(json.value(QStringLiteral("protectionPauseRndLen")).toInt(), 9);
        QCOMPARE(json.value(QStringLiteral("protectionPausePartnerOverride")).toBool(), false);

        PlanProtectionHandler read;
        read.loadParseServer(QStringLiteral("protectionPause"), json, false);
        QCOMPARE(read.type(), protectionType::Random);
        QCOMPARE(read.perfectPassword(), true);
        QCOMPARE(read.password(), QStringLiteral("pw"));
        QCOMPARE(read.randomLength(), 9);
        QCOMPARE(read.allowPartnerOverride(), false);
        QVERIFY(read.loadedTypeV2());
    }

    // Objects of older versions hold the password in the clear: it is taken as it stands.
    void cloudPlainPasswordOfOlderData()
    {
        PlanProtectionHandler read;
        read.loadParseServer(QStringLiteral("protectionActive"),
                             QJsonObject{{QStringLiteral("protectionActiveType"), QStringLiteral("PASSWORD")},
                                         {QStringLiteral("protectionActivePwd"), QStringLiteral("open sesame")}},
                             false);
        QCOMPARE(read.type(), protectionType::Password);
        QCOMPARE(read.password(), QStringLiteral("open sesame"));
        QVERIFY(!read.loadedTypeV2());
        QJsonObject json;
        read.saveParseServer(QStringLiteral("protectionActive"), json);
        QVERIFY(json.value(QStringLiteral("protectionActivePwd")).toString() != QStringLiteral("open sesame"));
        PlanProtectionHandler back;
        back.loadParseServer(QStringLiteral("protectionActive"), json, false);
        QCOMPARE(back.password(), QStringLiteral("open sesame"));
    }

    void cloudIntegerWins()
    {
        const QJsonObject json{{QStringLiteral("protectionActiveTypeV2"), 1},
                               {QStringLiteral("protectionActiveType"), QStringLiteral("RANDOM")}};
        PlanProtectionHandler read;
        read.setAllowPartnerOverride(false);
        read.loadParseServer(QStringLiteral("protectionActive"), json, false);
        QCOMPARE(read.type(), protectionType::Password);
        QCOMPARE(read.allowPartnerOverride(), true);

        // Without the integer the word decides.
        PlanProtectionHandler byWord;
        byWord.loadParseServer(QStringLiteral("protectionActive"),
                               QJsonObject{{QStringLiteral("protectionActiveType"), QStringLiteral("forced")}}, false);
        QCOMPARE(byWord.type(), protectionType::Enforced);
    }

    void cloudTemplate_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        QTest::newRow("password becomes a random text") << "PASSWORD" << int(protectionType::Random) << 8;
        QTest::newRow("undefined") << "undefined" << int(protectionType::Unprotected) << 0;
        QTest::newRow("absent") << "" << int(protectionType::Unprotected) << 0;
    }

    void cloudTemplate()
    {
        QFETCH(QString, word);
        QJsonObject json{{QStringLiteral("protectionActivePwd"), QStringLiteral("secret")},
                         {QStringLiteral("protectionActiveTypeV2"), 1}};
        if (!word.isEmpty())
            json.insert(QStringLiteral("protectionActiveType"), word);
        PlanProtectionHandler read;
        read.setPassword(QStringLiteral("mine"));
        read.setPerfectPassword(true);
        read.setAllowPartnerOverride(false);
        read.loadParseServer(QStringLiteral("protectionActive"), json, true);
        QTEST(int(read.type()), "type");
        QTEST(read.randomLength(), "length");
        QVERIFY(read.password().isEmpty());
        QCOMPARE(read.allowPartnerOverride(), false);
        if (read.type() == protectionType::Random)
            QCOMPARE(read.perfectPassword(), false);
    }

    void outsideRandomLengthIsClamped_data()
    {
        QTest::addColumn<bool>("fromCloud");
        QTest::addColumn<qint64>("stored");
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("logged");
        for (bool fromCloud : {false, true}) {
            const char *source = fromCloud ? "cloud object" : "protection string";
            QTest::addRow("%s, huge", source) << fromCloud << qint64(2147483647) << 2000 << true;
            QTest::addRow("%s, one above the screens' range", source) << fromCloud << qint64(2001) << 2000 << true;
            QTest::addRow("%s, the screens' largest", source) << fromCloud << qint64(2000) << 2000 << false;
            QTest::addRow("%s, ordinary", source) << fromCloud << qint64(12) << 12 << false;
            QTest::addRow("%s, none", source) << fromCloud << qint64(0) << 0 << false;
            QTest::addRow("%s, negative", source) << fromCloud << qint64(-5) << 0 << true;
        }
    }

    void outsideRandomLengthIsClamped()
    {
        QFETCH(bool, fromCloud);
        QFETCH(qint64, stored);
        QFETCH(int, length);
        QFETCH(bool, logged);
        if (logged)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^Random challenge length %1 is out of range")
                                                                      .arg(stored)));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        PlanProtectionHandler read;
        if (fromCloud) {
            const QJsonObject json{{QStringLiteral("protectionActiveTypeV2"), int(protectionType::Random)},
                                   {QStringLiteral("protectionActiveRndLen"), double(stored)}};
            read.loadParseServer(QStringLiteral("protectionActive"), json, false);
        } else {
            read.load(QStringLiteral("RANDOM") + Separators::LVL_PROTECTION + Separators::LVL_PROTECTION
                      + QString::number(stored));
        }
        QCOMPARE(read.type(), protectionType::Random);
        QCOMPARE(read.randomLength(), length);
        QCOMPARE(read.checkProtection().size(), length);
    }

    void qmlRegistration()
    {
        ModelQml::registerQml();
        qmlRegisterType<QObject>("TestRoot", 1, 0, "Root");
        QQmlEngine engine;
        QQmlComponent reading(&engine);
        reading.setData("import TestRoot 1.0\nimport Zelmora.Models.PlanProtectionHandler 1.0 as ZMMPPH\n"
                        "Root { property int value: ZMMPPH.protectionType.Enforced }",
                        QUrl());
        QScopedPointer<QObject> object(reading.create());
        QVERIFY2(object, qPrintable(reading.errorString()));
        QCOMPARE(object->property("value").toInt(), 3);

        QQmlComponent creating(&engine);
        creating.setData("import Zelmora.Models.PlanProtectionHandler 1.0 as ZMMPPH\nZMMPPH.protectionType {}", QUrl());
        QVERIFY(creating.isError());
    }
};

} // namespace tst_protection

QTEST_GUILESS_MAIN(tst_protection::TestProtection)
#include "tst_protection.moc"

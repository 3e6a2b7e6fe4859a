#include "app/ControllerTranslations.h"
#include "app/SettingsAccess.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// One namespace per test file: several are built as one compile.
namespace tst_translations {

namespace {
const char *helpText = "List all plans with their status";

std::function<QString()> systemName(const QString &name)
{
    return [name] { return name; };
}
} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void shippedLanguages()
    {
        MemorySettingsAccess settings;
        settings.save(SettingsAccess::COMMON_LOCALE, QStringLiteral("en"));
        ControllerTranslations translations(settings);
        LanguageListModel *list = translations.languages();
        QCOMPARE(list->count(), 10);
        QCOMPARE(list->get(0)->locale(), QStringLiteral("en"));
        QCOMPARE(list->get(0)->localePath(), QString());
        QVERIFY(!list->get(10));
        QStringList codes;
        for (Language *language : list->items()) {
            codes << language->locale();
            QCOMPARE(language->value(), language->locale());
            QCOMPARE(language->text(), language->localeName());
        }
        codes.sort();
        QCOMPARE(codes, QStringList({"de", "en", "es", "fr", "it", "ja", "ko", "pt", "ru", "zh"}));
        QCOMPARE(translations.language(QStringLiteral("de"))->localeName(), QStringLiteral("Deutsch"));
        QCOMPARE(translations.language(QStringLiteral("zh"))->localePath(),
                 QStringLiteral(":/resources/translations/Zelmora_zh.qm"));
        // The model shows each entry's properties as roles.
        const QHash<int, QByteArray> roles = list->roleNames();
        const int textRole = roles.key("text");
        QCOMPARE(list->data(list->index(0), textRole).toString(), QStringLiteral("English"));
    }

    void startLanguage_data()
    {
        QTest::addColumn<QVariant>("saved");
        QTest::addColumn<QString>("system");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("helpTranslated");
        QTest::newRow("system pt_BR") << QVariant() << "pt_BR" << "pt" << "Listar todos os planos com o seu estado";
        QTest::newRow("system C") << QVariant() << "C" << "en" << helpText;
        QTest::newRow("saved empty, system de_AT") << QVariant(QString()) << "de_AT" << "de"
                                                   << "Alle Pläne mit ihrem Status auflisten";
        QTest::newRow("saved fr") << QVariant(QStringLiteral("fr")) << "de_DE" << "fr"
                                  << "Lister tous les plans avec leur état";
        QTest::newRow("saved nl") << QVariant(QStringLiteral("nl")) << "de_DE" << "en" << helpText;
    }
    void startLanguage()
    {
        QFETCH(QVariant, saved);
        QFETCH(QString, system);
        QFETCH(QString, current);
        QFETCH(QString, helpTranslated);
        MemorySettingsAccess settings;
        if (saved.isValid())
            settings.save(SettingsAccess::COMMON_LOCALE, saved);
        ControllerTranslations translations(settings, QStringLiteral(":/resources/translations"), systemName(system));
        QCOMPARE(translations.currentLocale(), current);
        QCOMPARE(settings.load(SettingsAccess::COMMON_LOCALE).toString(), current);
        QCOMPARE(QCoreApplication::translate("Main", helpText), helpTranslated);
    }

    void switching()
    {
        MemorySettingsAccess settings;
        settings.save(SettingsAccess::COMMON_LOCALE, QStringLiteral("en"));
        ControllerTranslations translations(settings);
        QSignalSpy changed(&translations, &ControllerTranslations::currentLocaleChanged);

        settings.remove(SettingsAccess::COMMON_LOCALE);
        translations.setLocaleRequest(QStringLiteral("en"));
        QCOMPARE(changed.count(), 0);
        QCOMPARE(settings.load(SettingsAccess::COMMON_LOCALE).toString(), QStringLiteral("en"));

        QTest::ignoreMessage(QtWarningMsg, "Can not find locale \"DE\" in preloaded locales");
        translations.setLocaleRequest(QStringLiteral("DE"));
        QCOMPARE(translations.currentLocale(), QStringLiteral("en"));

        translations.setLocaleRequest(QStringLiteral("ja"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("ja"));
        QCOMPARE(QCoreApplication::translate("Main", helpText), QStringLiteral("すべてのプランと状態を一覧表示"));
        translations.setLocaleRequest(QStringLiteral("ru"));
        QCOMPARE(QCoreApplication::translate("Main", helpText), QStringLiteral("Показать все планы и их состояние"));
        translations.setLocaleRequest(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate("Main", helpText), QString::fromLatin1(helpText));
        QCOMPARE(changed.count(), 3);
    }

    void otherFolders()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        MemorySettingsAccess settings;
        {
            QTest::ignoreMessage(QtWarningMsg, "Can not find translation files in app resource directory");
            ControllerTranslations translations(settings, dir.path(), systemName(QStringLiteral("de_DE")));
            QCOMPARE(translations.languages()->count(), 1);
            QCOMPARE(translations.currentLocale(), QStringLiteral("en"));
        }
        // A language outside the table, a name that is no catalogue, and a
        // broken catalogue that cannot replace the language in use.
        QVERIFY(QFile::copy(QStringLiteral(":/resources/translations/Zelmora_de.qm"), dir.filePath("Zelmora_nl.qm")));
        QVERIFY(QFile::copy(QStringLiteral(":/resources/translations/Zelmora_fr.qm"), dir.filePath("Zelmora_fr.qm")));
        QFile broken(dir.filePath("Zelmora_it.qm"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a catalogue");
        broken.close();
        QFile other(dir.filePath("readme.qm"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.close();
        settings.save(SettingsAccess::COMMON_LOCALE, QStringLiteral("fr"));
        ControllerTranslations translations(settings, dir.path(), systemName(QStringLiteral("de_DE")));
        QCOMPARE(translations.languages()->count(), 3);
        QVERIFY(!translations.localeAvailable(QStringLiteral("nl")));
        QCOMPARE(translations.currentLocale(), QStringLiteral("fr"));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Was not able to load translation file: \"%1\"")
                                            .arg(dir.filePath("Zelmora_it.qm"))));
        translations.setLocale(QStringLiteral("it"));
        QCOMPARE(translations.currentLocale(), QStringLiteral("fr"));
        QCOMPARE(settings.load(SettingsAccess::COMMON_LOCALE).toString(), QStringLiteral("fr"));
        QCOMPARE(QCoreApplication::translate("Main", helpText), QStringLiteral("Lister tous les plans avec leur état"));
    }
};

} // namespace tst_translations

QTEST_GUILESS_MAIN(tst_translations::TestTranslations)
#include "tst_translations.moc"

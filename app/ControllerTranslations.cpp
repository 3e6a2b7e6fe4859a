#include "app/ControllerTranslations.h"

#include "app/SettingsAccess.h"
#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLocale>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QSet>
#include <QWindow>

Q_LOGGING_CATEGORY(lcTranslations, "zelmora.app.controllertranslations")

namespace {
struct SupportedLanguage
{
    const char *code;
    const char *name;
};

// The languages a translation file may offer, by code and own name.
const SupportedLanguage supportedLanguages[] = {
    {"en", "English"},  {"es", "Español"}, {"de", "Deutsch"}, {"fr", "Français"}, {"pt", "Português"},
    {"ja", "日本語"},   {"ko", "한국어"},  {"zh", "简体中文"}, {"it", "Italiano"}, {"ru", "Русский"},
};

QString supportedName(const QString &code)
{
    for (const SupportedLanguage &language : supportedLanguages) {
        if (code == QLatin1String(language.code))
            return QString::fromUtf8(language.name);
    }
    return QString();
}

// The screens of every QML engine (main window, break screens, notices, plan
// timers) bind their texts once; each engine with a window open evaluates
// them again in the language just installed. The widgets get the
// application's language-change event and set their own texts.
void retranslateScreens()
{
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    QSet<QQmlEngine *> engines;
    for (QWindow *window : QGuiApplication::allWindows()) {
        if (QQmlEngine *engine = qmlEngine(window))
            engines.insert(engine);
    }
    for (QQmlEngine *engine : std::as_const(engines))
        engine->retranslate();
}
} // namespace

ControllerTranslations::ControllerTranslations(SettingsAccess &settings, QObject *parent)
    : ControllerTranslations(settings, QStringLiteral(":/resources/translations"), {}, parent)
{
}

ControllerTranslations::ControllerTranslations(SettingsAccess &settings, const QString &folder,
                                               std::function<QString()> systemLocaleName, QObject *parent)
    : QObject(parent)
    , m_translationsFolder(folder)
    , m_languages(new LanguageListModel(this))
    , m_translator(std::make_unique<QTranslator>())
    , m_settings(settings)
    , m_systemLocaleName(std::move(systemLocaleName))
{
    initLanguages();
    applyStartLanguage();
}

ControllerTranslations::~ControllerTranslations()
{
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(m_translator.get());
}

void ControllerTranslations::initLanguages()
{
    m_languages->append(new Language(QStringLiteral("en"), QStringLiteral("English"), QString()));
    const QStringList files = m_translationsFolder.entryList({QStringLiteral("*.qm")},
                                                             QDir::Files | QDir::Readable | QDir::NoDotAndDotDot,
                                                             QDir::NoSort);
    if (files.isEmpty()) {
        qCWarning(lcTranslations) << "Can not find translation files in app resource directory";
        return;
    }
    static const QRegularExpression fileName(QStringLiteral("Zelmora_(.+)\\.qm"));
    for (const QString &file : files) {
        const QRegularExpressionMatch match = fileName.match(file);
        if (!match.hasMatch())
            continue;
        const QString code = match.captured(1);
        if (code == QLatin1String("en"))
            continue;
        const QString name = supportedName(code);
        if (name.isEmpty())
            continue;
        m_languages->append(new Language(code, name, m_translationsFolder.path() + QLatin1Char('/') + file));
    }
}

void ControllerTranslations::applyStartLanguage()
{
    const QVariant saved = m_settings.load(SettingsAccess::COMMON_LOCALE);
    QString code = saved.isValid() ? saved.toString() : QString();
    if (code.isEmpty())
        code = systemLocale();
    setLocale(localeAvailable(code) ? code : QStringLiteral("en"));
}

Language *ControllerTranslations::language(const QString &locale) const
{
    for (Language *entry : m_languages->items()) {
        if (entry->locale() == locale)
            return entry;
    }
    return nullptr;
}

QString ControllerTranslations::systemLocale() const
{
    const QString name = m_systemLocaleName ? m_systemLocaleName() : QLocale::system().name();
    const qsizetype cut = name.lastIndexOf(QLatin1Char('_'));
    return cut < 0 ? QString() : name.left(cut);
}

void ControllerTranslations::setCurrentLocale(const QString &locale)
{
    if (m_currentLocale == locale)
        return;
    m_currentLocale = locale;
    emit currentLocaleChanged(locale);
}

void ControllerTranslations::setLocale(const QString &locale)
{
    Language *entry = language(locale);
    if (!entry) {
        qCWarning(lcTranslations) << "Can not find locale" << locale << "in preloaded locales";
        return;
    }
    if (locale == QLatin1String("en")) {
        QCoreApplication::removeTranslator(m_translator.get());
    } else {
        // A failed load must not empty the translation in use, so the file is
        // loaded into a fresh translator first.
        auto loaded = std::make_unique<QTranslator>();
        if (!loaded->load(entry->localePath())) {
            qCWarning(lcTranslations) << "Was not able to load translation file:" << entry->localePath();
            return;
        }
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator = std::move(loaded);
        QCoreApplication::installTranslator(m_translator.get());
    }
    UtilsFunctions::setClockLocale(QLocale(locale));
    retranslateScreens();
    setCurrentLocale(locale);
    m_settings.save(SettingsAccess::COMMON_LOCALE, locale);
}

#pragma once

#include "app/Language.h"

#include <QDir>
#include <QLoggingCategory>
#include <QObject>
#include <QString>
#include <QTranslator>

#include <functional>
#include <memory>

class SettingsAccess;

Q_DECLARE_LOGGING_CATEGORY(lcTranslations)

// The interface languages offered by the translation files in the
// resources, and the one translation the application uses.
class ControllerTranslations : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LanguageListModel *languages READ languages CONSTANT)
    Q_PROPERTY(QString currentLocale READ currentLocale NOTIFY currentLocaleChanged)

public:
    ControllerTranslations(SettingsAccess &settings, QObject *parent = nullptr);
    // Another folder of translation files, and where the system's locale name
    // comes from (empty: the system's own).
    ControllerTranslations(SettingsAccess &settings, const QString &folder,
                           std::function<QString()> systemLocaleName, QObject *parent = nullptr);
    ~ControllerTranslations() override;

    LanguageListModel *languages() const { return m_languages; }
    QString currentLocale() const { return m_currentLocale; }

    Q_INVOKABLE void setLocaleRequest(const QString &locale) { setLocale(locale); }
    void setLocale(const QString &locale);
    Language *language(const QString &locale) const;
    bool localeAvailable(const QString &locale) const { return language(locale) != nullptr; }
    QString systemLocale() const;

signals:
    void currentLocaleChanged(const QString &currentLocale);

private:
    void initLanguages();
    void applyStartLanguage();
    void setCurrentLocale(const QString &locale);

    QDir m_translationsFolder;
    LanguageListModel *m_languages;
    QString m_currentLocale = QStringLiteral("en");
    std::unique_ptr<QTranslator> m_translator;
    SettingsAccess &m_settings;
    std::function<QString()> m_systemLocaleName;
};

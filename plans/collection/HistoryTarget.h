#pragma once

#include <QObject>
#include <QString>

// One offered target of the add-target pages: an application, a window or a website.
class HistoryTarget : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString icon READ icon NOTIFY iconChanged)
    Q_PROPERTY(QString name READ name NOTIFY nameChanged)
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)
    Q_PROPERTY(QString process READ process NOTIFY processChanged)
    Q_PROPERTY(QString className READ className NOTIFY classNameChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)

public:
    explicit HistoryTarget(QObject *parent = nullptr) : QObject(parent) {}
    HistoryTarget(const QString &icon, const QString &name, const QString &path, const QString &process,
                  const QString &className, const QString &title, QObject *parent)
        : QObject(parent), m_icon(icon), m_name(name), m_path(path), m_process(process), m_className(className),
          m_title(title)
    {
    }

    QString icon() const { return m_icon; }
    QString name() const { return m_name; }
    QString path() const { return m_path; }
    QString process() const { return m_process; }
    QString className() const { return m_className; }
    QString title() const { return m_title; }

signals:
    void iconChanged();
    void nameChanged();
    void pathChanged();
    void processChanged();
    void classNameChanged();
    void titleChanged();

private:
    QString m_icon;
    QString m_name;
    QString m_path;
    QString m_process;
    QString m_className;
    QString m_title;
};

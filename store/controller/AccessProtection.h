#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The master-password protection of the main window as the settings
// controller sees it: an object with a protection string and a changed()
// signal. The plan model's protection handler is plugged in through
// setHooks by whoever links both; until then the string is kept as read.
namespace AccessProtection {

struct Hooks
{
    std::function<QObject *(QObject *parent)> create;
    std::function<QString(const QObject *)> save;
    std::function<void(QObject *, const QString &)> load;
};

// "UNDEFINED", an empty password part and "0".
QString defaultString();

void setHooks(Hooks hooks);
QObject *create(QObject *parent);
QString save(const QObject *protection);
void load(QObject *protection, const QString &text);

// The harmless default: keeps the protection string it was given.
class StoredString : public QObject
{
    Q_OBJECT
public:
    explicit StoredString(QObject *parent = nullptr);
    QString text() const { return m_text; }
    void setText(const QString &text);
signals:
    void changed();

private:
    QString m_text;
};

} // namespace AccessProtection

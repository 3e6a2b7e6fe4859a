#include "store/controller/AccessProtection.h"

#include "store/base/Separators.h"

namespace AccessProtection {
namespace {
Hooks &hooks()
{
    static Hooks h;
    return h;
}
} // namespace

QString defaultString()
{
    return QStringLiteral("UNDEFINED") + Separators::LVL_PROTECTION + Separators::LVL_PROTECTION + QStringLiteral("0");
}

void setHooks(Hooks h) { hooks() = std::move(h); }

QObject *create(QObject *parent)
{
    if (hooks().create)
        return hooks().create(parent);
    return new StoredString(parent);
}

QString save(const QObject *protection)
{
    if (hooks().save)
        return hooks().save(protection);
    if (auto *stored = qobject_cast<const StoredString *>(protection))
        return stored->text();
    return defaultString();
}

void load(QObject *protection, const QString &text)
{
    if (hooks().load) {
        hooks().load(protection, text);
        return;
    }
    // Like the handler: an empty text changes nothing.
    if (auto *stored = qobject_cast<StoredString *>(protection); stored && !text.isEmpty())
        stored->setText(text);
}

StoredString::StoredString(QObject *parent)
    : QObject(parent)
    , m_text(defaultString())
{
}

void StoredString::setText(const QString &text)
{
    if (m_text == text)
        return;
    m_text = text;
    emit changed();
}

} // namespace AccessProtection

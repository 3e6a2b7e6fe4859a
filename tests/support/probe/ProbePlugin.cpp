// A look into the screens of a real Zelmora run for the tests that drive it
// with real clicks and keys: loaded by Qt as a generic plugin
// (QT_QPA_GENERIC_PLUGINS=zelmoraprobe:<socket>), it answers one-line
// questions on a local socket about the shown items, so that a test knows
// where to click and what a label reads. It only reads; it changes nothing.
//
//   find <objectName> [text] -> "x y w h enabled" of the first shown item, in screen pixels, or "none";
//                               with a text, of the item whose own part of the tree (the largest
//                               one that holds no other item of that name: its row) shows that text
//   button <text>            -> the same, for the first shown button that reads <text>
//   buttons                  -> the texts of the shown buttons, between "|", for a test's failure message
//   texts                    -> the texts of every shown item that has one, between "|"
//   get <objectName> <prop> [text]
//                            -> the property's value as text, of the first shown item or a popup (with a
//                               text, of the item that find names), or "none";
//                               a dotted path reads through objects (popup.visible)
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace {

// The shown items of every shown window, their overlays (dialogs, menus) included.
QList<QQuickItem *> shownItems()
{
    QList<QQuickItem *> items;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible())
            return;
        items << item;
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    for (QWindow *window : QGuiApplication::topLevelWindows()) {
        auto *quick = qobject_cast<QQuickWindow *>(window);
        if (!quick || !quick->isVisible() || !quick->contentItem())
            continue;
        QQuickItem *root = quick->contentItem()->parentItem() ? quick->contentItem()->parentItem() : quick->contentItem();
        walk(root);
    }
    return items;
}

bool holds(QQuickItem *ancestor, QQuickItem *item)
{
    for (QQuickItem *up = item; up; up = up->parentItem())
        if (up == ancestor)
            return true;
    return false;
}

bool showsText(QQuickItem *part, const QList<QQuickItem *> &items, const QString &text)
{
    for (QQuickItem *item : items)
        if (holds(part, item) && item->property("text").toString() == text)
            return true;
    return false;
}

QQuickItem *itemNamed(const QString &name, const QString &within = QString())
{
    const QList<QQuickItem *> items = shownItems();
    QList<QQuickItem *> named;
    for (QQuickItem *item : items)
        if (item->objectName() == name && item->width() > 0 && item->height() > 0)
            named << item;
    if (within.isEmpty())
        return named.value(0);
    for (QQuickItem *item : named) {
        QQuickItem *part = item;
        for (QQuickItem *up = item->parentItem(); up; up = up->parentItem()) {
            const bool another = std::any_of(named.cbegin(), named.cend(),
                                             [&](QQuickItem *other) { return other != item && holds(up, other); });
            if (another)
                break;
            part = up;
        }
        if (showsText(part, items, within))
            return item;
    }
    return nullptr;
}

QQuickItem *buttonReading(const QString &text)
{
    for (QQuickItem *item : shownItems())
        if (item->inherits("QQuickAbstractButton") && item->property("text").toString() == text && item->width() > 0)
            return item;
    return nullptr;
}

// A shown item, or a popup (not an item itself) declared in a shown item.
QObject *objectNamed(const QString &name)
{
    if (QQuickItem *item = itemNamed(name))
        return item;
    for (QQuickItem *item : shownItems())
        for (QObject *child : item->children())
            if (child->objectName() == name && !qobject_cast<QQuickItem *>(child))
                return child;
    return nullptr;
}

QByteArray placeOf(QQuickItem *item)
{
    if (!item)
        return "none";
    const QRectF rect(item->mapToGlobal(QPointF(0, 0)), QSizeF(item->width(), item->height()));
    return QByteArray::number(qRound(rect.x())) + ' ' + QByteArray::number(qRound(rect.y())) + ' '
           + QByteArray::number(qRound(rect.width())) + ' ' + QByteArray::number(qRound(rect.height())) + ' '
           + (item->isEnabled() ? "1" : "0");
}

// The texts of the shown items that pass, between "|", on one line.
QByteArray shownTexts(const std::function<bool(QQuickItem *)> &passes)
{
    QStringList texts;
    for (QQuickItem *item : shownItems())
        if (passes(item))
            texts << item->property("text").toString();
    return texts.join(QLatin1Char('|')).toUtf8().replace('\n', ' ');
}

QByteArray answer(const QByteArray &question)
{
    const QString line = QString::fromUtf8(question).trimmed();
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    const QString verb = line.left(space);
    const QString rest = space < 0 ? QString() : line.mid(space + 1);
    if (verb == QLatin1String("find")) {
        const qsizetype gap = rest.indexOf(QLatin1Char(' '));
        return placeOf(gap < 0 ? itemNamed(rest) : itemNamed(rest.left(gap), rest.mid(gap + 1)));
    }
    if (verb == QLatin1String("button"))
        return placeOf(buttonReading(rest));
    if (verb == QLatin1String("buttons"))
        return shownTexts([](QQuickItem *item) { return item->inherits("QQuickAbstractButton"); });
    if (verb == QLatin1String("texts"))
        return shownTexts([](QQuickItem *item) { return item->width() > 0 && !item->property("text").toString().isEmpty(); });
    if (verb == QLatin1String("get")) {
        const QStringList parts = rest.split(QLatin1Char(' '));
        QObject *object = nullptr;
        if (parts.size() == 2)
            object = objectNamed(parts.at(0));
        else if (parts.size() > 2)
            object = itemNamed(parts.at(0), parts.mid(2).join(QLatin1Char(' ')));
        if (!object)
            return "none";
        // A dotted path reads through objects (popup.visible).
        QVariant value;
        for (const QString &step : parts.at(1).split(QLatin1Char('.'))) {
            if (!object)
                return "none";
            value = object->property(step.toUtf8().constData());
            object = value.value<QObject *>();
        }
        // One line per answer.
        return value.toString().toUtf8().replace('\n', ' ');
    }
    return "unknown";
}

class Probe : public QObject
{
public:
    explicit Probe(const QString &socketPath)
    {
        QLocalServer::removeServer(socketPath);
        connect(&m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = m_server.nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, socket, [socket] {
                    // A question may start with its tag ("#12 find ..."), which its
                    // answer repeats: a late answer is then told from the next one's.
                    while (socket->canReadLine()) {
                        QByteArray question = socket->readLine();
                        QByteArray tag;
                        if (question.startsWith('#')) {
                            const qsizetype space = question.indexOf(' ');
                            tag = question.left(space + 1);
                            question = question.mid(space + 1);
                        }
                        socket->write(tag + answer(question) + '\n');
                    }
                });
            }
        });
        if (!m_server.listen(socketPath))
            qWarning("zelmoraprobe: cannot listen on %s", qPrintable(socketPath));
    }

private:
    QLocalServer m_server;
};

} // namespace

class ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "probe.json")

public:
    QObject *create(const QString &key, const QString &socketPath) override
    {
        if (key.compare(QLatin1String("zelmoraprobe"), Qt::CaseInsensitive) != 0 || socketPath.isEmpty())
            return nullptr;
        return new Probe(socketPath);
    }
};

#include "ProbePlugin.moc"

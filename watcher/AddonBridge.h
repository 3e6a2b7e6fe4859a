#pragma once

#include <QObject>
#include <QString>

// What the watcher and the engine use of the browser add-on bridge. The bridge
// derives from this; until it exists no add-on is ever connected. Its state
// changes only on the GUI thread, so readers take it as it stands.
class AddonBridge : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;
    ~AddonBridge() override = default;

    // A native-messaging host is connected.
    virtual bool connected() const { return false; }
    // Address and tab title of the last current-tab report; empty before one and after a disconnect.
    virtual QString currentWebAddress() const { return QString(); }
    virtual QString currentTitle() const { return QString(); }
    // Sends a tab command for the address to every open host socket; false when none is open.
    virtual bool blockWebAddress(const QString &webAddress, int command, const QString &destination)
    {
        Q_UNUSED(webAddress)
        Q_UNUSED(command)
        Q_UNUSED(destination)
        return false;
    }
    // Sends the distraction settings to every connected add-on, without awaiting a reply.
    virtual void enforceDistractionBlocking(bool shorts, bool reels)
    {
        Q_UNUSED(shorts)
        Q_UNUSED(reels)
    }

signals:
    // A tab command got no reply in time.
    void blockWebAddressTimeout(const QString &webAddress, int command);
};

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <QUrl>

class QLocalServer;

// The desktop program's end of the browser link: listens on the per-user
// socket for navbridge hosts, keeps the add-on's latest tab report, sends tab
// commands (answered within 1000 ms or reported by blockWebAddressTimeout)
// and the distraction settings, and installs the native-messaging manifests.
class ControllerAddonServer : public QObject
{
    Q_OBJECT

public:
    enum BrowserType {
        Chrome = 0,
        Firefox = 1,
        Edge = 2,
        Chromium = 3,
        Vivaldi = 4,
        Brave = 5,
        Opera = 6,
        Thorium = 10,
        Blisk = 11,
        Waterfox = 12,
        LibreWolf = 13,
        Zen = 16,
        SlimBrowser = 17,
        Vieb = 24,
        Qutebrowser = 25,
        Steam = 26,
    };
    Q_ENUM(BrowserType)

    struct Request
    {
        QString url;
        char code = 'c';
        QString dest;
    };

    explicit ControllerAddonServer(QObject *parent = nullptr);
    ~ControllerAddonServer() override;

    // The data folder whose instance this is: its add-on socket is keyed by
    // it. By default the one the environment names, as navbridge finds it.
    void setDataFolder(const QString &folder);
    void init();
    // The socket's path, and why it could not be listened on (empty while it is).
    QString socketFilePath() const { return m_socketPath; }
    QString listenProblem() const { return m_listenProblem; }

    bool blockWebAddress(QString url, int kind, const QString &dest);
    bool enforceDistractionBlocking(bool shorts, bool reels);

    const QString &currentWebAddress() const { return m_currentWebAddress; }
    const QString &currentTitle() const { return m_currentTitle; }
    bool connected() const { return m_connected; }

    static QUrl UrlFromUserInput(const QString &text);

    bool isBrowserInstalled(BrowserType type) const;
    QString addonHostPath(BrowserType type) const;
    void createAddonFiles(BrowserType type);
    // The template with its "path" line naming hostPath as a JSON string.
    static QString manifestFromTemplate(const QString &templateText, const QString &hostPath);
    // The first Chromium-family add-on identifier of the edition named by
    // applicationName, from its manifest template; empty when it has none.
    static QString ownChromiumExtensionId(const QString &applicationName);

signals:
    void blockWebAddressTimeout(QString url, char code);

private slots:
    void setupBrowserIntegration();
    void onReadyRead();
    void onDisconnected();
    void onError(QLocalSocket::LocalSocketError socketError);

private:
    void onNewConnection();
    void readFrames(QLocalSocket *socket);
    void handlePayload(const QByteArray &payload);
    void onRequestTimeout(const QString &uuid);
    void readWaitingAnswers();
    bool writeFrame(QLocalSocket *socket, const QByteArray &payload);

    bool m_connected = false;
    QString m_dataFolder;
    QString m_socketPath;
    QString m_listenProblem;
    QString m_currentWebAddress;
    QString m_currentTitle;
    QLocalServer *server = nullptr;
    QList<QLocalSocket *> sockets;
    QHash<QString, Request> pendingRequests;
    // Bytes of each connection not yet making up a whole frame.
    QHash<QLocalSocket *, QByteArray> m_readBuffers;
};

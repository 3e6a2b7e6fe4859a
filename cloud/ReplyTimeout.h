#pragma once

#include <QBasicTimer>
#include <QObject>

class QNetworkReply;

// Closes its parent reply when the reply is still running after the given
// time; the reply then finishes with OperationCanceledError. It dies with
// the reply.
class ReplyTimeout : public QObject
{
    Q_OBJECT

public:
    explicit ReplyTimeout(QNetworkReply *reply);
    ~ReplyTimeout() override;
    void start(int timeoutMs);

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    QBasicTimer m_timer;
};

#pragma once

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QtGlobal>

// Records every log message of the process while it exists, with its level,
// so a test can check which lines a run wrote or wait for one. Captures nest:
// an inner one records too while the outer goes on recording. PassOn hands
// everything but debug lines on to the handler that was there before (the
// test runner's), Silent keeps them all out of the test's output.
// Make it after the test runner has started (in a test function or
// initTestCase), since the runner installs its own handler when it starts.
class LogCapture
{
public:
    enum Mode { PassOn, Silent };

    struct Line
    {
        QtMsgType type;
        QString text;
    };

    explicit LogCapture(Mode mode = PassOn)
        : m_mode(mode)
    {
        QMutexLocker lock(&globalMutex());
        m_outer = s_current;
        s_current = this;
        m_previous = qInstallMessageHandler(&LogCapture::handler);
    }
    ~LogCapture()
    {
        QMutexLocker lock(&globalMutex());
        qInstallMessageHandler(m_previous);
        s_current = m_outer;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QList<Line> entries() const
    {
        QMutexLocker lock(&m_mutex);
        return m_lines;
    }
    QStringList lines() const
    {
        QStringList texts;
        for (const Line &line : entries())
            texts.append(line.text);
        return texts;
    }
    void clear()
    {
        QMutexLocker lock(&m_mutex);
        m_lines.clear();
    }

    // Lines that contain the text anywhere.
    bool contains(const QString &text) const { return count(text) > 0; }
    int count(const QString &text) const
    {
        int n = 0;
        for (const Line &line : entries())
            n += line.text.contains(text) ? 1 : 0;
        return n;
    }
    // A line that starts with the text.
    bool has(const QString &start) const
    {
        for (const Line &line : entries())
            if (line.text.startsWith(start))
                return true;
        return false;
    }
    // Lines at the level or above that match.
    int count(const QRegularExpression &re, QtMsgType atLeast = QtDebugMsg) const
    {
        int n = 0;
        for (const Line &line : entries())
            n += (level(line.type) >= level(atLeast) && re.match(line.text).hasMatch()) ? 1 : 0;
        return n;
    }
    // Runs events until a line contains the text.
    bool waitFor(const QString &text, int timeoutMs = 10000) const
    {
        return QTest::qWaitFor([&] { return contains(text); }, timeoutMs);
    }

    // Orders levels as the log file does: debug < info < warning < critical < fatal.
    static int level(QtMsgType type)
    {
        switch (type) {
        case QtDebugMsg: return 0;
        case QtInfoMsg: return 1;
        case QtWarningMsg: return 2;
        case QtCriticalMsg: return 3;
        case QtFatalMsg: return 4;
        }
        return 0;
    }

private:
    static void handler(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        QtMessageHandler passOn = nullptr;
        {
            QMutexLocker lock(&globalMutex());
            LogCapture *innermost = s_current;
            LogCapture *outermost = nullptr;
            for (LogCapture *c = innermost; c; c = c->m_outer) {
                QMutexLocker lineLock(&c->m_mutex);
                c->m_lines.append({type, message});
                outermost = c;
            }
            if (innermost && innermost->m_mode == PassOn && type != QtDebugMsg)
                passOn = outermost->m_previous;
        }
        if (passOn)
            passOn(type, context, message);
    }
    static QMutex &globalMutex()
    {
        static QMutex mutex;
        return mutex;
    }

    static inline LogCapture *s_current = nullptr;
    Mode m_mode;
    LogCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
    mutable QMutex m_mutex;
    QList<Line> m_lines;
};

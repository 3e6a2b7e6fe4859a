#pragma once

// What a test of the real Zelmora binary on a display starts from: a data
// folder of its own, a private Xvfb with openbox, and the environment of a
// program started there. Torn down in the order the display needs.
#include "support/ChildEnvironment.h"
#include "support/TestDataDir.h"
#include "support/XvfbSession.h"

#include <QProcessEnvironment>
#include <QString>

#include <memory>

class ProgramRig
{
public:
    struct Options {
        XvfbSession::Options screen;
        // The test's own display connection for its window queries and clicks.
        bool ownConnection = false;
    };

    // False, with the reason in errorString(), when a part does not come up.
    bool start(const QString &testName, const QString &userStem) { return start(testName, userStem, Options()); }
    bool start(const QString &testName, const QString &userStem, const Options &options)
    {
        m_data = std::make_unique<TestDataDir>(testName);
        if (!m_data->isValid())
            return fail(QStringLiteral("no data folder"));
        m_session = std::make_unique<XvfbSession>(options.screen);
        if (!m_session->start())
            return fail(m_session->errorString());
        if (options.ownConnection)
            m_session->exportToEnvironment();
        m_env = childEnvironment(*m_session, *m_data, userStem);
        return !m_env.isEmpty() || fail(QStringLiteral("no runtime folder"));
    }
    // A test with its own connection drops it first: it must go before its server.
    void stop()
    {
        m_session.reset();
        m_data.reset();
    }

    QString errorString() const { return m_error; }
    const QProcessEnvironment &env() const { return m_env; }
    const XvfbSession &session() const { return *m_session; }
    const TestDataDir &data() const { return *m_data; }
    // The program's data folder, where its settings.ini lives.
    QString dataFolder() const { return m_data->dataHome() + QStringLiteral("/Zelmora"); }

private:
    bool fail(const QString &why)
    {
        m_error = why;
        return false;
    }

    std::unique_ptr<TestDataDir> m_data;
    std::unique_ptr<XvfbSession> m_session;
    QProcessEnvironment m_env;
    QString m_error;
};

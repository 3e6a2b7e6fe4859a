#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// A data folder of the test's own: HOME and the XDG folders point into a
// fresh temporary folder named after the test, and QStandardPaths runs in
// test mode there. The previous values come back when it
// is destroyed.
class TestDataDir
{
public:
    explicit TestDataDir(const QString &name = QString());
    ~TestDataDir();
    TestDataDir(const TestDataDir &) = delete;
    TestDataDir &operator=(const TestDataDir &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString dataHome() const;
    QString filePath(const QString &relative) const { return m_dir.filePath(relative); }

private:
    QTemporaryDir m_dir;
    QByteArray m_oldData;
    QByteArray m_oldConfig;
    QByteArray m_oldCache;
    QByteArray m_oldHome;
    bool m_hadHome = false;
    bool m_hadData = false;
    bool m_hadConfig = false;
    bool m_hadCache = false;
};

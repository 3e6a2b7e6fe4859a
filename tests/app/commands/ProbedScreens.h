#pragma once

// What the tests of the real program's screens start from: a private Xvfb
// tall enough for the main window and its lists, a data folder of the runs'
// own, the probe a run loads, and the primary once started. Torn down in the
// order the runs need: the primary first, the display last.
#include "app/commands/CliProgram.h"
#include "app/commands/DisplayProgram.h"
#include "app/commands/ScreenProbe.h"

#include <QTest>

#include <memory>

struct ProbedScreens
{
    // False when the display or the folder does not come up.
    bool start(const QString &testName)
    {
        folder = std::make_unique<ProgramFolder>(testName);
        XvfbSession::Options screen;
        screen.height = 1024;
        session = std::make_unique<XvfbSession>(screen);
        if (!folder->isValid() || !session->start()) {
            qWarning().noquote() << "No rig for the screens:" << session->errorString();
            return false;
        }
        env = onDisplay(folder->env, *session);
        probedEnv = env;
        probe = std::make_unique<ScreenProbe>(*session, folder->tmp + QStringLiteral("/probe"));
        probe->addTo(probedEnv);
        return true;
    }
    // The primary, with the probe; waits until it is up.
    bool startPrimary()
    {
        primary = std::make_unique<ProgramRun::Run>(QStringList(), probedEnv);
        return primary->waitForPrimary();
    }
    void stop()
    {
        if (primary)
            ProgramRun::quitPrimary(*primary);
        primary.reset();
        probe.reset();
        folder.reset();
        session.reset();
    }
    // The primary's latest log lines, for a failed check.
    QByteArray err()
    {
        primary->poll();
        return primary->err().right(4000);
    }

    std::unique_ptr<ProgramFolder> folder;
    std::unique_ptr<XvfbSession> session;
    std::unique_ptr<ScreenProbe> probe;
    std::unique_ptr<ProgramRun::Run> primary;
    // A run on the display, as a terminal's command starts it; the same with the probe.
    QProcessEnvironment env;
    QProcessEnvironment probedEnv;
};

#pragma once

#include <QString>

// The modal dialogs of the plan files and the folder sync. standard() shows
// the desktop's dialogs; tests install scripted answers.
class CollectionDialogs
{
public:
    virtual ~CollectionDialogs() = default;

    virtual QString getSaveFileName(const QString &title, const QString &proposedPath, const QString &filter) = 0;
    virtual QString getOpenFileName(const QString &title, const QString &folder, const QString &filter) = 0;
    virtual QString getExistingDirectory(const QString &title, const QString &folder) = 0;
    virtual void information(const QString &title, const QString &text) = 0;
    virtual void warning(const QString &title, const QString &text) = 0;
    // Yes or Cancel, Cancel being the default; true for Yes.
    virtual bool confirm(const QString &text, const QString &informativeText) = 0;

    static CollectionDialogs *standard();
};

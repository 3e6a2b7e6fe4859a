#pragma once

#include <QList>
#include <QSet>
#include <QString>

// Built-in data rebuilt from constants at every start: the titles and
// process names the watcher ignores, and the nine plan templates.
namespace BuiltInData {

QSet<QString> ignoredWindowTitles();
QSet<QString> ignoredProcessNames();

struct TemplateText {
    QString name;
    QString description;
    QString data; // a plan string in the 35-field layout
};
// The nine templates, in the order the template chooser shows them.
QList<TemplateText> planTemplates();

} // namespace BuiltInData

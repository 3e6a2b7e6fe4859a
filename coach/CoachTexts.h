#pragma once

#include <QDate>
#include <QDateTime>
#include <QJsonObject>
#include <QString>

// The texts the coach makes of the service's answers: the trend line, the
// date range labels and the meta line above a report. Server texts that go
// into rich text are escaped here.
namespace CoachTexts {

// "Mar 3-9", or "Feb 27 - Mar 5" across months; empty when a date does not parse.
QString rangeLabel(const QString &startIso, const QString &endIso);
// "09:00-17:00" for seconds since midnight; an end of 86400 reads "24:00".
QString intervalText(int start, int end);
// "Monday 3rd March 2025".
QString longDate(const QDate &date);
// The trend line of a "trend" object.
QString trendText(const QJsonObject &trend);
// "<b>range</b> | devices use | Generated 10 Mar 2025, 9:05am" for a "summary" object.
QString metaLine(const QJsonObject &summary, const QDateTime &now);

// A report's text as rich text: escaped first, then bold runs, numbered and
// bullet lines, the title and the headings.
QString reportHtml(const QString &text);
// The export's file name without ".pdf": "Zelmora_AI_Coach_" and the date
// range of the meta line, or "Zelmora_AI_Coach_Report"; never a path separator.
QString pdfBaseName(const QString &meta);

} // namespace CoachTexts

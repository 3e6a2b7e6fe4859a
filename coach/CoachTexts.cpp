#include "coach/CoachTexts.h"

#include "platform/base/UtilsFunctions.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace {
const QLocale &english()
{
    static const QLocale locale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

// English keeps the coach's own date forms; another language writes its own.
bool inEnglish() { return UtilsFunctions::chosenLocale().language() == QLocale::English; }

struct Words
{
    Q_DECLARE_TR_FUNCTIONS(CoachTexts)
};

QString hours(double value) { return UtilsFunctions::chosenLocale().toString(value, 'f', 1); }

QString ordinal(int day)
{
    const int lastTwo = day % 100;
    if (lastTwo >= 11 && lastTwo <= 13)
        return QStringLiteral("th");
    switch (day % 10) {
    case 1:
        return QStringLiteral("st");
    case 2:
        return QStringLiteral("nd");
    case 3:
        return QStringLiteral("rd");
    default:
        return QStringLiteral("th");
    }
}
} // namespace

namespace CoachTexts {

QString rangeLabel(const QString &startIso, const QString &endIso)
{
    const QDate start = QDate::fromString(startIso, Qt::ISODate);
    const QDate end = QDate::fromString(endIso, Qt::ISODate);
    if (!start.isValid() || !end.isValid())
        return QString();
    if (!inEnglish())
        return UtilsFunctions::dateText(start, QString(), QLocale::ShortFormat) + QStringLiteral(" - ")
               + UtilsFunctions::dateText(end, QString(), QLocale::ShortFormat);
    const QString from = english().toString(start, QStringLiteral("MMM d"));
    if (start.month() == end.month())
        return from + QLatin1Char('-') + english().toString(end, QStringLiteral("d"));
    return from + QStringLiteral(" - ") + english().toString(end, QStringLiteral("MMM d"));
}

QString intervalText(int start, int end)
{
    const auto two = [](int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); };
    return two(start / 3600) + QLatin1Char(':') + two((start % 3600) / 60) + QLatin1Char('-') + two(end / 3600)
           + QLatin1Char(':') + two((end % 3600) / 60);
}

QString longDate(const QDate &date)
{
    if (!inEnglish())
        return UtilsFunctions::dateText(date, QString(), QLocale::LongFormat);
    return english().dayName(date.dayOfWeek()) + QLatin1Char(' ') + QString::number(date.day()) + ordinal(date.day())
           + QLatin1Char(' ') + english().monthName(date.month()) + QLatin1Char(' ') + QString::number(date.year());
}

QString trendText(const QJsonObject &trend)
{
    const int pct = trend.value(QStringLiteral("pctChange")).toInt();
    const double first = trend.value(QStringLiteral("firstAvgHours")).toDouble();
    const double current = trend.value(QStringLiteral("currentAvgHours")).toDouble();
    const int total = trend.value(QStringLiteral("totalReports")).toInt();
    QString firstRange = rangeLabel(trend.value(QStringLiteral("firstStartDate")).toString(),
                                    trend.value(QStringLiteral("firstEndDate")).toString());
    if (firstRange.isEmpty())
        firstRange = Words::tr("first report", "stands in for the range of a coach trend's first report");

    QString text;
    if (pct < 0)
        text = Words::tr("↓ %1% since %2 (%3h/day → %4h/day)", "a fall in daily use since a range of dates").arg(-pct).arg(firstRange, hours(first), hours(current));
    else if (pct == 0)
        text = Words::tr("No change since %1 (%2h/day)", "daily use since a range of dates").arg(firstRange, hours(current));
    else
        text = Words::tr("↑ %1% since %2 (%3h/day → %4h/day)", "a rise in daily use since a range of dates").arg(pct).arg(firstRange, hours(first), hours(current));

    if (trend.contains(QStringLiteral("recentPctChange"))) {
        const int recent = trend.value(QStringLiteral("recentPctChange")).toInt();
        QString recentRange = rangeLabel(trend.value(QStringLiteral("recentStartDate")).toString(),
                                         trend.value(QStringLiteral("recentEndDate")).toString());
        if (recentRange.isEmpty())
            recentRange = Words::tr("last report", "stands in for the range of a coach trend's last report");
        if (recent < 0)
            text += Words::tr(" | ↓ %1% vs %2", "a fall in daily use against the last report's range").arg(-recent).arg(recentRange);
        else if (recent > 0)
            text += Words::tr(" | ↑ %1% vs %2", "a rise in daily use against the last report's range").arg(recent).arg(recentRange);
    }
    if (total > 1)
        text += Words::tr(" | %1 reports in range", "the number of coach reports, always more than one").arg(total);
    return text;
}

QString metaLine(const QJsonObject &summary, const QDateTime &now)
{
    const QString startText = summary.value(QStringLiteral("startDate")).toString();
    const QString endText = summary.value(QStringLiteral("endDate")).toString();
    QStringList devices;
    for (const QJsonValue &type : summary.value(QStringLiteral("deviceTypes")).toArray()) {
        const QString text = type.toString();
        if (text != QLatin1String("unknown"))
            devices << text.toHtmlEscaped();
    }
    const QDate start = QDate::fromString(startText, Qt::ISODate);
    const QDate end = QDate::fromString(endText, Qt::ISODate);
    QString range;
    if (!start.isValid() || !end.isValid())
        range = Words::tr("%1 to %2", "a coach report's two dates as the service wrote them").arg(startText, endText).toHtmlEscaped();
    else if (start == end)
        range = longDate(start);
    else
        range = longDate(start) + QStringLiteral(" - ") + longDate(end);

    QString meta = QStringLiteral("<b>") + range + QStringLiteral("</b>");
    if (!devices.isEmpty())
        meta += QStringLiteral(" | ")
                + Words::tr("%1 use", "the device types a coach report covers").arg(devices.join(Words::tr(" and ", "joins device types")));
    meta += QStringLiteral(" | ")
            + Words::tr("Generated %1", "when a coach report arrived")
                  .arg(UtilsFunctions::dateTimeText(now, QStringLiteral("d MMM yyyy, h:mmap"), QLocale::ShortFormat));
    return meta;
}

QString reportHtml(const QString &text)
{
    if (text.isEmpty())
        return QString();
    static const QRegularExpression bold(QStringLiteral("\\*\\*(.+?)\\*\\*"));
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)[.\\)]\\s+(.+)$"));
    static const QRegularExpression bullet(QStringLiteral("^[-*\\x{2022}]\\s+(.+)$"));
    static const QRegularExpression verdict(QStringLiteral("verdict"), QRegularExpression::CaseInsensitiveOption);
    const QString listItem = QStringLiteral("<p style='margin:2px 0 2px 20px;'>");

    QString html;
    bool first = true;
    for (const QString &raw : text.split(QLatin1Char('\n'))) {
        QString line = raw.trimmed();
        if (line.isEmpty()) {
            html += QStringLiteral("<br>");
            continue;
        }
        // The service's text is text: markup in it is shown, never obeyed.
        line = line.toHtmlEscaped();
        line.replace(bold, QStringLiteral("<b>\\1</b>"));
        if (const QRegularExpressionMatch m = numbered.match(line); m.hasMatch()) {
            html += listItem + m.captured(1) + QStringLiteral(". ") + m.captured(2) + QStringLiteral("</p>");
        } else if (const QRegularExpressionMatch b = bullet.match(line); b.hasMatch()) {
            html += listItem + QStringLiteral("&bull; ") + b.captured(1) + QStringLiteral("</p>");
        } else if (line.startsWith(QLatin1String("<b>")) && line.endsWith(QLatin1String("</b>"))
                   && !line.contains(verdict)) {
            html += (first ? QStringLiteral("<p style='margin:0 0 12px 0; font-size:x-large; color:#5BA3D9;'>")
                           : QStringLiteral("<p style='margin:16px 0 6px 0; font-size:larger;'>"))
                    + line + QStringLiteral("</p>");
            first = false;
        } else {
            html += QStringLiteral("<p style='margin:3px 0;'>") + line + QStringLiteral("</p>");
            first = false;
        }
    }
    return html;
}

QString pdfBaseName(const QString &meta)
{
    const QString base = QStringLiteral("Zelmora_AI_Coach_Report");
    if (meta.isEmpty())
        return base;
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression suffixes(QStringLiteral("(\\d+)(st|nd|rd|th)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression unsafe(QStringLiteral("[/\\\\:*?\"<>|\\x00-\\x1f]"));
    QString range = meta;
    range.remove(tags);
    const qsizetype bar = range.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        range.truncate(bar);
    range = range.trimmed();
    range.replace(suffixes, QStringLiteral("\\1"));
    const QStringList ends = range.split(QStringLiteral(" - "));
    if (ends.size() == 2 && ends.at(0).trimmed() == ends.at(1).trimmed())
        range = ends.at(0).trimmed();
    range.replace(QLatin1Char(' '), QLatin1Char('_'));
    range.remove(QLatin1Char(','));
    // The meta line carries the service's dates: they never name another folder.
    range.remove(unsafe);
    while (range.startsWith(QLatin1Char('.')))
        range.remove(0, 1);
    return range.isEmpty() ? base : QStringLiteral("Zelmora_AI_Coach_") + range;
}

} // namespace CoachTexts

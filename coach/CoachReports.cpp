// The coaching reports kept in ai_coach_reports.json, the current report and
// its renderings, deletion and the export as PDF.
#include "coach/CoachReports.h"

#include "coach/AnonymousUploader.h"
#include "coach/CoachPlanHost.h"
#include "coach/CoachTexts.h"
#include "model/Plan.h"
#include "platform/base/PrivateFiles.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTextDocument>
#include <QUrl>

namespace {
QString textOf(const QJsonObject &record, const char *key) { return record.value(QLatin1String(key)).toString(); }
} // namespace

QString CoachReports::reportsFilePath() const
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/ai_coach_reports.json");
}

void CoachReports::loadReports()
{
    QFile file(reportsFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    m_coach.m_reports = document.isArray() ? document.array() : QJsonArray();
    if (!m_coach.m_reports.isEmpty())
        showReport(int(m_coach.m_reports.size()) - 1);
}

void CoachReports::saveReports()
{
    const QString path = reportsFilePath();
    PrivateFiles::makePrivateFolder(QFileInfo(path).absolutePath());
    // Written aside and renamed over: a failed write never leaves half a file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        || file.write(QJsonDocument(m_coach.m_reports).toJson(QJsonDocument::Compact)) < 0
        || !file.commit())
        qCWarning(lcCoach).noquote() << "AI Coach: Could not save the reports to" << path << ":" << file.errorString();
}

void CoachReports::showReport(int index)
{
    if (index < 0 || index >= m_coach.m_reports.size())
        return;
    const QJsonObject record = m_coach.m_reports.at(index).toObject();
    m_coach.m_text = textOf(record, "text");
    m_coach.m_meta = textOf(record, "meta");
    m_coach.m_context = textOf(record, "context");
    m_coach.m_trend = textOf(record, "trend");
    m_coach.m_version = textOf(record, "version");
    m_coach.m_currentIndex = index;
    m_coach.m_applied.clear();
    m_coach.m_challenges.clear();
    for (const QJsonValue &applied : record.value(QStringLiteral("appliedActions")).toArray())
        m_coach.m_applied.insert(applied.toInt());
    emit m_coach.insightTextChanged();
}

void CoachReports::previousReport()
{
    if (m_coach.m_currentIndex > 0)
        showReport(m_coach.m_currentIndex - 1);
}

void CoachReports::nextReport()
{
    if (m_coach.m_currentIndex < m_coach.m_reports.size() - 1)
        showReport(m_coach.m_currentIndex + 1);
}

QString CoachReports::currentReportId() const
{
    if (m_coach.m_currentIndex < 0 || m_coach.m_currentIndex >= m_coach.m_reports.size())
        return QString();
    return textOf(m_coach.m_reports.at(m_coach.m_currentIndex).toObject(), "reportId");
}

QString CoachReports::currentFeedback() const
{
    if (m_coach.m_currentIndex < 0 || m_coach.m_currentIndex >= m_coach.m_reports.size())
        return QString();
    return textOf(m_coach.m_reports.at(m_coach.m_currentIndex).toObject(), "feedback");
}

QJsonArray CoachReports::currentActions() const
{
    if (m_coach.m_currentIndex < 0 || m_coach.m_currentIndex >= m_coach.m_reports.size())
        return QJsonArray();
    return m_coach.m_reports.at(m_coach.m_currentIndex).toObject().value(QStringLiteral("actions")).toArray();
}

namespace {
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A short id inside a longer run of hexadecimal digits belongs to another id
// (one written in upper case, a cut one) or to a number: it stays as it is.
void replaceShortPlanId(QString &text, const QString &shortId, const QString &name)
{
    qsizetype from = 0;
    while ((from = text.indexOf(shortId, from)) >= 0) {
        const qsizetype end = from + shortId.size();
        if ((from > 0 && isHexDigit(text.at(from - 1))) || (end < text.size() && isHexDigit(text.at(end)))) {
            ++from;
            continue;
        }
        text.replace(from, shortId.size(), name);
        from += name.size();
    }
}
} // namespace

QString CoachReports::insightText() const
{
    if (m_coach.m_text.isEmpty() || m_coach.m_token.isEmpty() || !m_coach.m_planHost)
        return m_coach.m_text;
    QString text = m_coach.m_text;
    for (int i = 0; i < m_coach.m_planHost->planCount(); ++i) {
        const Plan *plan = m_coach.m_planHost->getPlan(i);
        if (!plan)
            continue;
        const QString id = m_coach.anonymousPlanId(plan->uuid(), m_coach.m_token);
        text.replace(id, plan->name());
        replaceShortPlanId(text, id.left(8), plan->name());
    }
    return text;
}

QString CoachReports::insightHtml() const
{
    return CoachTexts::reportHtml(insightText());
}

void CoachReports::clearCurrent()
{
    m_coach.m_currentIndex = -1;
    m_coach.m_text.clear();
    m_coach.m_meta.clear();
    m_coach.m_context.clear();
    m_coach.m_trend.clear();
    m_coach.m_version.clear();
    m_coach.m_applied.clear();
    m_coach.m_challenges.clear();
}

void CoachReports::deleteCurrentReport()
{
    if (m_coach.m_currentIndex < 0 || m_coach.m_currentIndex >= m_coach.m_reports.size())
        return;
    const QString reportId = currentReportId();
    if (!reportId.isEmpty())
        sendSoftDelete(reportId);
    m_coach.m_reports.removeAt(m_coach.m_currentIndex);
    saveReports();
    if (m_coach.m_reports.isEmpty()) {
        clearCurrent();
        emit m_coach.insightTextChanged();
    } else {
        showReport(qMin(m_coach.m_currentIndex, int(m_coach.m_reports.size()) - 1));
    }
    emit m_coach.reportCountChanged();
}

void CoachReports::sendSoftDelete(const QString &reportId)
{
    const QJsonObject body{{QStringLiteral("reportId"), reportId}, {QStringLiteral("anonymousToken"), m_coach.m_token}};
    QNetworkReply *reply =
        m_coach.postFunction(QStringLiteral("softDeleteReport"), body, AnonymousUploader::kPollTimeoutMs);
    QObject::connect(reply, &QNetworkReply::finished, &m_coach, [reply] {
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError)
            qCWarning(lcCoach).noquote() << "AI Coach: server delete failed:" << reply->errorString();
        else
            qCInfo(lcCoach) << "AI Coach: report marked as deleted on server";
    });
}

void CoachReports::deleteAllReports()
{
    if (m_coach.m_reports.isEmpty())
        return;
    qCInfo(lcCoach).noquote() << "AI Coach: Deleting all local reports (" << m_coach.m_reports.size() << ")";
    m_coach.m_reports = QJsonArray();
    clearCurrent();
    saveReports();
    emit m_coach.reportCountChanged();
    emit m_coach.insightTextChanged();
}

QString CoachReports::proposedPdfPath(const QString &folder) const
{
    const QString base = folder + QLatin1Char('/') + CoachTexts::pdfBaseName(m_coach.m_meta);
    QString path = base + QStringLiteral(".pdf");
    for (int n = 2; QFileInfo::exists(path) && n <= 99; ++n)
        path = base + QStringLiteral("_%1.pdf").arg(n);
    return path;
}

void CoachReports::exportToPdf()
{
    if (m_coach.m_text.isEmpty())
        return;
    const QString proposed = proposedPdfPath(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    const QString path = m_coach.m_chooseFile ? m_coach.m_chooseFile(proposed)
                                      : QFileDialog::getSaveFileName(nullptr, QStringLiteral("Save Report as PDF"), proposed,
                                                                     QStringLiteral("PDF Files (*.pdf)"));
    if (path.isEmpty())
        return;
    if (!writePdf(path))
        return;
    if (m_coach.m_openFile)
        m_coach.m_openFile(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool CoachReports::writePdf(const QString &path) const
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF(12, 12, 12, 12), QPageLayout::Millimeter);

    QTextDocument document;
    document.setDocumentMargin(0);
    const QImage logo(QStringLiteral(":/resources/icons/zelmora_logo_376x120.jpg"));
    if (!logo.isNull())
        document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("zelmora://logo")), logo);

    QString html = QStringLiteral("<img src='zelmora://logo' width='190' height='60'><br><span style='color:#FFB300;'>&#10022; "
                                  "</span><span style='color:#666;'>AI Focus Coach Report</span>");
    if (!m_coach.m_meta.isEmpty()) {
        static const QRegularExpression sameEnds(QStringLiteral("<b>(.+?) - \\1</b>"));
        QString meta = m_coach.m_meta;
        meta.replace(sameEnds, QStringLiteral("<b>\\1</b>"));
        html += QStringLiteral("<p style='color:#666; margin:6px 0 8px 0;'>") + meta + QStringLiteral("</p>");
    }
    if (!m_coach.m_trend.isEmpty()) {
        const QString colour = m_coach.m_trend.startsWith(QStringLiteral("↓"))   ? QStringLiteral("#4CAF50")
                               : m_coach.m_trend.startsWith(QStringLiteral("↑")) ? QStringLiteral("#F44336")
                                                                         : QStringLiteral("#666");
        html += QStringLiteral("<p style='color:") + colour + QStringLiteral("; margin:4px 0 8px 0;'>")
                + m_coach.m_trend.toHtmlEscaped() + QStringLiteral("</p>");
    }
    if (!m_coach.m_context.isEmpty())
        html += QStringLiteral("<p style='color:#999; font-style:italic; margin:4px 0 8px 0;'>Context: ")
                + m_coach.m_context.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<hr style='border:none; border-top:1px solid #ccc; margin:8px 0;'>");
    html += insightHtml();
    if (!m_coach.m_version.isEmpty())
        html += QStringLiteral("<p style='color:#bbb; font-size:small; text-align:right; margin-top:16px;'>AI Coach v")
                + m_coach.m_version.toHtmlEscaped() + QStringLiteral("</p>");
    document.setHtml(html);
    document.print(&printer);
    if (!QFileInfo::exists(path)) {
        qCWarning(lcCoach).noquote() << "AI Coach: The report could not be written to" << path;
        return false;
    }
    return true;
}

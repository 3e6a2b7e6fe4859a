// The matchers: whether a window, process, folder, web address or clipboard
// text passes a handler's match lists, and the reason when it does not.
// They run once a second per plan, so the miss path allocates only what a
// lower-casing needs and builds no text.

#include "model/targets/TargetListHandler.h"
#include "model/targets/TargetOwnNames.h"

#include <QCoreApplication>
#include <QDir>

namespace {

const char *const HANDLER_CONTEXT = "TargetListHandler";

QString kindText(const char *kind)
{
    return QCoreApplication::translate(HANDLER_CONTEXT, kind);
}

// lowerValue is already lower-cased; the lookups read slices of it in place.
bool domainHit(const QSet<QString> &domains, QStringView lowerValue, QString *matched)
{
    qsizetype end = lowerValue.size();
    for (qsizetype i = 0; i < lowerValue.size(); ++i) {
        const QChar c = lowerValue.at(i);
        if (c == u'/' || c == u'?' || c == u'#') {
            end = i;
            break;
        }
    }
    QStringView host = lowerValue.first(end);
    if (const qsizetype colon = host.indexOf(u':'); colon >= 0)
        host = host.first(colon);

    const auto lookup = [&](QStringView h) {
        if (!domains.contains(QString::fromRawData(h.data(), h.size())))
            return false;
        if (matched)
            *matched = h.toString();
        return true;
    };
    if (lookup(host))
        return true;
    for (;;) {
        const qsizetype dot = host.indexOf(u'.');
        if (dot < 0)
            return false;
        host = host.sliced(dot + 1);
        if (host.isEmpty())
            return false;
        if (lookup(host))
            return true;
    }
}

QSet<QString> lowerSet(const QStringList &names)
{
    QSet<QString> set;
    for (const QString &n : names) {
        // An empty name would exempt every window without a name.
        if (!n.isEmpty())
            set.insert(n.toLower());
    }
    return set;
}

} // namespace

bool matchDomainContains(const QSet<QString> &domains, const QString &value, QString *matched)
{
    if (domains.isEmpty())
        return false;
    return domainHit(domains, value.toLower(), matched);
}

bool matchListAllows(const TargetMatchLists &lists, const QString &value)
{
    return matchListAllows(lists, MatchValue(value));
}

bool matchListAllows(const TargetMatchLists &lists, const MatchValue &match)
{
    if (lists.isEmpty())
        return false;
    const QString &value = match.text();
    if (!lists.exact.isEmpty() || !lists.domains.isEmpty()) {
        const QString &lower = match.lower();
        if (lists.exact.contains(lower))
            return true;
        if (!lists.domains.isEmpty() && domainHit(lists.domains, lower, nullptr))
            return true;
    }
    for (const QString &p : lists.startsWith) {
        if (value.startsWith(p, Qt::CaseInsensitive))
            return true;
    }
    for (const QString &p : lists.endsWith) {
        if (value.endsWith(p, Qt::CaseInsensitive))
            return true;
    }
    if (!lists.contains.isEmpty() && firstContainsMatch(lists, match.folded()) >= 0)
        return true;
    for (const QRegularExpression &re : lists.regexes) {
        if (re.match(value).hasMatch())
            return true;
    }
    return false;
}

bool matchListBlocks(const TargetMatchLists &lists, const QString &value, const char *kind, QString &reason)
{
    return matchListBlocks(lists, MatchValue(value), kind, reason);
}

bool matchListBlocks(const TargetMatchLists &lists, const MatchValue &match, const char *kind, QString &reason)
{
    if (lists.isEmpty())
        return false;
    const QString &value = match.text();
    const auto head = [&] { return value + QObject::tr(" (%1)").arg(kindText(kind)); };
    const auto withPattern = [&](const char *format, const QString &pattern) {
        QString text = head();
        if (value.compare(pattern, Qt::CaseInsensitive) != 0)
            text += QLatin1Char('\n') + QObject::tr(format).arg(pattern);
        return text;
    };

    if (!lists.exact.isEmpty() || !lists.domains.isEmpty()) {
        const QString &lower = match.lower();
        if (lists.exact.contains(lower)) {
            reason = head();
            return true;
        }
        QString domain;
        if (!lists.domains.isEmpty() && domainHit(lists.domains, lower, &domain)) {
            reason = head();
            if (lower != domain)
                reason += QLatin1Char('\n') + QObject::tr("(contains %1)").arg(domain);
            return true;
        }
    }
    for (const QString &p : lists.startsWith) {
        if (value.startsWith(p, Qt::CaseInsensitive)) {
            reason = withPattern(QT_TRANSLATE_NOOP("QObject", "(starts with %1)"), p);
            return true;
        }
    }
    for (const QString &p : lists.endsWith) {
        if (value.endsWith(p, Qt::CaseInsensitive)) {
            reason = withPattern(QT_TRANSLATE_NOOP("QObject", "(ends with %1)"), p);
            return true;
        }
    }
    if (!lists.contains.isEmpty()) {
        if (const qsizetype i = firstContainsMatch(lists, match.folded()); i >= 0) {
            reason = withPattern(QT_TRANSLATE_NOOP("QObject", "(contains %1)"), lists.contains.at(i));
            return true;
        }
    }
    for (const QRegularExpression &re : lists.regexes) {
        if (re.match(value).hasMatch()) {
            const QString pattern = re.pattern().size() > 100 ? QObject::tr("wildcard/regex") : re.pattern();
            reason = value + QLatin1Char('\n') + QObject::tr("%1 matches %2").arg(kindText(kind), pattern);
            return true;
        }
    }
    return false;
}

namespace {

// The shared scheme of the application matchers once their own exemptions are past.
bool passesLists(bool allowEnabled, bool blockEnabled, const TargetMatchLists &allow, const TargetMatchLists &block,
                 const MatchValue &value, const char *kind, const char *notInAllowlist, QString &reason)
{
    if (allowEnabled) {
        if (matchListAllows(allow, value))
            return true;
        if (!blockEnabled) {
            reason = value.text() + QLatin1Char('\n') + QCoreApplication::translate(HANDLER_CONTEXT, notInAllowlist);
            return false;
        }
    } else if (!blockEnabled) {
        return true;
    }
    return !matchListBlocks(block, value, kind, reason);
}

} // namespace

PreparedProcess::PreparedProcess(const QString &processName, const QString &processPath)
    : name(processName, processName.toLower())
    , path(QDir::fromNativeSeparators(processPath))
    , rawPath(processPath)
{
    static const QSet<QString> alwaysAllowedProcesses =
        lowerSet(TargetOwnNames::ownProcessNames() << TargetOwnNames::displayName());
    static const QSet<QString> criticalSystemProcesses{
        QStringLiteral("systemd"),      QStringLiteral("init"),        QStringLiteral("kthreadd"),
        QStringLiteral("xorg"),         QStringLiteral("xwayland"),    QStringLiteral("gnome-shell"),
        QStringLiteral("plasmashell"),  QStringLiteral("kwin_wayland"), QStringLiteral("kwin_x11"),
        QStringLiteral("gdm"),          QStringLiteral("sddm"),        QStringLiteral("lightdm")};

    exempt = processName.isEmpty() || alwaysAllowedProcesses.contains(name.lower())
        || criticalSystemProcesses.contains(name.lower());
}

bool TargetListHandler::isProcessPassed(const QString &processName, const QString &processPath, QString &reason) const
{
    if (processName.isEmpty())
        return true;
    return isProcessPassed(PreparedProcess(processName, processPath), reason);
}

bool TargetListHandler::isProcessPassed(const PreparedProcess &process, QString &reason) const
{
    if (process.exempt)
        return true;
    const QString &processName = process.name.text();

    if (allowEnabled) {
        if (matchListAllows(allowProcessed[ProcessedTargets::ProcessName], process.name)
            || matchListAllows(allowProcessed[ProcessedTargets::ProcessPath], process.path))
            return true;
        if (!blockEnabled) {
            if (processName == QLatin1String("SystemSettings.exe") || processName == QLatin1String("rundll32.exe")) {
                qCDebug(lcTargetListHandler) << "Windows settings app";
                return true;
            }
            reason = processName + QLatin1Char('\n') + process.rawPath + QLatin1Char('\n')
                + tr("(process not in allowlist)");
            return false;
        }
    } else if (!blockEnabled) {
        return true;
    }
    if (matchListBlocks(blockProcessed[ProcessedTargets::ProcessName], process.name, QT_TRANSLATE_NOOP("TargetListHandler", "Process Name"),
                        reason)
        || matchListBlocks(blockProcessed[ProcessedTargets::ProcessPath], process.path,
                           QT_TRANSLATE_NOOP("TargetListHandler", "Process Path"), reason)) {
        qCDebug(lcTargetListHandler) << "returning false" << reason;
        return false;
    }
    return true;
}

bool TargetListHandler::isAppNamePassed(const QString &appName, QString &reason) const
{
    return isAppNamePassed(MatchValue(appName), reason);
}

bool TargetListHandler::isAppNamePassed(const MatchValue &appName, QString &reason) const
{
    static const QSet<QString> alwaysAllowedAppNames =
        lowerSet(QStringList{TargetOwnNames::displayName()} << TargetOwnNames::ownProcessNames()
                                                            << QStringLiteral("workrave"));
    if (appName.text().isEmpty() || alwaysAllowedAppNames.contains(appName.lower()))
        return true;
    return passesLists(allowEnabled, blockEnabled, allowProcessed[ProcessedTargets::ApplicationName],
                       blockProcessed[ProcessedTargets::ApplicationName], appName, QT_TRANSLATE_NOOP("TargetListHandler", "App Name"),
                       QT_TRANSLATE_NOOP("TargetListHandler", "(app not in allowlist)"), reason);
}

bool TargetListHandler::isAppSignaturePassed(const QString &signature, const QString &appName,
                                             QString &reason) const
{
    return isAppSignaturePassed(MatchValue(signature), MatchValue(appName), reason);
}

bool TargetListHandler::isAppSignaturePassed(const MatchValue &signature, const MatchValue &appName,
                                             QString &reason) const
{
    static const QSet<QString> alwaysAllowedAppNames =
        lowerSet(QStringList{TargetOwnNames::displayName()} << TargetOwnNames::ownProcessNames());
    if (signature.text().isEmpty() || alwaysAllowedAppNames.contains(appName.lower()))
        return true;
    return passesLists(allowEnabled, blockEnabled, allowProcessed[ProcessedTargets::ProgramSignature],
                       blockProcessed[ProcessedTargets::ProgramSignature], signature, QT_TRANSLATE_NOOP("TargetListHandler", "App Signature"),
                       QT_TRANSLATE_NOOP("TargetListHandler", "(app not in allowlist)"), reason);
}

bool TargetListHandler::isClassPassed(const QString &windowClass, QString &reason) const
{
    return isClassPassed(MatchValue(windowClass), reason);
}

bool TargetListHandler::isClassPassed(const MatchValue &windowClass, QString &reason) const
{
    static const QString lowerDisplayName = TargetOwnNames::displayName().toLower();
    if (windowClass.text().isEmpty() || windowClass.text() == lowerDisplayName)
        return true;
    return passesLists(allowEnabled, blockEnabled, allowProcessed[ProcessedTargets::WindowClass],
                       blockProcessed[ProcessedTargets::WindowClass], windowClass, QT_TRANSLATE_NOOP("TargetListHandler", "Window Class"),
                       QT_TRANSLATE_NOOP("TargetListHandler", "(class not in allowlist)"), reason);
}

bool TargetListHandler::isTitlePassed(const QString &windowTitle, const QString &appName, QString &reason) const
{
    return isTitlePassed(MatchValue(windowTitle), MatchValue(appName), reason);
}

bool TargetListHandler::isTitlePassed(const MatchValue &windowTitle, const MatchValue &appName,
                                      QString &reason) const
{
    static const QSet<QString> alwaysAllowedTitles =
        lowerSet(QStringList{TargetOwnNames::displayName()} << TargetOwnNames::ownProcessNames());
    if (alwaysAllowedTitles.contains(appName.lower()))
        return true;
    if (isTitleWhite(windowTitle, appName, reason))
        return true;
    if (blockEnabled)
        return !matchListBlocks(blockProcessed[ProcessedTargets::WindowTitle], windowTitle,
                                QT_TRANSLATE_NOOP("TargetListHandler", "Window Title"), reason);
    reason = windowTitle.text() + QLatin1Char('\n') + tr("(window not in allowlist)");
    return false;
}

bool TargetListHandler::isTitleWhite(const QString &windowTitle, const QString &appName, QString &reason) const
{
    return isTitleWhite(MatchValue(windowTitle), MatchValue(appName), reason);
}

bool TargetListHandler::isTitleWhite(const MatchValue &windowTitle, const MatchValue &, QString &) const
{
    return matchListAllows(allowProcessed[ProcessedTargets::WindowTitle], windowTitle);
}

bool TargetListHandler::isLocationPassed(const QString &processName, const QString &windowTitle,
                                         const QString &folder, const QString &windowClass, QString &reason) const
{
    static const QString refName = TargetOwnNames::refProcessName.toLower();
    const QString lowerName = processName.toLower();
    const bool fileManager = lowerName == refName || lowerName == QLatin1String("dopus.exe")
        || lowerName == QLatin1String("7zfm.exe") || lowerName == QLatin1String("totalcmd64.exe")
        || windowClass == QLatin1String("#32770");
    if (!fileManager || folder.isEmpty())
        return true;

    if (allowEnabled) {
        if (matchListAllows(allowProcessed[ProcessedTargets::FolderLocation], folder))
            return true;
        if (!blockEnabled) {
            if (windowTitle.startsWith(QLatin1String("Control Panel"))) {
                qCDebug(lcTargetListHandler) << "Windows Control Panel";
                return true;
            }
            reason = folder + tr(" path not in Whitelist");
            return false;
        }
    } else if (!blockEnabled) {
        return true;
    }
    return !matchListBlocks(blockProcessed[ProcessedTargets::FolderLocation], folder, QT_TRANSLATE_NOOP("TargetListHandler", "Folder Location"),
                            reason);
}

bool TargetListHandler::isExemptPage(const QString &a, const QString &t) const
{
    static const QStringList newTabPrefixes{
        QStringLiteral("Neuer Tab"),     QStringLiteral("Nieuw tabblad"), QStringLiteral("Ny fane"),
        QStringLiteral("Новая вкладка"), QStringLiteral("Nova guia"),     QStringLiteral("Nouvel onglet"),
        QStringLiteral("Nueva pestaña"), QStringLiteral("Nowa karta"),    QStringLiteral("Ny flik"),
        QStringLiteral("Nuova scheda"),  QStringLiteral("Uusi välilehti")};

    if (a.startsWith(QLatin1String("C:/")) || a == QLatin1String("favorites://")
        || a.contains(QLatin1String("://newtab")) || a == QLatin1String("about:blank")
        || a == QLatin1String("about:home") || t == QLatin1String("Untitled")
        || a.startsWith(QLatin1String("chrome-error")) || t == QLatin1String("Mozilla Firefox")
        || t.contains(QLatin1String("Mozilla Firefox Start Page")) || t == QLatin1String("Blocked by Zelmora")
        || t.startsWith(QLatin1String("Start Page -")) || t.startsWith(QLatin1String("Speed Dial -"))
        || t.startsWith(QLatin1String("Snelkiezer -")) || t.contains(QLatin1String(" Tab -"), Qt::CaseInsensitive))
        return true;
    for (const QString &prefix : newTabPrefixes) {
        if (t.startsWith(prefix, Qt::CaseInsensitive))
            return true;
    }
    if (t == QLatin1String("Start - Microsoft Edge"))
        return true;
    for (const QString &title : BROWSER_CHROME_TITLES) {
        if (t.startsWith(title, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

bool TargetListHandler::isWebsitePassed(const QString &url, const QString &title, bool judgeEmptyUrl,
                                        QString &reason) const
{
    QString address = cleanUrl(url);
    if (address.contains(TargetOwnNames::VIDEO_SHORT_DOMAIN))
        address.replace(TargetOwnNames::VIDEO_SHORT_DOMAIN, TargetOwnNames::VIDEO_MAIN_DOMAIN);

    if (allowEnabled) {
        if (matchListAllows(allowProcessed[ProcessedTargets::Url], address)
            || matchListAllows(allowProcessed[ProcessedTargets::Title], title))
            return true;
        // Title entries judge a page by its title alone, so a page whose
        // address is unknown is judged by them too.
        const bool judged = !address.isEmpty() || judgeEmptyUrl || !allowProcessed[ProcessedTargets::Title].isEmpty();
        if (!blockEnabled && judged && !isExemptPage(address, title)) {
            reason = title + QLatin1Char('\n') + address + QLatin1Char('\n') + tr("(website not in allowlist)");
            return false;
        }
    }
    if (blockEnabled
        && (matchListBlocks(blockProcessed[ProcessedTargets::Url], address, QT_TRANSLATE_NOOP("TargetListHandler", "URL"), reason)
            || matchListBlocks(blockProcessed[ProcessedTargets::Title], title, QT_TRANSLATE_NOOP("TargetListHandler", "Title"), reason))) {
        qCDebug(lcTargetListHandler) << "returning false" << reason;
        return false;
    }
    if (address.contains(QLatin1String("&vld=cid")))
        return isWebsitePassed(TargetOwnNames::VIDEO_MAIN_DOMAIN, title, judgeEmptyUrl, reason);
    return true;
}

bool TargetListHandler::isWebsiteWhite(const QString &url) const
{
    return matchListAllows(allowProcessed[ProcessedTargets::Url], cleanUrl(url));
}

bool TargetListHandler::isClipboardPassed(const QString &text) const
{
    QString t = text;
    if (t.contains(TargetOwnNames::VIDEO_SHORT_DOMAIN))
        t.replace(TargetOwnNames::VIDEO_SHORT_DOMAIN, TargetOwnNames::VIDEO_MAIN_DOMAIN);
    if (!blockEnabled)
        return true;
    for (const QString &value : blockProcessed.allValues) {
        // An empty value is in every text; it matches nothing.
        if (!value.isEmpty() && t.contains(value, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

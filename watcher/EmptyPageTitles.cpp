#include "watcher/TitleRules.h"

#include <array>

namespace {

// New-tab titles of the browsers' languages.
constexpr std::array<const char16_t *, 11> NewTabTitles{
    u"Nouvel onglet", u"Nueva pestaña", u"Nuova scheda", u"Uusi välilehti", u"Neuer Tab", u"Nieuw tabblad",
    u"Nowa karta", u"Ny fane", u"Ny flik", u"Новая вкладка", u"Nova guia"};

// New-tab and speed-dial extension pages.
constexpr std::array<const char16_t *, 5> StartPagePrefixes{u"Just Stoic -", u"Tab for a Cause", u"Start Page -",
                                                            u"Speed Dial -", u"Snelkiezer -"};

// A browser showing only its own name or its start page.
constexpr std::array<const char16_t *, 6> BareBrowserTitles{u"Mozilla Firefox Start Page",
                                                            u"Mozilla Firefox",
                                                            u"Mozilla Firefox (Private Browsing)",
                                                            u"Google Chrome",
                                                            u"Slimjet",
                                                            u"Top Sites"};

template<std::size_t N>
bool startsWithAny(const QString &text, const std::array<const char16_t *, N> &prefixes)
{
    for (const char16_t *p : prefixes)
        if (text.startsWith(QStringView(p), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

bool TitleRules::isEmptyPageTitle(const QString &title, const QString &websiteTitle, const QString &)
{
    const auto ci = Qt::CaseInsensitive;
    if (title.isEmpty() || websiteTitle.isEmpty())
        return true;
    if (websiteTitle.startsWith(QLatin1String("New Tab"), ci))
        return true;
    if (title.startsWith(QLatin1String("about:blank"), ci) || title.startsWith(QLatin1String("New tab"), ci))
        return true;
    if (title == QLatin1String("Blocked by Zelmora"))
        return true;
    if (startsWithAny(title, NewTabTitles) || startsWithAny(title, StartPagePrefixes))
        return true;
    if (title.contains(QLatin1String(" Tab -"), ci))
        return true;
    for (const char16_t *bare : BareBrowserTitles)
        if (title == QStringView(bare))
            return true;
    if (websiteTitle == QLatin1String("Untitled") || websiteTitle == QLatin1String("Ohne Titel"))
        return true;
    if (title.endsWith(QLatin1String("Microsoft Edge"))
        && (title.startsWith(QLatin1String("Start")) || title.startsWith(QLatin1String("InPrivate"))))
        return true;
    return false;
}

// The screenshot command of the test rig (scripts/screenshot.sh): starts the
// real controllers on a temporary data folder with the sample plans at a
// fixed clock time, shows a registered screen on a private Xvfb with
// openbox in the light or the dark theme, and saves the window to a PNG.
//
//   zelmora_screenshot <screen> <light|dark> <file.png>
//   zelmora_screenshot --all <folder>      every screen in both themes
//   zelmora_screenshot --all <folder> k/n  the k-th of n shares of them
//   zelmora_screenshot --list
// A leading "--language <code>" (de, ja, ...) draws the screens in that language.
// With ZELMORA_SCREENSHOT_HOLD=<seconds> each screen stays up that long to be
// driven with xdotool on the printed display, and is saved again as *-held.png.
// ZELMORA_SCREENSHOT_SIZE=<width>x<height> renders them at that size.
#include "support/screenshot/SamplePlans.h"
#include "support/screenshot/ScreenRegistry.h"

#include "app/QmlSetup.h"
#include "app/WindowControllerMain.h"
#include "support/FastAnimationDriver.h"
#include "support/TestClock.h"
#include "support/TestDataDir.h"
#include "support/TestTimeScale.h"
#include "support/XvfbSession.h"
#include "app/ControllerTranslations.h"
#include "app/ControllerUI.h"
#include "app/PixmapProvider.h"
#include "cloud/ControllerParseServer.h"
#include "wizard/ControllerOnboarding.h"
#include "wizard/ControllerPlanWizard.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

struct Job {
    const Screen *screen;
    bool dark;
    QString file;
};

int usage()
{
    std::fputs("usage: zelmora_screenshot [--language <code>] <screen> <light|dark> <file.png>\n"
               "       zelmora_screenshot [--language <code>] --all <folder> [<k>/<n>]\n"
               "       zelmora_screenshot --list\n",
               stderr);
    return 2;
}

bool partOf(const QString &text, int *part, int *parts)
{
    const QStringList numbers = text.split(QLatin1Char('/'));
    bool goodPart = false, goodParts = false;
    if (numbers.size() == 2) {
        *part = numbers[0].toInt(&goodPart);
        *parts = numbers[1].toInt(&goodParts);
    }
    return goodPart && goodParts && *parts >= 1 && *part >= 1 && *part <= *parts;
}

// True while an image of the scene is still loading.
bool imagesLoading(QQuickItem *item)
{
    const QVariant status = item->property("status");
    if (status.isValid() && item->metaObject()->indexOfProperty("sourceSize") >= 0 && status.toInt() == 2)
        return true;
    const QList<QQuickItem *> children = item->childItems();
    for (QQuickItem *child : children) {
        if (imagesLoading(child))
            return true;
    }
    return false;
}

// Waits for frames until the scene has settled: images loaded and a few
// frames drawn after that. A window that stops drawing (nothing changed) is
// settled too; the grab renders the scene itself. The first frame of a new
// scene (layout, text, images) may take seconds on a loaded machine; after it
// a frame asked for comes within a few milliseconds while anything moves, so
// a short wait without one means the scene is at rest.
void settle(QQuickWindow &window)
{
    QSignalSpy frames(&window, &QQuickWindow::frameSwapped);
    for (int round = 0; round < 50; ++round) {
        window.requestUpdate();
        const bool drawn = frames.wait(round == 0 ? 1000 : 250);
        if (!imagesLoading(window.contentItem()) && (round >= 2 || !drawn))
            return;
    }
}

// ZELMORA_SCREENSHOT_SIZE=<width>x<height> renders the screens at that size
// instead of their own, to look at a layout at the smallest and a large size.
QSize sizeOf(const Screen &screen)
{
    const QList<QByteArray> numbers = qgetenv("ZELMORA_SCREENSHOT_SIZE").split('x');
    if (numbers.size() == 2 && numbers[0].toInt() > 0 && numbers[1].toInt() > 0)
        return QSize(numbers[0].toInt(), numbers[1].toInt());
    return screen.size;
}

// What a picture shows (ScreenRegistry::recordShown), in the file beside it
// (`<name>.items`): the test reads from it which screen the picture shows.
bool writeShown(const QString &picture)
{
    QFile file(QFileInfo(picture).path() + QLatin1Char('/') + QFileInfo(picture).completeBaseName() + QStringLiteral(".items"));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && file.write(ScreenRegistry::takeShown().join(QLatin1Char('\n')).toUtf8()) >= 0;
}

// An engine as the program sets one up.
void setUpEngine(QQmlEngine &engine, WindowControllerMain &main)
{
    QmlSetup::setUpEngine(engine, &main);
    // The recent applications' icons, as the program's engine serves them.
    engine.addImageProvider(QStringLiteral("pixmap"), new PixmapProvider());
}

// The window that shows the screens whose root is an item, one after the
// other: a window of its own for each would start a render thread, a GL
// context and its shaders anew for every picture. It stays at the top left,
// away from the pointer, and is hidden while another screen shows its
// windows, so that they open where they would open without it.
class ItemHost
{
public:
    QQuickWindow *show(QQuickItem &item, QSize size, const QString &title)
    {
        if (!m_window)
            m_window = std::make_unique<QQuickWindow>();
        // No pointer over it: an earlier screen's clicks would hover the
        // next screen's item at their place.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(m_window.get(), &leave);
        QQuickItem *content = m_window->contentItem();
        const QList<QQuickItem *> before = content->childItems();
        item.setParentItem(content);
        // The screen's root comes first, as in a window of its own: the
        // popups' overlay of an earlier screen stays above it.
        if (!before.isEmpty())
            item.stackBefore(before.first());
        item.setSize(size);
        m_window->setTitle(title);
        m_window->setFramePosition(QPoint(0, 0));
        m_window->resize(size);
        m_window->show();
        m_window->requestActivate();
        (void)QTest::qWaitFor([this, size] { return m_window->isExposed() && m_window->size() == size && m_window->isActive(); },
                              scaledTimeout(5000));
        return m_window.get();
    }
    void hide()
    {
        if (m_window && m_window->isVisible())
            m_window->hide();
    }

private:
    std::unique_ptr<QQuickWindow> m_window;
};

bool render(WindowControllerMain &main, QQmlEngine &sharedEngine, ItemHost &itemHost, const Job &job)
{
    if (main.getControllerUI()->nightMode() != (job.dark ? 1 : 0)) {
        main.getControllerUI()->setNightMode(job.dark ? 1 : 0);
        // The theme of the engine that lives on eases to the other colours:
        // its animations start within a frame and end a few frames later.
        (void)QTest::qWaitFor([] { return ScreenRegistry::animating(); }, 100);
        (void)QTest::qWaitFor([] { return !ScreenRegistry::animating(); }, scaledTimeout(2000));
    }
    std::optional<QQmlEngine> ownEngine;
    if (job.screen->ownEngine)
        setUpEngine(ownEngine.emplace(), main);
    QQmlEngine &engine = ownEngine ? *ownEngine : sharedEngine;
    QQmlContext scope(engine.rootContext());
    ScreenContext context{main, engine, scope};
    if (job.screen->prepare)
        job.screen->prepare(context);

    (void)ScreenRegistry::takeShown();
    if (job.screen->capture) {
        itemHost.hide();
        const QImage image = job.screen->capture(context);
        if (image.isNull() || !image.save(job.file) || !writeShown(job.file)) {
            std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(job.screen->name), qPrintable(job.file));
            return false;
        }
        std::printf("%s\n", qPrintable(job.file));
        return true;
    }
    QQmlComponent component(&engine, QUrl(job.screen->qmlFile));
    std::unique_ptr<QObject> root(component.create(&scope));
    if (!root) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(job.screen->name), qPrintable(component.errorString()));
        return false;
    }
    std::unique_ptr<QQuickWindow> host;
    QQuickWindow *window = qobject_cast<QQuickWindow *>(root.get());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    const QString title = QStringLiteral("Zelmora screenshot: ") + job.screen->name;
    // A screen of an engine of its own keeps a window of its own too: what
    // the engine leaves in a window goes with both.
    // Out of the shared window before it goes, whole: its focused control
    // hands the focus on while its parts are still there.
    const auto takeOut = [](QQuickItem *shown) { shown->setParentItem(nullptr); };
    std::unique_ptr<QQuickItem, decltype(takeOut)> hosted(nullptr, takeOut);
    if (item && !job.screen->ownEngine && sizeOf(*job.screen).isValid()) {
        window = itemHost.show(*item, sizeOf(*job.screen), title);
        hosted.reset(item);
    } else {
        itemHost.hide();
        if (!window) {
            if (!item) {
                std::fprintf(stderr, "%s: the root is neither a window nor an item\n", qPrintable(job.screen->name));
                return false;
            }
            host = std::make_unique<QQuickWindow>();
            item->setParentItem(host->contentItem());
            item->setSize(sizeOf(*job.screen));
            window = host.get();
        }
        if (sizeOf(*job.screen).isValid())
            window->resize(sizeOf(*job.screen));
        // A window that shows its own title (the dialog window) keeps it.
        if (window->title().isEmpty())
            window->setTitle(title);
        window->show();
    }
    settle(*window);
    if (job.screen->shown) {
        job.screen->shown(context, *window);
        settle(*window);
    }
    const QImage image = ScreenRegistry::grabShown(*window);
    if (image.isNull() || !image.save(job.file) || !writeShown(job.file)) {
        std::fprintf(stderr, "%s: cannot write %s\n", qPrintable(job.screen->name), qPrintable(job.file));
        return false;
    }
    std::printf("%s\n", qPrintable(job.file));
    // ZELMORA_SCREENSHOT_HOLD=<seconds> keeps the screen up to be driven
    // from outside (xdotool on the printed display), then saves it again.
    const int hold = qEnvironmentVariableIntValue("ZELMORA_SCREENSHOT_HOLD");
    if (hold > 0) {
        std::fprintf(stderr, "holding on DISPLAY=%s for %d s\n", qgetenv("DISPLAY").constData(), hold);
        std::fflush(stderr);
        QTest::qWait(hold * 1000);
        const QString held = QFileInfo(job.file).path() + QLatin1Char('/') + QFileInfo(job.file).completeBaseName()
                             + QStringLiteral("-held.png");
        if (!window->grabWindow().save(held))
            return false;
        std::printf("%s\n", qPrintable(held));
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QList<Job> jobs;
    QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    QString language;
    if (args.size() >= 2 && args[0] == QLatin1String("--language")) {
        language = args[1];
        args = args.mid(2);
    }
    if (args.size() == 1 && args[0] == QLatin1String("--list")) {
        for (const Screen &screen : ScreenRegistry::screens())
            std::printf("%s\t%s\n", qPrintable(screen.name), qPrintable(screen.qmlFile));
        return 0;
    }
    if ((args.size() == 2 || args.size() == 3) && args[0] == QLatin1String("--all")) {
        // "k/n": the k-th of n shares of the list (every n-th screen), so that
        // several runs draw the whole list side by side.
        int part = 1, parts = 1;
        if (args.size() == 3 && !partOf(args[2], &part, &parts))
            return usage();
        QDir().mkpath(args[1]);
        const QList<Screen> &screens = ScreenRegistry::screens();
        for (qsizetype index = part - 1; index < screens.size(); index += parts) {
            const Screen &screen = screens.at(index);
            for (const bool dark : {false, true}) {
                const QString file = QDir(args[1]).absoluteFilePath(
                    QStringLiteral("%1-%2.png").arg(screen.name, dark ? QStringLiteral("dark") : QStringLiteral("light")));
                jobs.append({&screen, dark, file});
            }
        }
    } else if (args.size() == 3) {
        const Screen *screen = ScreenRegistry::find(args[0]);
        if (!screen) {
            std::fprintf(stderr, "unknown screen '%s' (see --list)\n", qPrintable(args[0]));
            return 2;
        }
        if (args[1] != QLatin1String("light") && args[1] != QLatin1String("dark"))
            return usage();
        jobs.append({screen, args[1] == QLatin1String("dark"), QFileInfo(args[2]).absoluteFilePath()});
    } else {
        return usage();
    }

    XvfbSession::Options options;
    options.width = 1920;
    options.height = 1600;
    XvfbSession xvfb(options);
    if (!xvfb.start()) {
        std::fprintf(stderr, "cannot start Xvfb: %s\n", qPrintable(xvfb.errorString()));
        return 1;
    }
    xvfb.exportToEnvironment();
    TestDataDir data(QStringLiteral("zelmora-screenshot"));
    QDir(data.path()).mkpath(QStringLiteral("tmp"));
    qputenv("TMPDIR", data.filePath(QStringLiteral("tmp")).toLocal8Bit());
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.info=false");

    QApplication app(argc, argv);
    // Xvfb starts the pointer in the middle of the screen, where it hovers
    // over the screen shown and opens whatever tooltip lies there.
    QCursor::setPos(app.primaryScreen(), QPoint(options.width - 1, options.height - 1));
    // Wednesday 4 March 2026, 09:30 on the internal clock.
    TestClock::install(QDateTime(QDate(2026, 3, 4), QTime(9, 30), Qt::UTC));
    QmlSetup::registerTypes();
    const FastAnimationDriver animations(ScreenRegistry::animationSpeed());
    ScreenRegistry::setAnimations(&animations);
    int failures = 0;
    {
        WindowControllerMain main;
        if (!language.isEmpty()) {
            if (!main.languageController()->localeAvailable(language)) {
                std::fprintf(stderr, "no translation for the language '%s'\n", qPrintable(language));
                return 2;
            }
            main.languageController()->setLocale(language);
        }
        SamplePlans::populate(main);
        // One engine for the run: each screen's components are compiled once.
        QQmlEngine engine;
        setUpEngine(engine, main);
        ItemHost itemHost;
        for (const Job &job : std::as_const(jobs)) {
            // A screen that shows the empty list (the empty plans page) clears
            // the plans: the screens after it get the sample plans again.
            if (main.planCount() == 0)
                SamplePlans::populate(main);
            failures += render(main, engine, itemHost, job) ? 0 : 1;
            // A screen never closes what it opened: the plan wizard would
            // stay open to the controllers ("Cannot Edit Plan" over every
            // later wizard), and the
            // onboarding over every later main window, the login dialog
            // over every later wizard.
            main.getControllerPlanWizard()->setIsHidden(true);
            main.getControllerOnboarding()->setVisible(false);
            main.controllerParseServer()->setShowDialog(false);
        }
    }
    TestClock::uninstall();
    return failures == 0 ? 0 : 1;
}

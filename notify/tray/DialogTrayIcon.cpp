#include "notify/tray/DialogTrayIcon.h"

#include "platform/base/Heartbeat.h"
#include "platform/base/PrivateFiles.h"
#include "platform/base/UtilsFunctions.h"
#include "store/settings/SettingsManager.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPalette>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QPixmap>
#include <QScreen>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

Q_LOGGING_CATEGORY(lcDialogTrayIcon, "zelmora.notify.tray.dialogtrayicon")

namespace {

constexpr int kIdColumn = 0;

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The program's own windows are not listed.
bool isOwnWindow(const WindowInfoData &record)
{
    return record.processName.compare(QLatin1String("Zelmora"), Qt::CaseInsensitive) == 0
           || record.processName.compare(QLatin1String("Parvenel"), Qt::CaseInsensitive) == 0;
}

int lineValue(const QString &line)
{
    bool ok = false;
    const int value = line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

// The same wall-clock fields on one time base: the stored text carries no zone.
QDateTime wallClock(const QDateTime &time)
{
    return QDateTime(time.date(), time.time(), Qt::UTC);
}

} // namespace

void ClickableLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QGuiApplication::clipboard()->setText(text().trimmed());
    QLabel::mousePressEvent(event);
    setCursor(Qt::ArrowCursor);
}

void ClickableLabel::enterEvent(QEnterEvent *event)
{
    const QPixmap copy(QStringLiteral(":/resources/icons/cursor-copy.png"));
    setCursor(copy.isNull() ? QCursor(Qt::DragCopyCursor) : QCursor(copy, 0, 0));
    QLabel::enterEvent(event);
}

void ClickableLabel::leaveEvent(QEvent *event)
{
    setCursor(Qt::ArrowCursor);
    QLabel::leaveEvent(event);
}

DialogTrayIcon::DialogTrayIcon(HelperWindowHost *host)
    : QDialog(nullptr)
    , m_host(host)
{
    loadActivity();
    m_updateTimer.setInterval(1000);
    m_updateTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_updateTimer, &QTimer::timeout, this, &DialogTrayIcon::updateDialog);
    m_countersTimer.setInterval(60000);
    m_countersTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_countersTimer, &QTimer::timeout, this, &DialogTrayIcon::updateTimeCounters);
    m_countersTimer.start();
    resize(700, 600);
}

DialogTrayIcon::~DialogTrayIcon()
{
    saveScreenTime();
}

void DialogTrayIcon::followTheme()
{
    if (m_themeColors || !m_themeEngineSetup)
        return;
    m_themeEngine = std::make_unique<QQmlEngine>();
    m_themeEngineSetup(*m_themeEngine);
    QQmlComponent component(m_themeEngine.get(), QUrl(QStringLiteral("qrc:/QML/Forms/HelperWindowColors.qml")));
    m_themeColors.reset(component.create());
    if (!m_themeColors) {
        qCWarning(lcDialogTrayIcon) << "No theme colours for the Helper window:" << component.errorString();
        return;
    }
    const QMetaObject *meta = m_themeColors->metaObject();
    const int apply = staticMetaObject.indexOfMethod("applyThemeColors()");
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
        QMetaObject::connect(m_themeColors.get(), meta->property(i).notifySignalIndex(), this, apply);
    applyThemeColors();
}

// Each property of the colours object is named after the palette role it fills.
void DialogTrayIcon::applyThemeColors()
{
    if (!m_themeColors)
        return;
    QPalette colors = palette();
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    const QMetaObject *meta = m_themeColors->metaObject();
    for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
        QByteArray name = meta->property(i).name();
        name[0] = char(QChar::toUpper(uchar(name[0])));
        bool known = false;
        const int role = roles.keyToValue(name.constData(), &known);
        if (known)
            colors.setColor(QPalette::ColorRole(role), meta->property(i).read(m_themeColors.get()).value<QColor>());
    }
    setPalette(colors);
}

DialogTrayIcon::InfoWidget DialogTrayIcon::makeRow(QWidget *parent, bool header)
{
    InfoWidget row;
    row.container = new QWidget(parent);
    row.layout = new QHBoxLayout(row.container);
    row.layout->setSpacing(10);
    row.layout->setContentsMargins(0, 0, 0, 0);
    row.nameLabel = new QLabel(row.container);
    row.layout->addWidget(row.nameLabel);
    if (header) {
        row.sideLabel = new QLabel(row.container);
        row.layout->addStretch();
        row.layout->addWidget(row.sideLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
    } else {
        row.nameLabel->setFixedWidth(140);
        row.nameLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row.valueLabel = new ClickableLabel(row.container);
        row.valueLabel->setWordWrap(true);
        row.valueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        row.valueLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        row.layout->addWidget(row.valueLabel);
    }
    return row;
}

void DialogTrayIcon::setup()
{
    if (m_table)
        return;
    resize(800, 600);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setContentsMargins(5, 5, 5, 5);
    m_splitter = new QSplitter(Qt::Vertical, this);
    m_splitter->setHandleWidth(5);
    mainLayout->addWidget(m_splitter);

    auto *details = new QWidget(m_splitter);
    auto *detailsLayout = new QVBoxLayout(details);
    detailsLayout->setSpacing(4);
    detailsLayout->setContentsMargins(10, 10, 10, 10);
    detailsLayout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    m_header = makeRow(details, true);
    detailsLayout->addWidget(m_header.container);
    auto *line = new QFrame(details);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    detailsLayout->addWidget(line);
    for (InfoWidget &row : m_details) {
        row = makeRow(details, false);
        detailsLayout->addWidget(row.container);
    }
    detailsLayout->addStretch();
    m_splitter->addWidget(details);

    m_table = new QTableWidget(0, 5, m_splitter);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setAlternatingRowColors(true);
    m_table->setShowGrid(false);
    QHeaderView *header = m_table->horizontalHeader();
    for (int column = 0; column < 3; ++column)
        header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(3, QHeaderView::Stretch);
    header->setSectionResizeMode(4, QHeaderView::Stretch);
    // Until the user picks a column, the table stays in process order.
    header->setSortIndicator(2, Qt::AscendingOrder);
    connect(m_table, &QTableWidget::itemSelectionChanged, this, &DialogTrayIcon::onTableSelectionChanged);
    m_splitter->addWidget(m_table);

    m_countersBar = new QWidget(this);
    auto *countersLayout = new QHBoxLayout(m_countersBar);
    countersLayout->setSpacing(10);
    countersLayout->setContentsMargins(0, 0, 0, 0);
    m_countersLabel = new QLabel(m_countersBar);
    countersLayout->addWidget(m_countersLabel);
    mainLayout->addWidget(m_countersBar);

    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    retranslateUi();
    setWindowFlags(Qt::WindowStaysOnTopHint);

    const int w = width();
    const int h = height();
    if (QScreen *primary = QGuiApplication::primaryScreen()) {
        const QRect area = primary->availableGeometry();
        move(area.width() - w, area.height() - h - 30);
        // On a screen too small for it the dialog would start above or left
        // of the screen, its title bar out of reach: it is fitted into the
        // area instead, with room for the window manager's frame (30 px for
        // the title bar, 5 px a side).
        if (x() < area.left() || y() < area.top()) {
            resize(std::min(w, area.width() - 10), std::min(h, area.height() - 30));
            move(area.left() + std::max(5, area.width() - width() - 5), area.top());
        }
    }
}

void DialogTrayIcon::retranslateUi()
{
    setWindowTitle(tr("Helper"));
    if (!m_table)
        return;
    m_header.nameLabel->setText(tr("%1 Helper").arg(QGuiApplication::applicationDisplayName()));
    const QString names[DetailRows] = {tr("Application Name:"), tr("Process Name:"), tr("Process Path:"),
                                       tr("Window Title:"),     tr("Window Class:"), tr("Program Signature:"),
                                       tr("Type:"),             tr("URL:"),          tr("Folder Location:")};
    for (int i = 0; i < DetailRows; ++i)
        m_details[i].nameLabel->setText(names[i]);
    m_countersLabel->setText(tr("Active:"));
    m_table->setHorizontalHeaderLabels({tr("ID"), tr("Application Name"), tr("Process"), tr("Title"), tr("URL")});
}

void DialogTrayIcon::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    if (m_table && isVisible())
        updateDialog();
}

void DialogTrayIcon::show()
{
    followTheme();
    updateDialog();
    Heartbeat::start(&m_updateTimer);
    QDialog::show();
}

void DialogTrayIcon::hide()
{
    m_updateTimer.stop();
    QDialog::hide();
}

void DialogTrayIcon::closeEvent(QCloseEvent *event)
{
    // Hidden, not destroyed: the tray entry loses its mark and the choice is stored.
    if (m_host)
        m_host->shouldDisplayAction(false);
    hide();
    event->ignore();
}

void DialogTrayIcon::updateDialog()
{
    if (!m_table || !m_host)
        return;
    QString chosen;
    bool scroll = false;
    // The window system's focus decides; the widget's own flag can lag behind a hide and show.
    const bool active = isVisible() && (isActiveWindow() || (windowHandle() && windowHandle()->isActive()));
    if (active) {
        const QList<QTableWidgetItem *> selected = m_table->selectedItems();
        if (!selected.isEmpty()) {
            if (QTableWidgetItem *id = m_table->item(selected.first()->row(), kIdColumn))
                chosen = id->text();
        }
    } else if (const quintptr target = m_host->getTargetWindowIDNative()) {
        chosen = QString::number(target);
        scroll = true;
    }

    QList<WindowInfoData> windows = m_host->getOpenWindows();
    windows.erase(std::remove_if(windows.begin(), windows.end(), isOwnWindow), windows.end());
    std::stable_sort(windows.begin(), windows.end(),
                     [](const WindowInfoData &a, const WindowInfoData &b) { return a.processName < b.processName; });

    m_table->blockSignals(true);
    m_table->setSortingEnabled(false);
    m_table->clearSelection();
    m_table->setRowCount(int(windows.size()));
    QTableWidgetItem *chosenItem = nullptr;
    const WindowInfoData *chosenRecord = nullptr;
    for (int row = 0; row < windows.size(); ++row) {
        const WindowInfoData &record = windows.at(row);
        const QString url = record.processType == WindowInfoData::BROWSER ? record.url : QString();
        const QString texts[5] = {QString::number(record.windowID), record.appName, record.processName, record.title, url};
        for (int column = 0; column < 5; ++column) {
            auto *item = new QTableWidgetItem(texts[column]);
            if (column == 3 || (column == 4 && !url.isEmpty()))
                item->setToolTip(texts[column]);
            m_table->setItem(row, column, item);
        }
        if (!chosen.isEmpty() && texts[kIdColumn] == chosen) {
            m_table->selectRow(row);
            chosenItem = m_table->item(row, kIdColumn);
            chosenRecord = &record;
        }
    }
    m_table->setSortingEnabled(true);
    if (chosenItem && scroll)
        m_table->scrollToItem(chosenItem);
    m_table->blockSignals(false);

    m_header.nameLabel->setText(tr("<b>%1 %2</b> (%n windows)", nullptr, m_table->rowCount())
                                    .arg(QGuiApplication::applicationDisplayName(), tr("Helper")));
    UtilsFunctions *utils = UtilsFunctions::instance();
    m_header.sideLabel->setText(QStringLiteral("%1   |   %2   |   v%3")
                                    .arg(utils->getCurrentTime().toString(QStringLiteral("hh:mm:ss")),
                                         UtilsFunctions::dateText(utils->getTodayWithOffset(), QStringLiteral("MMM dd"), QLocale::ShortFormat),
                                         m_host->appVersion()));
    if (chosenRecord)
        updateDetailWidgets(*chosenRecord);
    else
        updateDetailWidgetsFromActive();
    updateTime();
}

void DialogTrayIcon::onTableSelectionChanged()
{
    if (!m_table || !m_host)
        return;
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty()) {
        updateDetailWidgetsFromActive();
        return;
    }
    QTableWidgetItem *idItem = m_table->item(selected.first()->row(), kIdColumn);
    bool ok = false;
    const int id = idItem ? idItem->text().toInt(&ok) : 0;
    if (!ok)
        return;
    const QList<WindowInfoData> windows = m_host->getOpenWindows();
    for (const WindowInfoData &record : windows) {
        if (record.windowID == id) {
            updateDetailWidgets(record);
            return;
        }
    }
}

void DialogTrayIcon::updateDetailWidgets(const WindowInfoData &record)
{
    if (!m_table)
        return;
    const QString values[DetailRows] = {
        record.appName, record.processName, record.processPath, record.title, record.windowClass, record.programSignature,
        record.processType != WindowInfoData::APPLICATION ? tr("Browser") : tr("Application"),
        record.url, record.folderLocation};
    for (int i = 0; i < DetailRows; ++i)
        m_details[i].valueLabel->setText(values[i]);
}

void DialogTrayIcon::updateDetailWidgetsFromActive()
{
    if (!m_host)
        return;
    WindowInfoData target = m_host->targetWindowInfo();
    // While the program itself is in front, the details keep the last other window.
    if (target.appName == QCoreApplication::applicationName())
        return;
    target.url = m_host->browserWindowInfo().url;
    updateDetailWidgets(target);
}

void DialogTrayIcon::updateTime()
{
    if (!m_countersLabel)
        return;
    const QString today = UtilsFunctions::secsToHM(m_activeTodayMinutes * 60, false);
    m_countersLabel->setText(tr("Active: %1m").arg(m_activeMinutes) + QString(18, QLatin1Char(' '))
                             + tr("Idle: %1m").arg(m_idleMinutes) + QString(20, QLatin1Char(' '))
                             + tr("Active Today: %1").arg(today));
}

void DialogTrayIcon::updateTimeCounters()
{
    const int idle = UtilsFunctions::instance()->secondsIdle();
    if (idle < 60) {
        ++m_activeMinutes;
        ++m_activeTodayMinutes;
        m_idleMinutes = 0;
    } else {
        m_activeMinutes = 0;
        m_idleMinutes = (idle + 59) / 60;
    }
    saveScreenTime();
}

QString DialogTrayIcon::statsTodayPath() const
{
    const QDate day = UtilsFunctions::instance()->getTodayWithOffset();
    const QString digits = QString::number(day.year()) + twoDigits(day.month()) + twoDigits(day.day());
    return SettingsManager::appDataPath() + QStringLiteral("/Statistics/") + digits + QStringLiteral("/Usage.data");
}

void DialogTrayIcon::saveScreenTime()
{
    const QString path = statsTodayPath();
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir(folder).exists()) {
        PrivateFiles::makePrivateFolder(QFileInfo(folder).absolutePath());
        PrivateFiles::makePrivateFolder(folder);
    }
    PrivateFiles::createPrivateFile(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    // The wall-clock time alone, without a zone, as the loader reads it back.
    const QDateTime local = UtilsFunctions::instance()->getCurrentDateTimeLocal();
    const QString now = QDateTime(local.date(), local.time()).toString(Qt::TextDate);
    const QString text = QStringLiteral("ActiveTime=%1\nIdleTime=%2\nActiveTimeToday=%3\nLastUpdate=%4\n")
                             .arg(m_activeMinutes)
                             .arg(m_idleMinutes)
                             .arg(m_activeTodayMinutes)
                             .arg(now);
    file.write(text.toUtf8());
}

void DialogTrayIcon::loadActivity()
{
    QFile file(statsTodayPath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString &line : lines) {
        if (line.startsWith(QLatin1String("ActiveTimeToday="))) {
            m_activeTodayMinutes = lineValue(line);
        } else if (line.startsWith(QLatin1String("IdleTime="))) {
            m_idleMinutes = lineValue(line);
        } else if (line.startsWith(QLatin1String("ActiveTime="))) {
            m_activeMinutes = lineValue(line);
        } else if (line.startsWith(QLatin1String("LastUpdate="))) {
            const QDateTime stored =
                QDateTime::fromString(line.mid(line.indexOf(QLatin1Char('=')) + 1).trimmed(), Qt::TextDate);
            const QDateTime now = UtilsFunctions::instance()->getCurrentDateTimeLocal();
            if (stored.isValid() && wallClock(stored).secsTo(wallClock(now)) >= 300)
                m_activeMinutes = 0;
        }
    }
}

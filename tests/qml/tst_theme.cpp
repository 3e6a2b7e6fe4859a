// The theme singleton against the table of its roles: every role in both
// themes and both brand editions, the declaration order and types, which
// roles ease over 250 ms and which change at once.
#include "app/ControllerUI.h"
#include "support/ManualAnimationDriver.h"
#include "support/TestSourcePath.h"

#include <QColor>
#include <QFile>
#include <QMetaProperty>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The two things the theme reads of the main controller, for either brand
// (the real controller is always the first brand).
class FakeEdition : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isKalvoren READ isKalvoren CONSTANT)
    Q_PROPERTY(QString applicationName READ applicationName CONSTANT)

public:
    explicit FakeEdition(bool kalvoren)
        : m_kalvoren(kalvoren)
    {
    }
    bool isKalvoren() const { return m_kalvoren; }
    QString applicationName() const { return QStringLiteral("Zelmora"); }

private:
    bool m_kalvoren;
};

// The animation clock of a mode switch: the switch and the start of the
// animations it sets off.
class ThemeAnimationDriver : public ManualAnimationDriver
{
public:
    void switchMode(ControllerUI &ui, int nightMode)
    {
        ui.setNightMode(nightMode);
        advanceBy(0);
    }
};

struct Role {
    QString name;
    QString type;
    QString light;
    QString dark;
    QString animation;
};

QList<Role> readTable()
{
    QList<Role> roles;
    QFile file(QString::fromUtf8(testSourcePath("tests/qml/ZelmoraThemeRoles.tsv")));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return roles;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList cells = line.split(QLatin1Char('\t'));
        if (cells.size() == 5)
            roles.append({cells[0], cells[1], cells[2], cells[3], cells[4]});
    }
    return roles;
}

QString accent(bool kalvoren, bool dark)
{
    return kalvoren ? QStringLiteral("#F7AAF3") : dark ? QStringLiteral("#5844E1") : QStringLiteral("#4F97F0");
}

// The value a table cell stands for in one brand and mode.
QVariant expected(const Role &role, const QString &cell, bool kalvoren, bool dark)
{
    QString text = cell;
    if (text == QLatin1String("mainColor"))
        text = accent(kalvoren, dark);
    else if (text.contains(QLatin1Char('|')))
        text = text.section(QLatin1Char('|'), kalvoren ? 1 : 0, kalvoren ? 1 : 0);
    if (role.type == QLatin1String("color"))
        return QColor::fromString(text);
    if (role.type == QLatin1String("int"))
        return text.toInt();
    if (role.type == QLatin1String("double"))
        return text.toDouble();
    return text;
}

// One engine with its own theme instance.
struct ThemeInstance {
    // Torn down holder first, then the engine, then its context objects.
    std::unique_ptr<ControllerUI> ui;
    std::unique_ptr<FakeEdition> edition;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QObject> holder;
    QObject *theme = nullptr;
};

std::unique_ptr<ThemeInstance> makeTheme(bool kalvoren, int nightMode)
{
    auto instance = std::make_unique<ThemeInstance>();
    instance->engine = std::make_unique<QQmlEngine>();
    instance->engine->addImportPath(QStringLiteral("qrc:/QML/"));
    instance->ui = std::make_unique<ControllerUI>();
    instance->ui->setNightMode(nightMode);
    instance->edition = std::make_unique<FakeEdition>(kalvoren);
    instance->engine->rootContext()->setContextProperty(QStringLiteral("UI"), instance->ui.get());
    instance->engine->rootContext()->setContextProperty(QStringLiteral("windowControllerMain"), instance->edition.get());
    QQmlComponent component(instance->engine.get());
    component.setData("import QtQml\nimport Zelmora.UI.Style as ZMUIS\nQtObject { property QtObject theme: ZMUIS.ZelmoraTheme }",
                      QUrl(QStringLiteral("qrc:/tst_theme/holder.qml")));
    instance->holder.reset(component.create());
    if (!instance->holder) {
        qWarning() << component.errors();
        return instance;
    }
    instance->theme = instance->holder->property("theme").value<QObject *>();
    return instance;
}

bool sameValue(const QVariant &actual, const QVariant &wanted)
{
    if (wanted.metaType().id() == QMetaType::QColor)
        return actual.value<QColor>().rgba() == wanted.value<QColor>().rgba();
    if (wanted.metaType().id() == QMetaType::Double)
        return qFuzzyCompare(actual.toDouble(), wanted.toDouble());
    return actual == wanted;
}

// WCAG's relative luminance of an opaque colour.
double luminance(const QColor &color)
{
    const auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

// A colour with alpha laid over an opaque one.
QColor over(const QColor &top, const QColor &under)
{
    const double a = top.alphaF();
    return QColor::fromRgbF(top.redF() * a + under.redF() * (1 - a), top.greenF() * a + under.greenF() * (1 - a),
                            top.blueF() * a + under.blueF() * (1 - a));
}

QString show(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QColor)
        return value.value<QColor>().name(QColor::HexArgb);
    return value.toString();
}

} // namespace

class TestTheme : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void declarations();
    void roles_data();
    void roles();
    void modeFollowsNightMode_data();
    void modeFollowsNightMode();
    void switchEasesOrJumps();
    void secondSwitchStartsWhereTheFirstStood();
    void equalValuesStayStill_data();
    void equalValuesStayStill();
    void darkThemeIsOneSystem_data();
    void darkThemeIsOneSystem();

private:
    QList<Role> m_roles;
    std::unique_ptr<ThemeInstance> m_dark;
};

void TestTheme::initTestCase()
{
    m_roles = readTable();
    QCOMPARE(m_roles.size(), 476);
    int colors = 0, ints = 0, doubles = 0, strings = 0;
    for (const Role &role : std::as_const(m_roles)) {
        colors += role.type == QLatin1String("color");
        ints += role.type == QLatin1String("int");
        doubles += role.type == QLatin1String("double");
        strings += role.type == QLatin1String("string");
    }
    QCOMPARE(colors, 464);
    QCOMPARE(ints, 9);
    QCOMPARE(doubles, 2);
    QCOMPARE(strings, 1);
}

// The basis first, then every role in the table's order with its type, and
// nothing else.
void TestTheme::declarations()
{
    auto instance = makeTheme(false, 0);
    QVERIFY(instance->theme);
    const QMetaObject *meta = instance->theme->metaObject();
    QStringList names;
    QList<QMetaType> types;
    for (int i = QObject::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
        names.append(QString::fromLatin1(meta->property(i).name()));
        types.append(meta->property(i).metaType());
    }
    QStringList wanted = {QStringLiteral("darkTheme"), QStringLiteral("kalvorenTheme"), QStringLiteral("mainColor"),
                          QStringLiteral("secondColor")};
    for (const Role &role : std::as_const(m_roles))
        wanted.append(role.name);
    QCOMPARE(names, wanted);

    QCOMPARE(types[0].id(), QMetaType::Bool);
    QCOMPARE(types[1].id(), QMetaType::Bool);
    QCOMPARE(types[2].id(), QMetaType::QString);
    QCOMPARE(types[3].id(), QMetaType::QString);
    const QHash<QString, int> typeIds = {{QStringLiteral("color"), QMetaType::QColor},
                                         {QStringLiteral("int"), QMetaType::Int},
                                         {QStringLiteral("double"), QMetaType::Double},
                                         {QStringLiteral("string"), QMetaType::QString}};
    for (int i = 0; i < m_roles.size(); ++i)
        QVERIFY2(types[4 + i].id() == typeIds.value(m_roles[i].type), qPrintable(m_roles[i].name));
}

void TestTheme::roles_data()
{
    QTest::addColumn<bool>("kalvoren");
    QTest::addColumn<bool>("dark");
    for (const bool kalvoren : {false, true}) {
        for (const bool dark : {false, true}) {
            const QString name = QStringLiteral("%1 brand, %2").arg(kalvoren ? QStringLiteral("second") : QStringLiteral("first"),
                                                                    dark ? QStringLiteral("dark") : QStringLiteral("light"));
            QTest::newRow(qPrintable(name)) << kalvoren << dark;
        }
    }
}

// A theme made in a mode holds that mode's values at once.
void TestTheme::roles()
{
    QFETCH(bool, kalvoren);
    QFETCH(bool, dark);
    auto instance = makeTheme(kalvoren, dark ? 1 : 0);
    QObject *theme = instance->theme;
    QVERIFY(theme);
    QCOMPARE(theme->property("darkTheme").toBool(), dark);
    QCOMPARE(theme->property("kalvorenTheme").toBool(), kalvoren);
    QCOMPARE(theme->property("mainColor").toString(), accent(kalvoren, dark));
    QCOMPARE(theme->property("secondColor").toString(), accent(kalvoren, dark));

    QStringList wrong;
    for (const Role &role : std::as_const(m_roles)) {
        const QVariant wanted = expected(role, dark ? role.dark : role.light, kalvoren, dark);
        const QVariant actual = theme->property(role.name.toLatin1().constData());
        if (!sameValue(actual, wanted))
            wrong.append(QStringLiteral("%1: %2, table %3").arg(role.name, show(actual), show(wanted)));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));

    // A few cells read straight from the palette description, alpha first.
    if (!kalvoren && dark) {
        QCOMPARE(theme->property("planWizardTopDecorationCircleColor").value<QColor>(), QColor::fromRgb(0xCB, 0xDE, 0xF5, 0x0A));
        QCOMPARE(theme->property("wizardTextColor").value<QColor>(), QColor::fromRgb(0xFF, 0xFF, 0xFF, 0xAA));
        QCOMPARE(theme->property("zelmoraLoginDialogIcon").toString(), QStringLiteral("qrc:/resources/icons/Zelmora_white.svg"));
        QCOMPARE(theme->property("mainFormTabBarShadowBlur").toInt(), 9);
    }
    if (!kalvoren && !dark) {
        QCOMPARE(theme->property("timeLineStrokeColor").value<QColor>(), QColor::fromRgb(0x4F, 0x97, 0xF0, 0x26));
        QCOMPARE(theme->property("mainFormTabBarBackgroundShadowColor").value<QColor>(), QColor::fromRgb(0, 0, 0, 0x0D));
        QCOMPARE(theme->property("zelmoraLoginDialogIcon").toString(), QStringLiteral("qrc:/resources/icons/Zelmora_blue.svg"));
        QCOMPARE(theme->property("mainFormTabBarShadowBlur").toInt(), 40);
    }
    if (kalvoren) {
        QCOMPARE(theme->property("notificationWindowIconColor").value<QColor>(), QColor(QStringLiteral("#F7AAF3")));
        QCOMPARE(theme->property("bottomInformationPanelBackgroundColor").value<QColor>(),
                 QColor(dark ? QStringLiteral("#5844E1") : QStringLiteral("#F7AAF3")));
        QCOMPARE(theme->property("textFieldActiveBorderColor").value<QColor>(),
                 QColor(dark ? QStringLiteral("#17365D") : QStringLiteral("#4E81EF")));
    }
}

void TestTheme::modeFollowsNightMode_data()
{
    QTest::addColumn<int>("nightMode");
    QTest::addColumn<bool>("dark");
    QTest::newRow("not chosen") << -1 << false;
    QTest::newRow("light") << 0 << false;
    QTest::newRow("dark") << 1 << true;
    QTest::newRow("above dark") << 2 << true;
}

void TestTheme::modeFollowsNightMode()
{
    QFETCH(int, nightMode);
    QFETCH(bool, dark);
    auto instance = makeTheme(false, nightMode);
    QVERIFY(instance->theme);
    QCOMPARE(instance->theme->property("darkTheme").toBool(), dark);
    QCOMPARE(instance->theme->property("wizardTextColor").value<QColor>(), QColor(dark ? QStringLiteral("#AAFFFFFF") : QStringLiteral("#656878")));
}

// From light to dark: the roles without a Behavior take the dark value in
// the same step; the others stay where they were, are half-way (linear) at
// 125 ms and at the dark value at 250 ms.
void TestTheme::switchEasesOrJumps()
{
    auto instance = makeTheme(false, 0);
    QObject *theme = instance->theme;
    QVERIFY(theme);
    ThemeAnimationDriver driver;
    driver.switchMode(*instance->ui, 1);
    QCOMPARE(theme->property("darkTheme").toBool(), true);
    QCOMPARE(theme->property("mainColor").toString(), QStringLiteral("#5844E1"));

    QStringList wrong;
    const auto check = [&](const Role &role, const QVariant &wanted, const char *when) {
        const QVariant actual = theme->property(role.name.toLatin1().constData());
        if (!sameValue(actual, wanted))
            wrong.append(QStringLiteral("%1 %2: %3, wanted %4").arg(role.name, QLatin1String(when), show(actual), show(wanted)));
    };
    for (const Role &role : std::as_const(m_roles)) {
        const QVariant light = expected(role, role.light, false, false);
        const QVariant dark = expected(role, role.dark, false, true);
        check(role, role.animation == QLatin1String("none") ? dark : light, "at the switch");
    }

    driver.advanceBy(125);
    for (const Role &role : std::as_const(m_roles)) {
        if (role.animation == QLatin1String("none"))
            continue;
        const QVariant light = expected(role, role.light, false, false);
        const QVariant dark = expected(role, role.dark, false, true);
        const QVariant actual = theme->property(role.name.toLatin1().constData());
        if (role.type == QLatin1String("color")) {
            const QColor from = light.value<QColor>();
            const QColor to = dark.value<QColor>();
            const QColor now = actual.value<QColor>();
            const auto near = [](double value, double a, double b) { return std::abs(value - (a + b) / 2) <= 1.5 / 255; };
            if (!near(now.redF(), from.redF(), to.redF()) || !near(now.greenF(), from.greenF(), to.greenF())
                || !near(now.blueF(), from.blueF(), to.blueF()) || !near(now.alphaF(), from.alphaF(), to.alphaF()))
                wrong.append(QStringLiteral("%1 at 125 ms: %2 between %3 and %4").arg(role.name, show(actual), show(light), show(dark)));
        } else if (role.type == QLatin1String("int")) {
            const int low = std::min(light.toInt(), dark.toInt());
            const int high = std::max(light.toInt(), dark.toInt());
            const int now = actual.toInt();
            if (actual.metaType().id() != QMetaType::Int || now < low || now > high
                || (low != high && std::abs(now - (low + high) / 2.0) > 1.0))
                wrong.append(QStringLiteral("%1 at 125 ms: %2 between %3 and %4").arg(role.name, show(actual), show(light), show(dark)));
        }
    }

    driver.advanceBy(125);
    for (const Role &role : std::as_const(m_roles))
        check(role, expected(role, role.dark, false, true), "at 250 ms");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

// A switch back during the animation starts a new one from the value shown.
void TestTheme::secondSwitchStartsWhereTheFirstStood()
{
    auto instance = makeTheme(false, 0);
    QObject *theme = instance->theme;
    QVERIFY(theme);
    ThemeAnimationDriver driver;
    driver.switchMode(*instance->ui, 1);
    driver.advanceBy(100);
    const QColor between = theme->property("planWizardColor").value<QColor>();
    QVERIFY(between != QColor(QStringLiteral("#FFFFFF")) && between != QColor(QStringLiteral("#2A3856")));
    driver.switchMode(*instance->ui, 0);
    QCOMPARE(theme->property("planWizardColor").value<QColor>(), between);
    driver.advanceBy(250);
    QCOMPARE(theme->property("planWizardColor").value<QColor>(), QColor(QStringLiteral("#FFFFFF")));
    QCOMPARE(theme->property("mainFormAppHeaderShadowBlur").toInt(), 19);
}

// Roles that keep one light look in both themes on purpose, with why.
const QHash<QString, QString> &keptInBothThemes()
{
    static const QHash<QString, QString> kept = {
        {QStringLiteral("themePickerBackgroundColor"), QStringLiteral("the picker shows both themes before one is chosen")},
        {QStringLiteral("themePickerLightCardAccentColor"), QStringLiteral("the picker's light card")},
        {QStringLiteral("timeLineIntervalIndicatorBackgroundColor"), QStringLiteral("a white knob on the accent, not a surface")},
        {QStringLiteral("v1ButtonOptionsViewBackgroundColor"), QStringLiteral("a legacy piece no screen shows")},
        {QStringLiteral("v1ButtonComboBackgroundColor"), QStringLiteral("a legacy piece no screen shows")},
        {QStringLiteral("v1PopupMenuBackgroundColor"), QStringLiteral("a legacy piece no screen shows")},
        {QStringLiteral("v1BreaksListBackgroundColor"), QStringLiteral("a legacy piece no screen shows")},
        {QStringLiteral("dialogButtonBlueGradientStartColor"), QStringLiteral("the blue dialog button's fixed face")},
        {QStringLiteral("accessPasswordWindowButtonColor"), QStringLiteral("the gate's fixed answer colour")},
    };
    return kept;
}

void TestTheme::darkThemeIsOneSystem_data()
{
    QTest::addColumn<QString>("role");
    QTest::addColumn<bool>("background");
    for (const Role &role : std::as_const(m_roles)) {
        if (role.type != QLatin1String("color") || keptInBothThemes().contains(role.name))
            continue;
        const bool background = role.name.contains(QLatin1String("Background")) || role.name.contains(QLatin1String("Backgroud"));
        const QString light = role.light.section(QLatin1Char('|'), 0, 0);
        const bool takesAccent = light == QLatin1String("mainColor")
                                 || QColor::fromString(light).rgba() == QColor(accent(false, false)).rgba();
        if (background || takesAccent)
            QTest::newRow(qPrintable(role.name)) << role.name << background;
    }
}

// The dark theme as one system: a background role is a dark surface there
// (laid over the main form's dark background where it is translucent), and
// a role that takes the accent in the light theme takes the dark accent's
// family or a neutral in the dark one, never the light blue.
void TestTheme::darkThemeIsOneSystem()
{
    QFETCH(QString, role);
    QFETCH(bool, background);
    if (!m_dark)
        m_dark = makeTheme(false, 1);
    QVERIFY(m_dark->theme);
    const QColor value = m_dark->theme->property(role.toLatin1().constData()).value<QColor>();
    QVERIFY(value.isValid());
    const QColor ground = m_dark->theme->property("mainFormBackgroundColor").value<QColor>();
    const QColor seen = over(value, ground);
    if (background)
        QVERIFY2(luminance(seen) <= 0.25, qPrintable(QStringLiteral("%1 is light: %2").arg(role, value.name(QColor::HexArgb))));
    const QColor darkAccent(accent(false, true));
    const bool neutral = seen.hslSaturationF() < 0.25;
    const int hueApart = std::abs(seen.hslHue() - darkAccent.hslHue());
    const bool accentFamily = std::min(hueApart, 360 - hueApart) <= 20;
    if (!background)
        QVERIFY2(neutral || accentFamily,
                 qPrintable(QStringLiteral("%1 leaves the accent family: %2").arg(role, value.name(QColor::HexArgb))));
}

void TestTheme::equalValuesStayStill_data()
{
    QTest::addColumn<bool>("kalvoren");
    QTest::newRow("first brand") << false;
    QTest::newRow("second brand") << true;
}

// A role whose two values are the same thing never signals a change on a
// switch; in the first brand the accent itself moves, so the roles that
// name it move too.
void TestTheme::equalValuesStayStill()
{
    QFETCH(bool, kalvoren);
    auto instance = makeTheme(kalvoren, 0);
    QObject *theme = instance->theme;
    QVERIFY(theme);
    ThemeAnimationDriver driver;
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject *meta = theme->metaObject();
    for (const Role &role : std::as_const(m_roles)) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(role.name.toLatin1().constData()));
        spies.push_back(std::make_unique<QSignalSpy>(theme, property.notifySignal()));
    }
    driver.switchMode(*instance->ui, 1);
    driver.advanceBy(300);

    QStringList wrong;
    for (int i = 0; i < m_roles.size(); ++i) {
        const Role &role = m_roles[i];
        const bool same = sameValue(expected(role, role.light, kalvoren, false), expected(role, role.dark, kalvoren, true));
        const bool moved = spies[i]->count() > 0;
        if (same == moved)
            wrong.append(QStringLiteral("%1: %2 changes").arg(role.name).arg(spies[i]->count()));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"

// The shipped catalogues against the sources: lupdate reads the program's
// texts afresh into a scratch catalogue, and each language's file must hold
// exactly those messages, every one finished, with the source's placeholders,
// accelerators and the plural forms its language counts.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Message
{
    QString context;
    QString source;
    QString comment;
    bool numerus = false;
    QString type; // the translation's type: empty when finished
    QStringList forms;

    QString key() const { return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment; }
    QString where() const { return context + QStringLiteral(": \"") + source + QLatin1Char('"'); }
};

QList<Message> readCatalogue(const QString &path, QString *error)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            message = Message{context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}, {}};
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            message.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            if (message.numerus) {
                while (xml.readNextStartElement())
                    message.forms << xml.readElementText();
            } else {
                message.forms << xml.readElementText();
            }
            messages << message;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

// The numbered placeholders (%1 ... %99, %L1) and %n, as a sorted set.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(\\d{1,2}|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured(0).remove(QLatin1Char('L'));
    found.removeDuplicates();
    found.sort();
    return found;
}

// The accelerator mark: one "&" before a letter, not "&&" and not an entity.
bool hasAccelerator(const QString &text)
{
    static const QRegularExpression mark(QStringLiteral("(?<!&)&(?![&#]|[a-z]+;)\\w"));
    return mark.match(text).hasMatch();
}

} // namespace

class TestTranslationFiles : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    QList<Message> m_sources;

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        const QString root = qEnvironmentVariable("ZELMORA_SOURCE_DIR");
        QVERIFY(QDir(root).exists(QStringLiteral("resources/translations")));
        const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
        const QString scratch = m_scratch.filePath(QStringLiteral("Zelmora_xx.ts"));
        QStringList args{QStringLiteral("-silent"), QStringLiteral("-locations"), QStringLiteral("none"),
                         QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml,js"), QStringLiteral("-I"), root};
        for (const QString &dir : QStringLiteral(ZELMORA_TS_SOURCE_DIRS).split(QLatin1Char(',')))
            args << root + QLatin1Char('/') + dir;
        args << QStringLiteral("-ts") << scratch;
        QProcess run;
        run.start(lupdate, args);
        QVERIFY2(run.waitForFinished(120000) && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                 run.readAllStandardError().constData());
        QString error;
        m_sources = readCatalogue(scratch, &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(!m_sources.isEmpty());
    }

    void catalogueIsComplete_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("pluralForms");
        QTest::addColumn<bool>("firstFormIsOne");
        // The plural forms of each language, as Qt's tools count them. Where the first form
        // stands for one alone, it may say "per day" instead of "per 1 day"; in Russian the
        // first form also counts 21, 31, ... and must keep the number.
        QTest::newRow("de") << "de" << 2 << true;
        QTest::newRow("es") << "es" << 2 << true;
        QTest::newRow("fr") << "fr" << 2 << true;
        QTest::newRow("it") << "it" << 2 << true;
        QTest::newRow("ja") << "ja" << 1 << false;
        QTest::newRow("ko") << "ko" << 1 << false;
        QTest::newRow("pt") << "pt" << 2 << true;
        QTest::newRow("ru") << "ru" << 3 << false;
        QTest::newRow("zh") << "zh" << 1 << false;
    }
    void catalogueIsComplete()
    {
        QFETCH(QString, code);
        QFETCH(int, pluralForms);
        QFETCH(bool, firstFormIsOne);
        QString error;
        const QList<Message> shipped = readCatalogue(qEnvironmentVariable("ZELMORA_SOURCE_DIR")
                                                         + QStringLiteral("/resources/translations/Zelmora_%1.ts").arg(code),
                                                     &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));

        QSet<QString> expected;
        for (const Message &message : std::as_const(m_sources))
            expected.insert(message.key());
        QStringList faults;
        QSet<QString> seen;
        for (const Message &message : shipped) {
            seen.insert(message.key());
            const QString where = message.where();
            if (!expected.contains(message.key())) {
                faults << QStringLiteral("no longer in the sources: ") + where;
                continue;
            }
            if (!message.type.isEmpty()) {
                faults << message.type + QStringLiteral(": ") + where;
                continue;
            }
            if (message.numerus && message.forms.size() != pluralForms)
                faults << QStringLiteral("%1 plural forms instead of %2: ").arg(message.forms.size()).arg(pluralForms) + where;
            const QStringList wanted = placeholders(message.source);
            QStringList wantedForOne = wanted;
            wantedForOne.removeOne(QStringLiteral("%n"));
            for (qsizetype i = 0; i < message.forms.size(); ++i) {
                const QString &form = message.forms.at(i);
                const bool mayDropCount = message.numerus && firstFormIsOne && i == 0;
                if (form.trimmed().isEmpty())
                    faults << QStringLiteral("empty: ") + where;
                else if (placeholders(form) != wanted && !(mayDropCount && placeholders(form) == wantedForOne))
                    faults << QStringLiteral("placeholders %1 instead of %2: ")
                                  .arg(placeholders(form).join(QLatin1Char(' ')), placeholders(message.source).join(QLatin1Char(' ')))
                                  + where;
                else if (hasAccelerator(message.source) != hasAccelerator(form))
                    faults << QStringLiteral("accelerator not kept: ") + where;
                else if (message.source.contains(QLatin1String("Zelmora")) && !form.contains(QLatin1String("Zelmora")))
                    faults << QStringLiteral("the program's name not kept: ") + where;
            }
        }
        for (const Message &message : std::as_const(m_sources)) {
            if (!seen.contains(message.key()))
                faults << QStringLiteral("missing (run the update_translations target): ") + message.where();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 faults in %2, the first:\n").arg(faults.size()).arg(code)
                                              + faults.mid(0, 20).join(QLatin1Char('\n'))));
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translationfiles.moc"

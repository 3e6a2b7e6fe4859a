#include "app/AppFonts.h"

#include "app/AppQml.h"

#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QRawFont>
#include <QResource>
#include <QtQml/qqml.h>

Q_LOGGING_CATEGORY(lcAppFonts, "zelmora.app.fonts")

namespace {

struct Registered
{
    int id = -1;
    QFont font;
};

QMutex g_lock;
QHash<QString, Registered> g_files;

// The bytes of an uncompressed resource stay where the program maps them.
QByteArray resourceBytes(const QString &path)
{
    if (!path.startsWith(QLatin1Char(':')))
        return {};
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

// The face as a font loader gives it: family, style name, and the weight and
// style the database holds for that style.
QFont faceOf(int id, const QByteArray &bytes)
{
    QFont font;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    if (families.isEmpty())
        return font;
    const QString family = families.first();
    font.setFamily(family);
    const QRawFont raw(bytes, 12);
    if (!raw.isValid())
        return font;
    const QString style = raw.styleName();
    font.setStyleName(style);
    const int weight = QFontDatabase::weight(family, style);
    font.setWeight(QFont::Weight(weight > 0 ? weight : raw.weight()));
    font.setItalic(QFontDatabase::italic(family, style));
    return font;
}

Registered registered(const QString &path)
{
    QMutexLocker locker(&g_lock);
    const auto found = g_files.constFind(path);
    if (found != g_files.constEnd())
        return *found;
    Registered entry;
    QByteArray bytes = resourceBytes(path);
    if (!bytes.isEmpty()) {
        entry.id = QFontDatabase::addApplicationFontFromData(bytes);
    } else {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            bytes = file.readAll();
        entry.id = QFontDatabase::addApplicationFont(path);
    }
    if (entry.id >= 0)
        entry.font = faceOf(entry.id, bytes);
    else
        qCWarning(lcAppFonts) << "Failed to load font:" << path;
    g_files.insert(path, entry);
    return entry;
}

} // namespace

namespace AppFonts {

int registerFile(const QString &path)
{
    return registered(path).id;
}

} // namespace AppFonts

void AppFontFile::setSource(const QUrl &source)
{
    if (source == m_source)
        return;
    m_source = source;
    QString path = source.toString();
    if (source.scheme() == QLatin1String("qrc"))
        path = QLatin1Char(':') + source.path();
    else if (source.isLocalFile())
        path = source.toLocalFile();
    const Registered entry = registered(path);
    m_font = entry.font;
    m_status = entry.id >= 0 ? Ready : Error;
    emit sourceChanged();
}

void AppFontFile::registerQml()
{
    qmlRegisterType<AppFontFile>(AppQml::fontFileUri, 1, 0, "FontFile");
}

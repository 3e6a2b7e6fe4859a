#pragma once

#include <QFont>
#include <QObject>
#include <QString>
#include <QUrl>

// The font files of the resources, each given to the font database once per
// process over the resource's own bytes. A path under :/ would make the
// database read the file into memory at each registration, and again for
// each face that draws.
namespace AppFonts {
// The font database's id of the file (":/..." or a file path), -1 when it
// is no font.
int registerFile(const QString &path);
} // namespace AppFonts

// One font file for QML, as a font loader shows it (`name`, `font`,
// `status`, with the loader's status numbers), registered through AppFonts.
class AppFontFile : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString name READ name NOTIFY sourceChanged)
    Q_PROPERTY(QFont font READ font NOTIFY sourceChanged)
    Q_PROPERTY(int status READ status NOTIFY sourceChanged)

public:
    enum Status { Null = 0, Ready = 1, Loading = 2, Error = 3 };
    Q_ENUM(Status)

    using QObject::QObject;

    QUrl source() const { return m_source; }
    void setSource(const QUrl &source);
    QString name() const { return m_font.family(); }
    QFont font() const { return m_font; }
    int status() const { return m_status; }

    static void registerQml();

signals:
    void sourceChanged();

private:
    QUrl m_source;
    QFont m_font;
    int m_status = Null;
};

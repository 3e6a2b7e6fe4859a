#pragma once

#include <QCoreApplication>
#include <QTranslator>

// A catalogue that marks each text of one context it is asked for, so a
// screen shows whether it asked for the translation; the count still goes in
// where the text holds %n.
class MarkingCatalogue : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return !m_context.isEmpty() && m_context == context ? QStringLiteral("[ja]") + QString::fromUtf8(source) : QString();
    }
    bool isEmpty() const override { return false; }

    // Marks this context's texts, or none with an empty one.
    void mark(const QString &context)
    {
        m_context = context.toUtf8();
        if (context.isEmpty())
            QCoreApplication::removeTranslator(this);
        else
            QCoreApplication::installTranslator(this);
    }

private:
    QByteArray m_context;
};

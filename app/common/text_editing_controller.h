#pragma once

#include <QObject>
#include <QString>

// The text of a form field, held by the page's controller: the field shows it
// and writes what the user types into it; the controller sets it when it loads
// a record (which reports no edit).
class TextEditingController : public QObject {
    Q_OBJECT
public:
    explicit TextEditingController(const QString& text = {}, QObject* parent = nullptr)
        : QObject(parent), m_text(text)
    {
    }

    QString text() const { return m_text; }
    void setText(const QString& text)
    {
        if (text == m_text)
            return;
        m_text = text;
        emit textChanged(m_text);
    }
    void clear() { setText(QString()); }

signals:
    void textChanged(const QString& text);

private:
    QString m_text;
};

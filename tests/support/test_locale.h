#pragma once

#include <QObject>
#include <QString>

// Installs the text catalogue of one language as the one in force, as the
// application root does, and removes it again afterwards.
class TestLocale {
public:
    explicit TestLocale(const QString& language = QStringLiteral("pt"));
    ~TestLocale();
    void set(const QString& language);

private:
    QObject m_root;
};

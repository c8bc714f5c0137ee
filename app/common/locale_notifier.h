#pragma once

#include <QObject>
#include <QString>

#include <optional>

// The language the user chose in the preferences (a language code, no
// country), or nothing: then the system's language decides. Only the
// application root sets it; whatever shows texts follows its changes.
class LocaleNotifier : public QObject {
    Q_OBJECT
public:
    static LocaleNotifier& instance();

    const std::optional<QString>& value() const { return m_value; }
    void setValue(std::optional<QString> languageCode);

signals:
    void changed();

private:
    LocaleNotifier() = default;
    std::optional<QString> m_value;
};

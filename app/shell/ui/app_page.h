#pragma once

#include <QWidget>

// The application root: everything the user sees after start-up lives inside it.
class AppPage : public QWidget {
    Q_OBJECT
public:
    explicit AppPage(QWidget* parent = nullptr);
};

#pragma once

#include <QWidget>

// The first page of the application root: a white page with the application
// icon. Signing in again and choosing the next page come with the session.
class SplashPage : public QWidget {
    Q_OBJECT
public:
    explicit SplashPage(QWidget* parent = nullptr);
};

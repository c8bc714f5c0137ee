#pragma once

#include "kit/scaffold_app.h"

#include <qcoro/qcorotask.h>

class QLabel;

// Where a signed-in user lands. A plain stand-in of the home screen: the
// title, the signed-in user and the way out (logout).
class HomePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit HomePage(QWidget* parent = nullptr);

    QLabel* userLabel() const { return m_user; }

private:
    QCoro::Task<> showUser();
    void retranslate();

    QLabel* m_user;
    QToolButton* m_logout = nullptr;
};

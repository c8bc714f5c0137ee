#pragma once

#include "kit/scaffold_app.h"

#include <QList>

class QLabel;

// The known limits of the desktop application, in three sections.
class AvisoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AvisoPage(QWidget* parent = nullptr);

    // The texts shown, top to bottom (section titles and rows).
    QStringList texts() const;

private:
    void retranslate();

    QList<QLabel*> m_labels;
};

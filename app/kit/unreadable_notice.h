#pragma once

#include <QLabel>

// The line over a list that says how many records its read left out because
// they could not be read ("Registros que não puderam ser lidos e ficaram de
// fora: 2"); hidden while there are none. Every list and picker shows the
// count of its own read this way.
class UnreadableNotice : public QLabel {
    Q_OBJECT
public:
    explicit UnreadableNotice(QWidget* parent = nullptr, int leftOut = 0);

    // The count of the list's latest read.
    void setLeftOut(int leftOut);
};

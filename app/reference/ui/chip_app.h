#pragma once

#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>

// A small read-only label: the text in white on a fully rounded accent ground.
class ChipApp : public QLabel {
    Q_OBJECT
public:
    explicit ChipApp(const QString& text, QWidget* parent = nullptr);
};

// Chips side by side, wrapping onto as many lines as the width needs.
class ChipWrap : public QWidget {
    Q_OBJECT
public:
    explicit ChipWrap(const QStringList& texts, QWidget* parent = nullptr);

    QList<ChipApp*> chips() const { return m_chips; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Places the chips for `width`; answers the height used.
    int place(int width, bool move) const;

    QList<ChipApp*> m_chips;
};

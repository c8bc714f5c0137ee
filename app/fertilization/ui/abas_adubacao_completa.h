#pragma once

#include <QStringList>
#include <QWidget>

// The tab bar of the complete fertilization form: four tabs of equal width
// on the green of the app bar. The current tab is a white box with rounded
// top corners and a green label; the others have white labels, grey while
// they cannot open. A tap reports the tab (the form's guard decides).
class AbasAdubacaoCompleta : public QWidget {
    Q_OBJECT
public:
    explicit AbasAdubacaoCompleta(QWidget* parent = nullptr);

    void setLabels(const QStringList& labels);
    QStringList labels() const { return m_labels; }
    void setCurrent(int index);
    int current() const { return m_current; }
    void setDisponivel(int index, bool disponivel);
    bool isDisponivel(int index) const { return !m_cinza.value(index, false); }
    QRect tabRect(int index) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    void tapped(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QFont labelFont(const QString& text, int width) const;

    QStringList m_labels;
    QList<bool> m_cinza{false, false, false, false};
    int m_current = 0;
};

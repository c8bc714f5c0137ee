#pragma once

#include <QString>
#include <QWidget>

// A drawing that stands in for the photographs of the lime-spreader pages: the
// collecting tray, the spreader, or the tractor pulling it. Texts can be laid
// over it: the tray's length and width along its edges, and up to three
// captioned values over the tractor.
class LimeSpreaderDrawing : public QWidget {
    Q_OBJECT
public:
    enum class Kind { bandeja, distribuidor, trator };

    explicit LimeSpreaderDrawing(Kind kind, QWidget* parent = nullptr);

    Kind kind() const { return m_kind; }
    // The tray's two edge labels (empty: not drawn).
    void setEdgeLabels(const QString& left, const QString& right);
    QString leftLabel() const { return m_left; }
    QString rightLabel() const { return m_right; }

    // The tractor's captions: a small title over its value, each drawn only
    // when its value is not empty.
    struct Caption {
        QString title;
        QString value;
    };
    void setCaptions(const Caption& topLeft, const Caption& topRight, const Caption& bottomLeft);
    Caption topLeft() const { return m_topLeft; }
    Caption topRight() const { return m_topRight; }
    Caption bottomLeft() const { return m_bottomLeft; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double aspect() const; // height / width
    Kind m_kind;
    QString m_left;
    QString m_right;
    Caption m_topLeft;
    Caption m_topRight;
    Caption m_bottomLeft;
};

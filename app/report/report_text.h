#pragma once

#include "report/report_block.h"
#include "report/report_text_style.h"

#include <QList>
#include <QString>

class QTextLayout;

// A piece of text that wraps at word boundaries (or anywhere, for a word that
// is wider than the line). It may mix styles (a bold label followed by a plain
// value) and be aligned left, centred, right or justified (the last line of
// each paragraph stays left). "\n" breaks a line.
class ReportText : public ReportBlock {
public:
    struct Run {
        QString text;
        ReportTextStyle style;
    };

    ReportText(QString text, ReportTextStyle style = {}, Qt::Alignment alignment = Qt::AlignLeft);
    ReportText(QList<Run> runs, Qt::Alignment alignment = Qt::AlignLeft);

    static std::shared_ptr<ReportText> make(QString text, ReportTextStyle style = {},
                                            Qt::Alignment alignment = Qt::AlignLeft)
    {
        return std::make_shared<ReportText>(std::move(text), style, alignment);
    }
    static std::shared_ptr<ReportText> make(QList<Run> runs, Qt::Alignment alignment = Qt::AlignLeft)
    {
        return std::make_shared<ReportText>(std::move(runs), alignment);
    }

    // One line that never wraps: when it is wider than its box it is scaled
    // down to fit (a number inside a small marker).
    void setShrinkToFit(bool on) { m_shrink = on; }

    QString plainText() const;

    double heightFor(double width, QPaintDevice* device) const override;
    double naturalWidth(double maxWidth, QPaintDevice* device) const override;
    void paint(QPainter& painter, const QRectF& rect) const override;

private:
    // Lays the text out at `width` (no limit when negative); answers the height.
    double layout(QTextLayout& layout, double width) const;
    // `unaligned`: laid out left-aligned whatever the alignment (measuring, shrinking).
    void prepare(QTextLayout& layout, QPaintDevice* device, bool unaligned) const;

    QList<Run> m_runs;
    Qt::Alignment m_alignment;
    bool m_shrink = false;
};

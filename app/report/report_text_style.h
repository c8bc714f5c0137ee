#pragma once

#include <QColor>

// How a run of report text looks. Sizes are in points.
struct ReportTextStyle {
    double size = 11;
    bool bold = false;
    bool italic = false;
    QColor color = QColor(0, 0, 0);
    // Distance between lines as a multiple of the size (the largest of a
    // text's runs; the first run's factor counts); 0: the font's own (about
    // 1.36 for Noto Sans). A page that must hold all its content sets it.
    double lineHeight = 0;

    static ReportTextStyle of(double size, bool bold = false, QColor color = QColor(0, 0, 0))
    {
        ReportTextStyle s;
        s.size = size;
        s.bold = bold;
        s.color = color;
        return s;
    }
    ReportTextStyle withColor(QColor c) const
    {
        ReportTextStyle s = *this;
        s.color = c;
        return s;
    }
    ReportTextStyle withLineHeight(double factor) const
    {
        ReportTextStyle s = *this;
        s.lineHeight = factor;
        return s;
    }
    ReportTextStyle withItalic(bool on = true) const
    {
        ReportTextStyle s = *this;
        s.italic = on;
        return s;
    }
};

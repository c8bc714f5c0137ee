#pragma once

#include "farm/analise_api.h"
#include "report/report_block.h"
#include "report/report_page_format.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;

// The soil analysis report: the analysis' registry data and logo, its two
// tables of measured values, and the nutrient relations, CTC, base
// saturation and shares of the CTC, each drawn on a coloured scale against the
// reference band of the analysis' clay class, then a closing note.
class RelatorioAnalise {
public:

    // Draws the report in the language in force and writes it under its title
    // and the field's name into the reports folder (ReportOutput); answers the
    // file's path. The caller opens it. Throws on failure (no file then).
    static QCoro::Task<QString> gerar(AnaliseApi analise);
    // The drawing alone, for a given logo and language.
    static QByteArray desenhar(const AnaliseApi& analise, const QImage& logo, const AppLocalizations& texts);

    // The heading the soil reports share: the title and the analysis'
    // registry lines flowing on the left ("-" for what is absent), the logo
    // kLogoWidth wide (and at most as high) on the right.
    static constexpr double kLogoWidth = 120;
    static ReportBlockPtr cabecalho(const QString& titulo, const AnaliseApi& analise, const QImage& logo,
                                    const AppLocalizations& texts);
    // A dark-grey section bar with 20 pt above it.
    static ReportBlockPtr secao(const QString& title);

    // A4 portrait, 1.5 cm left and right, 1 cm top and bottom.
    static ReportPageFormat myPageTheme();

    // How one scale is drawn, from its band and value.
    struct Escala {
        double min = 0;
        double max = 0;
        QList<QColor> stops;
        // Without a value (no number): no marker.
        std::optional<QColor> corMarcador;
        // Left offset of the marker along the bar.
        double deslocamento = 0;
        bool textoPreto = false;
    };
    static constexpr double kLarguraBarra = 228.5;
    // `hi` before `lo`. Equal bounds are drawn with a span of 1.
    static Escala escala(double hi, double lo, std::optional<double> value);
    // One scale block: caption, bound labels, ticks, bar and marker.
    static ReportBlockPtr escalaWidget(const QString& label, double hi, double lo, std::optional<double> value,
                                       const QString& unidade, const QString& localeName);
    static QColor corNoGradiente(const QList<QColor>& stops, double max, double min, double value);
};

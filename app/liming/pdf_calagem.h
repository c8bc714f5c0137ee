#pragma once

#include "catalogs/calcario_api.h"
#include "farm/analise_api.h"
#include "farm/profissional_api.h"
#include "report/report_block.h"
#include "report/report_scale.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;

// The liming report: two A4 pages presenting one liming recommendation: the
// analysis' registry data, the method, the soil's Ca, Mg, K, Na and H+Al, the
// doses of calcitic and dolomitic lime per hectare and for the analysed
// area, and the nutrient ratios, CTC, base saturation and shares of the CTC
// drawn on scales against fixed reference bands.
class PdfCalagem {
public:
    struct Entrada {
        AnaliseApi analise;
        std::optional<CalcarioApi> calcitico;
        std::optional<CalcarioApi> dolomitico;
        // The method's label, printed as given.
        QString metodo;
        double doseCalcitico = 0; // kg/ha
        double doseDolomitico = 0;
        // Base balance: the target shares of Ca and Mg in the CTC, %.
        std::optional<double> elevaCa;
        std::optional<double> elevaMg;
    };

    // Draws the report in the language in force and writes it under its
    // name and the field's into the reports folder (ReportOutput); answers
    // the file's path. Throws on failure (no file then).
    static QCoro::Task<QString> load(Entrada entrada);
    // The drawing alone, for a given profile, logo and language.
    static QByteArray desenhar(const Entrada& entrada, const ProfissionalApi& profissional, const QImage& logo,
                               const AppLocalizations& texts);

    // The report's scales: a 200 pt bar, the marker green inside the band
    // and red outside it, red at the left end when there is no value.
    static ReportScale::Options opcoesEscala();
    // Caption "label (lo u - hi u)   value u", then the scale. `hi` before `lo`.
    static ReportBlockPtr escalaWidget(const QString& label, double hi, double lo, std::optional<double> value,
                                       const QString& unidade, const QString& localeName);
};

#pragma once

#include "catalogs/adubo_simples_api.h"
#include "catalogs/calcario_api.h"
#include "farm/analise_api.h"
#include "farm/relacao_k_raiz.h"
#include "report/report_block.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;

// The liming estimate report: the current analysis beside the one estimated
// after the liming: the inputs applied, the soil variables now and after with
// their differences, and the ratios, CTC, base saturation and shares of the
// CTC, each drawn twice (now and estimated) against the general reference
// bands. One flowing document of as many pages as it needs.
class RelatorioEvolucao {
public:
    struct Entrada {
        AnaliseApi atual;
        AnaliseApi estimada;
        std::optional<CalcarioApi> calcarioCalcitico;
        std::optional<double> doseCalcitico; // kg/ha
        std::optional<CalcarioApi> calcarioDolomitico;
        std::optional<double> doseDolomitico;
        std::optional<AduboSimplesApi> fontePotassio;
        std::optional<double> dosePotassio;
    };

    // The band of K/√(Ca+Mg), the one the liming report draws it on.
    static constexpr double kKRaizDe = RelacaoKRaiz::kDe;
    static constexpr double kKRaizAte = RelacaoKRaiz::kAte;

    // Draws the report in the language in force and writes it as
    // "evolucao_solo_<analysis id> - <field>.pdf" into the reports folder (a
    // name of its own, never replacing another report); answers the file's
    // path. Throws on failure.
    static QCoro::Task<QString> gerar(Entrada entrada);
    static QByteArray desenhar(const Entrada& entrada, const QImage& logo, const AppLocalizations& texts);
    static QString nomeArquivo(const AnaliseApi& atual);

    // "+1,25" for a rise, "-0,40" for a fall, "0,00" unsigned; empty unless
    // both values are there.
    static QString diferenca(std::optional<double> atual, std::optional<double> estimado, const QString& localeName);
};

/*
 * Fills a layout with the recommended N, P and K sources of a fertilization record, always in that
 * order, skipping any source the record lacks. When the mixture cannot be calculated, it shows an
 * alert message and the names of the present sources, without doses.
 */
#include "fertilization/ui/resultado_recomendacao.h"

#include "kit/style.h"
#include "common/double_format.h"
#include "fertilization/adubacao_resultado.h"
#include "fertilization/ui/resultado_adubacao_blocks.h"
#include "l10n/localizations.h"

#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace ResultadoRecomendacao {

void preencher(QVBoxLayout* layout, const AdubacaoApi& a, const AppLocalizations& texts, bool duasCasasFixas)
{
    // Pairs each optional source with its dose, so one loop can handle all three nutrients.
    struct Fonte {
        const std::optional<AduboSimplesApi>* adubo;
        std::optional<double> dose;
    };
    const QList<Fonte> fontes{{&a.aduboFonteN, a.qtdAduboFonteN}, {&a.aduboFonteP, a.qtdAduboFonteP},
                              {&a.aduboFonteK, a.qtdAduboFonteK}};
    const QString locale = texts.localeName();
    // A name that is blank or only whitespace shows as "-".
    const auto nome = [](const AduboSimplesApi& adubo) {
        return adubo.nome.trimmed().isEmpty() ? u"-"_s : adubo.nome;
    };
    if (AdubacaoResultado::naoCalculavel(a)) {
        layout->addWidget(ResultadoAdubacaoBlocks::texto(texts.adubacaoResultadoMisturaNaoCalculavel(), true, Style::alert));
        for (const Fonte& f : fontes)
            if (*f.adubo)
                layout->addWidget(ResultadoAdubacaoBlocks::texto(u"- "_s + nome(**f.adubo), false));
        return;
    }
    for (const Fonte& f : fontes) {
        if (!*f.adubo)
            continue;
        // A missing or non-finite dose shows as zero.
        const double dose = f.dose && std::isfinite(*f.dose) ? *f.dose : 0;
        // duasCasasFixas picks fixed two decimals. Otherwise the library's non-fixed two-decimal
        // format is used.
        const QString valor = duasCasasFixas ? DoubleFormat::toFormatWithFixedTwoDecimals(dose, locale)
                                             : DoubleFormat::toFormatWithTwoDecimals(dose, locale);
        layout->addWidget(ResultadoAdubacaoBlocks::coluna(nome(**f.adubo), valor + u" "_s + texts.adubacaoResultadoUnidadeKgHa()));
    }
}

} // namespace ResultadoRecomendacao

/*
 * Runs one report reading in the mode the person picked and turns its outcome into an optional
 * analysis. A failed reading shows a warning and yields nothing, and a reading without an analysis
 * yields nothing silently. A good one is completed before it is returned, with a second warning
 * naming any fields the reading flagged as out of range.
 */
#include "farm/ui/analise_importacao.h"

#include "common/value_range.h"
#include "farm/analise_repository.h"
#include "farm/analise_resposta.h"
#include "kit/snack_bar_app.h"
#include "l10n/localizations.h"

#include <QPointer>
#include <QWidget>

QCoro::Task<std::optional<AnaliseApi>> importaAnalise(QWidget* context, EnTipoPreenchimento modo)
{
    // The widget can close while the reading is awaited; every message checks this guard first.
    QPointer<QWidget> alive(context);
    const AnaliseRepository repository;
    AnaliseLeitura leitura;
    switch (modo) {
    case EnTipoPreenchimento::camera:
        leitura = co_await repository.selectByCamera();
        break;
    case EnTipoPreenchimento::galeria:
        leitura = co_await repository.selectByGallery();
        break;
    case EnTipoPreenchimento::arquivo:
        leitura = co_await repository.selectByStorage();
        break;
    case EnTipoPreenchimento::manual:
        co_return std::nullopt;
    }
    if (leitura.falha != AnaliseLeitura::Falha::nenhuma) {
        if (alive) {
            const AppLocalizations& texts = t();
            // A sending failure and any other failure get different headings; the detail text
            // follows on its own line.
            const QString head = leitura.falha == AnaliseLeitura::Falha::envio ? texts.erroEnviarMensagemGemini()
                                                                               : texts.erroExtrairDadosImagem();
            SnackBarApp::show(alive.data(), head + QLatin1Char('\n') + leitura.detalhe, Status::warning);
        }
        co_return std::nullopt;
    }
    if (!leitura.analise)
        co_return std::nullopt;
    AnaliseApi analise = *leitura.analise;
    AnaliseResposta::completa(analise);
    if (!leitura.foraDaFaixa.isEmpty() && alive) {
        const AppLocalizations& texts = t();
        QStringList campos;
        for (const QString& key : leitura.foraDaFaixa)
            campos.append(ValueRanges::caption(AnaliseResposta::rotulo(key, texts)));
        SnackBarApp::show(alive.data(), texts.analiseImportacaoForaDaFaixa(campos.join(QStringLiteral(", "))),
                          Status::warning);
    }
    co_return analise;
}

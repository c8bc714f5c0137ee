/*
 * Builds the result page of a saved soil correction from the controller's record: initial
 * information, one card each for phosphorus and potassium, the recommended sources, and the edit
 * and report buttons. The controller is made in the constructor and owns the record, and render
 * reads everything from it. render rebuilds the whole page each time the controller reports a
 * change or the language changes, so every label follows the current record and locale. Missing or
 * non-finite numbers never stop the page. They show as blanks, a dash or zero, depending on the
 * field.
 */
#include "fertilization/ui/resultado_calculo_correcao_page.h"

#include "catalogs/catalog_label_helper.h"
#include "kit/style.h"
#include "common/async.h"
#include "common/double_format.h"
#include "fertilization/adubacao_resultado.h"
#include "fertilization/ui/resultado_adubacao_blocks.h"
#include "fertilization/ui/resultado_adubacao_controller.h"
#include "fertilization/ui/resultado_recomendacao.h"
#include "kit/app_bar_app.h"
#include "kit/material_icon.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ResultadoAdubacaoBlocks;

ResultadoCalculoCorrecaoPage::ResultadoCalculoCorrecaoPage(AdubacaoApi adubacao, QWidget* parent)
    : ScaffoldApp(parent),
      m_controller(new ResultadoAdubacaoController(ResultadoAdubacaoController::Tipo::correcao, std::move(adubacao), this))
{
    setObjectName(u"resultadoCalculoCorrecaoPage"_s);
    setAppBar(new AppBarApp);
    connect(m_controller, &ResultadoAdubacaoController::changed, this, &ResultadoCalculoCorrecaoPage::render);
    // The page re-renders on a language change as well as on data changes, because all text and
    // number formats come from the current catalogue.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ResultadoCalculoCorrecaoPage::render);
    render();
}

void ResultadoCalculoCorrecaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded, render leaves the page as it was and builds nothing.
    if (!texts)
        return;
    const QString locale = texts->localeName();
    const AdubacaoApi& a = m_controller->adubacao();
    appBar()->setTitle(texts->adubacaoResultadoCorrecaoTitulo());
    // Every number on the page goes through this helper, so it always has exactly two decimals in
    // the current locale's format.
    const auto dois = [&](double v) { return DoubleFormat::toFormatWithFixedTwoDecimals(v, locale); };
    const QString mgDm3 = texts->adubacaoUnidadeMgDm3();
    const QString kgHa = texts->adubacaoResultadoUnidadeKgHa();

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);

    // Initial information.
    QVBoxLayout* info = nullptr;
    // card hands back its body layout through info, and the following lines fill that body.
    column->addWidget(card(texts->adubacaoResultadoInfoIniciais(), MaterialIcon::info, Style::accent, &info));
    info->addWidget(coluna(texts->adubacaoResultadoTipoAdubacao(), CatalogLabelHelper::tipoAdubacaoLabel(*texts, a.tipoAdubacao)));
    // With no interpretation group in the record, the value is left blank.
    info->addWidget(coluna(texts->adubacaoResultadoInterpretacao(),
                           a.grupoTabelaInterpretacao ? a.grupoTabelaInterpretacao->nome : QString()));
    const auto& tabela = a.culturaTabelaInterpretacao;
    // Shown as "crop - description". Each missing part becomes empty, so a record without a table
    // still shows the bare " - ".
    info->addWidget(coluna(texts->culturaTabelaTitulo(),
                           (tabela && tabela->cultura ? tabela->cultura->nome : QString()) + u" - "_s +
                               (tabela ? tabela->descricao : QString())));
    // Soil type and CTC need an analysis. The CTC is also left blank when it is NaN or infinite,
    // rather than printing a non-number.
    const std::optional<EnTipoSolo> solo = a.analise ? a.analise->enTipoSolo() : std::nullopt;
    const std::optional<double> ctc = a.analise ? a.analise->getCTC() : std::nullopt;
    info->addWidget(linha(coluna(texts->analiseTipoSolo(), solo ? EnTipoSoloOps::descricao(*solo) : QString()),
                          coluna(texts->evolucaoLabelCtc(), ctc && std::isfinite(*ctc) ? dois(*ctc) : QString()), 2, 1));

    // Phosphorus and potassium.
    const auto nutriente = [&](const QString& titulo, char16_t icon, const std::optional<Nutriente>& n,
                               bool comoArmazenado, std::optional<double> desejado, std::optional<double> necessidade,
                               const QString& rotuloNecessidade) {
        QVBoxLayout* body = nullptr;
        column->addWidget(card(titulo, icon, Style::emphasis, &body));
        QString analise;
        if (n && comoArmazenado && n->valor)
            analise = dois(*n->valor) + u" "_s + n->unidade;
        else if (n && !comoArmazenado && n->valormgdm3())
            analise = dois(*n->valormgdm3()) + u" "_s + mgDm3;
        // A missing or non-finite target still shows its unit, for example "- mg/dm³".
        const QString alvo = (desejado && std::isfinite(*desejado) ? dois(*desejado) : u"-"_s) + u" "_s + mgDm3;
        body->addWidget(linha(coluna(texts->adubacaoResultadoAnalise(), analise),
                              coluna(texts->adubacaoResultadoDesejado(), alvo)));
        const double falta = AdubacaoResultado::deficit(desejado, n);
        // A missing or non-finite need is shown as zero kg/ha, not left blank.
        const double precisa = necessidade && std::isfinite(*necessidade) ? *necessidade : 0;
        body->addWidget(linha(coluna(texts->adubacaoResultadoDeficiente(), dois(falta) + u" "_s + mgDm3),
                              coluna(rotuloNecessidade, dois(precisa) + u" "_s + kgHa)));
    };
    nutriente(texts->adubacaoCorrecaoFosforoTitulo(), MaterialIcon::science, a.analise ? a.analise->fosforo : std::nullopt, true,
              a.desejadoP, a.p, texts->adubacaoCorrecaoP2o5Deficiente());
    nutriente(texts->adubacaoCorrecaoPotassioTitulo(), MaterialIcon::eco, a.analise ? a.analise->potassio : std::nullopt, false,
              a.desejadoK, a.k, texts->adubacaoCorrecaoK2oDeficiente());

    // The sources.
    QVBoxLayout* adubos = nullptr;
    column->addWidget(card(texts->adubacaoResultadoRecomendacaoAdubos(), MaterialIcon::grass, Style::accent, &adubos));
    // true asks for fixed two decimals, which matches the other numbers on this page.
    ResultadoRecomendacao::preencher(adubos, a, *texts, true);

    // Edit and report.
    auto* botoes = new QHBoxLayout;
    botoes->setSpacing(12);
    // The edit button is added only when the controller allows editing. Otherwise the report
    // button takes the whole row alone.
    if (m_controller->podeEditar()) {
        auto* editar = new QPushButton(MaterialIcon::icon(MaterialIcon::edit, 20, Style::accent), texts->adubacaoResultadoEditar());
        editar->setObjectName(u"editarAdubacao"_s);
        editar->setMinimumHeight(40);
        // The click only starts the controller's asynchronous edit and does not wait for it. The
        // page is passed as the context.
        connect(editar, &QPushButton::clicked, this, [this] { Async::start(m_controller->editarAdubacao(this)); });
        botoes->addWidget(editar, 1);
    }
    auto* relatorio = new QPushButton(MaterialIcon::icon(MaterialIcon::pictureAsPdf, 20, Style::onAccent), texts->adubacaoResultadoGerarRelatorio());
    relatorio->setObjectName(u"gerarRelatorio"_s);
    relatorio->setMinimumHeight(40);
    relatorio->setStyleSheet(u"QPushButton { background: %1; color: %2; border: none; border-radius: 6px; padding: 0 16px; }"_s.arg(
        Style::alert.name(), Style::onAccent.name()));
    connect(relatorio, &QPushButton::clicked, this, [this] { Async::start(m_controller->gerarPdf(this)); });
    botoes->addWidget(relatorio, 1);
    column->addLayout(botoes);
    column->addStretch(1);

    // A resizable scroll area makes the content follow the available width and scroll vertically,
    // so the card column never gets clipped.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setBody(scroll);
}

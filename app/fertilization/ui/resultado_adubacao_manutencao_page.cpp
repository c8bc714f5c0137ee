/*
 * Shows the maintenance fertilization result from the record held by a
 * ResultadoAdubacaoController: a panel with the fertilization type, crop, expected yield and
 * fertilizer type, the export table, the recommended fertilizers and the report and edit buttons.
 * render rebuilds the whole scroll area and sets it as the body. It runs at creation, when the
 * controller emits changed after an edit, and when the language changes, so every value is read
 * again from the record each time.
 */
#include "fertilization/ui/resultado_adubacao_manutencao_page.h"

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

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using namespace ResultadoAdubacaoBlocks;

namespace {

// Horizontal rule in the theme's divider colour between panel sections.
QFrame* divisor()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setStyleSheet(u"color: %1;"_s.arg(Style::divider.name()));
    return line;
}

// Outlined button: text and border share the given colour over the surface background, 40 px high.
QPushButton* contorno(const QString& text, const QColor& color, const QIcon& icon = {})
{
    auto* b = new QPushButton(icon, text);
    b->setMinimumHeight(40);
    b->setStyleSheet(u"QPushButton { color: %1; border: 1px solid %1; border-radius: 6px; padding: 0 24px; background: %2; }"_s.arg(
        color.name(), Style::surface.name()));
    return b;
}
} // namespace

ResultadoAdubacaoManutencaoPage::ResultadoAdubacaoManutencaoPage(AdubacaoApi adubacao, QWidget* parent)
    : ScaffoldApp(parent),
      m_controller(new ResultadoAdubacaoController(ResultadoAdubacaoController::Tipo::manutencao, std::move(adubacao), this))
{
    setObjectName(u"resultadoAdubacaoManutencaoPage"_s);
    setAppBar(new AppBarApp);
    connect(m_controller, &ResultadoAdubacaoController::changed, this, &ResultadoAdubacaoManutencaoPage::render);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &ResultadoAdubacaoManutencaoPage::render);
    render();
}

void ResultadoAdubacaoManutencaoPage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    const QString locale = texts->localeName();
    const AdubacaoApi& a = m_controller->adubacao();
    appBar()->setTitle(texts->adubacaoManutencaoResultadoTitulo());
    // Two decimals in the catalogue's locale.
    const auto dois = [&](double v) { return DoubleFormat::toFormatWithTwoDecimals(v, locale); };
    const std::optional<CulturaExportacaoApi>& exp = a.culturaExportacao;

    auto* content = new QWidget;
    auto* outer = new QVBoxLayout(content);
    outer->setContentsMargins(16, 16, 16, 16);
    auto* panel = new QFrame;
    panel->setObjectName(u"resultadoPainel"_s);
    panel->setStyleSheet(u"QFrame#resultadoPainel { background: %1; border: 1px solid %2; border-radius: 8px; }"_s.arg(
        Style::surface.name(), Style::divider.name()));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(6);
    outer->addWidget(panel);
    outer->addStretch(1);

    column->addWidget(coluna(texts->adubacaoResultadoTipoAdubacao(), CatalogLabelHelper::tipoAdubacaoLabel(*texts, a.tipoAdubacao)));
    column->addWidget(coluna(texts->cultura(), exp && exp->cultura ? exp->cultura->nome : QString()));
    // A missing or non-finite yield leaves only the unit label, so the line reads " kg/ha" with no
    // number.
    column->addWidget(coluna(texts->adubacaoResultadoProdEstimada(),
                             (a.producaoEstimada && std::isfinite(*a.producaoEstimada) ? dois(*a.producaoEstimada) : QString()) +
                                 u" "_s + texts->adubacaoResultadoUnidadeKgHa()));
    column->addWidget(coluna(texts->adubosTipoAdubo(), CatalogLabelHelper::tipoAduboLabel(*texts, a.tipoAdubo)));
    column->addWidget(divisor());

    // The export table.
    auto* tabela = new QWidget;
    tabela->setObjectName(u"tabelaExportacao"_s);
    auto* grid = new QGridLayout(tabela);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(0);
    // Header cells are bold over the divider colour; every cell is centred with the same padding,
    // so the grid reads as a table.
    const auto celula = [&](int row, int col, const QString& text, bool header) {
        auto* l = new QLabel(text);
        l->setAlignment(Qt::AlignCenter);
        l->setContentsMargins(4, 6, 4, 6);
        if (header) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
            l->setAutoFillBackground(true);
            QPalette pal = l->palette();
            pal.setColor(QPalette::Window, Style::divider);
            l->setPalette(pal);
        }
        grid->addWidget(l, row, col);
    };
    celula(0, 0, texts->adubacaoResultadoNutriente(), true);
    celula(0, 1, texts->adubacaoResultadoExportado(), true);
    celula(0, 2, u"Total"_s, true);
    struct Linha {
        QString nome;
        std::optional<double> valor;
        QString unidade;
    };
    // Without a crop export record, all three rows have no value and no unit.
    const QList<Linha> linhas{{texts->adubacaoResultadoNitrogenio(), exp ? exp->vN : std::nullopt, exp ? exp->uN : QString()},
                              {texts->adubacaoResultadoFosforo(), exp ? exp->vP : std::nullopt, exp ? exp->uP : QString()},
                              {texts->adubacaoResultadoPotassio(), exp ? exp->vK : std::nullopt, exp ? exp->uK : QString()}};
    for (int i = 0; i < linhas.size(); ++i) {
        const Linha& l = linhas[i];
        // The export cell is left blank unless the value is present and finite.
        const bool temValor = l.valor && std::isfinite(*l.valor);
        // The total comes from the value, its unit and the yield. When it has no value, the cell
        // shows DoubleFormat::kNoValue.
        const AdubacaoResultado::TotalExportado total = AdubacaoResultado::totalExportado(l.valor, l.unidade, a.producaoEstimada);
        celula(i + 1, 0, l.nome, false);
        celula(i + 1, 1, temValor ? dois(*l.valor) + u" "_s + l.unidade : QString(), false);
        celula(i + 1, 2,
               total.valor ? dois(*total.valor) + u" "_s + total.unidade : DoubleFormat::kNoValue, false);
    }
    column->addWidget(tabela);

    // The sources.
    column->addWidget(divisor());
    column->addWidget(texto(texts->adubacaoResultadoRecomendacaoAdubos(), true));
    auto* fontes = new QVBoxLayout;
    column->addLayout(fontes);
    ResultadoRecomendacao::preencher(fontes, a, *texts, false);
    column->addWidget(divisor());

    // The report button is always shown; the edit button below only when a form maker is
    // registered.
    auto* relatorio = contorno(texts->adubacaoResultadoGerarRelatorio(), Style::alert, MaterialIcon::icon(MaterialIcon::pictureAsPdf, 20, Style::alert));
    relatorio->setObjectName(u"gerarRelatorio"_s);
    connect(relatorio, &QPushButton::clicked, this, [this] { Async::start(m_controller->gerarPdf(this)); });
    column->addWidget(relatorio, 0, Qt::AlignHCenter);
    if (m_controller->podeEditar()) {
        auto* editar = contorno(texts->adubacaoResultadoEditar().toUpper(), Style::accent);
        editar->setObjectName(u"editarAdubacao"_s);
        connect(editar, &QPushButton::clicked, this, [this] { Async::start(m_controller->editarAdubacao(this)); });
        column->addWidget(editar, 0, Qt::AlignHCenter);
    }

    // A new scroll area on each render; setBody receives it in place of the previous one.
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    setBody(scroll);
}

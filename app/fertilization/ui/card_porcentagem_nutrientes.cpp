/*
 * Builds a grid for N, P and K under a bold title. Each row has a tappable apply mark with the
 * nutrient's name, a percentage input and a label with the mode's dose. The mark's icon is fixed
 * from Linha.aplicar when the card is built. A tap only calls onToggle, so showing the switched
 * mark takes a new card. setDoses rewrites the three dose labels in place.
 */
#include "fertilization/ui/card_porcentagem_nutrientes.h"

#include "common/double_format.h"
#include "common/ui/formula_quimica_label.h"
#include "fertilization/ui/input_number2.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/plain_label.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Index 0 gives the N unit, 1 the P2O5 unit and any other index the K2O unit, matching the
// constructor's row order.
QString unidade(int i)
{
    const AppLocalizations& texts = t();
    return i == 0 ? texts.adubacaoResultadoUnidadeKgHaDeN()
         : i == 1 ? texts.adubacaoResultadoUnidadeKgHaDeP2O5()
                  : texts.adubacaoResultadoUnidadeKgHaDeK2O();
}
} // namespace

CardPorcentagemNutrientes::CardPorcentagemNutrientes(const QString& titulo, std::array<Linha, 3> linhas,
                                                     QWidget* parent)
    : QWidget(parent)
{
    setObjectName(u"cardPorcentagemNutrientes"_s);
    const AppLocalizations& texts = t();
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(PlainLabel::make(titulo, 14, QFont::Bold, Style::textStrong));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    const QString nomes[3] = {texts.adubacaoResultadoNitrogenio(), texts.adubacaoResultadoFosforo(),
                              texts.adubacaoResultadoPotassio()};
    for (int i = 0; i < 3; ++i) {
        Linha& linha = linhas[size_t(i)];
        auto* toggle = new TapTarget(this);
        toggle->setObjectName(u"aplicar%1"_s.arg(i));
        toggle->setProperty("aplicar", linha.aplicar);
        auto* row = new QHBoxLayout(toggle);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto* icon = new QLabel(toggle);
        QPixmap mark = MaterialIcon::pixmap(linha.aplicar ? MaterialIcon::checkBox : MaterialIcon::checkBoxOutline, 18,
                                            linha.aplicar ? Style::accent : Style::textHint, devicePixelRatioF());
        icon->setPixmap(mark);
        row->addWidget(icon, 0, Qt::AlignVCenter);
        QLabel* nome = PlainLabel::make(nomes[i], 14, QFont::Normal, Style::textStrong, Qt::AlignLeft | Qt::AlignVCenter);
        nome->setWordWrap(false);
        row->addWidget(nome, 0, Qt::AlignVCenter);
        row->addStretch(1);
        // Only the callback is captured, because linhas is a by-value parameter that ends with the
        // constructor. An empty callback makes the tap do nothing.
        connect(toggle, &TapTarget::tapped, this, [f = linha.onToggle] {
            if (f)
                f();
        });
        grid->addWidget(toggle, i, 0);
        // The share input writes through the row's text controller and share callback, with the
        // localized percent unit after a space as its suffix.
        auto* share = new InputNumber2({linha.texto, QString(), linha.onShare, u" "_s + texts.unidadePercentual(), 100});
        share->setObjectName(u"share%1"_s.arg(i));
        grid->addWidget(share, i, 1);
        auto* dose = new FormulaQuimicaLabel(QString(), this);
        dose->setFont(KitMetrics::font(12));
        dose->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_doses[size_t(i)] = dose;
        m_toggles[size_t(i)] = toggle;
        grid->addWidget(dose, i, 2);
    }
    // Only the dose column stretches, so the marks and share inputs keep their natural widths.
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    // The initial doses go through the same path as later recomputes. Each dose gets one decimal
    // and its unit, so 12.345 for N shows as 12.3 followed by the kg/ha of N text.
    setDoses(linhas[0].dose, linhas[1].dose, linhas[2].dose);
}

void CardPorcentagemNutrientes::setDoses(double n, double p, double k)
{
    const double doses[3] = {n, p, k};
    for (int i = 0; i < 3; ++i)
        m_doses[size_t(i)]->setText(DoubleFormat::toFormatWithOneDecimal(doses[i]) + unidade(i));
}

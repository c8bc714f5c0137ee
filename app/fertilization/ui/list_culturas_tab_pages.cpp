/*
 * Builds the crop list inside a scroll area: a notice of unreadable crops, then one tappable row
 * per crop with a one-pixel green line under it. The chosen crop's row sits on a stronger tint.
 * setCulturas keeps a copy of the last list and choice and skips the rebuild when nothing it
 * compares has changed. rows() exposes the tap targets of the last build.
 */
#include "fertilization/ui/list_culturas_tab_pages.h"

#include "fertilization/ui/card_cultura_tab.h"
#include "kit/unreadable_notice.h"
#include "kit/style.h"
#include "kit/tap_target.h"

#include <QFrame>
#include <QVBoxLayout>

namespace {
// This equality only decides whether to rebuild. Two empty optionals match and one empty does not;
// otherwise id, uuid, name and baseCode must all agree.
bool mesma(const std::optional<CulturaApi>& a, const std::optional<CulturaApi>& b)
{
    if (!a || !b)
        return a.has_value() == b.has_value();
    return a->id == b->id && a->uuid == b->uuid && a->nome == b->nome && a->baseCode == b->baseCode;
}
} // namespace

ListCulturasTabPages::ListCulturasTabPages(std::function<void(const CulturaApi&)> onTap, QWidget* parent)
    : QScrollArea(parent), m_onTap(std::move(onTap))
{
    setObjectName(QStringLiteral("listCulturasTabPages"));
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
}

bool ListCulturasTabPages::isEscolhida(const CulturaApi& cultura, const std::optional<CulturaApi>& escolhida)
{
    if (!escolhida)
        return false;
    // Order matters: when both have ids, the ids alone decide. Id 3 against id 3 is chosen even if
    // the uuids or names differ.
    if (cultura.id && escolhida->id)
        return *cultura.id == *escolhida->id;
    if (!cultura.uuid.isEmpty() && !escolhida->uuid.isEmpty())
        return cultura.uuid == escolhida->uuid;
    // Falls back to names, so every crop with no id, no uuid and the chosen crop's name is marked
    // as chosen.
    return cultura.nome == escolhida->nome;
}

void ListCulturasTabPages::setCulturas(const RecordList<CulturaApi>& culturas, const std::optional<CulturaApi>& escolhida)
{
    // m_built forces the first call to build, even for an empty list with no choice.
    bool iguais = m_built && culturas.size() == m_culturas.size() && culturas.leftOut() == m_culturas.leftOut() &&
                  mesma(escolhida, m_escolhida);
    // Compares element by element and stops at the first difference.
    for (qsizetype i = 0; iguais && i < culturas.size(); ++i)
        iguais = mesma(culturas[i], m_culturas[i]);
    if (iguais)
        return;
    m_culturas = culturas;
    m_escolhida = escolhida;
    m_built = true;
    m_rows.clear();

    auto* list = new QWidget;
    list->setObjectName(QStringLiteral("culturasList"));
    list->setAutoFillBackground(true);
    QPalette ground = list->palette();
    ground.setColor(QPalette::Window, Style::surface);
    list->setPalette(ground);
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new UnreadableNotice(list, m_culturas.leftOut()));
    for (const CulturaApi& cultura : m_culturas) {
        auto* row = new TapTarget(list);
        row->setObjectName(QStringLiteral("culturaRow"));
        const bool chosen = isEscolhida(cultura, m_escolhida);
        row->setProperty("escolhida", chosen);
        row->setAutoFillBackground(true);
        QPalette palette = row->palette();
        palette.setColor(QPalette::Window, chosen ? Style::accentTintStrong : Style::surface);
        row->setPalette(palette);
        auto* inside = new QVBoxLayout(row);
        inside->setContentsMargins(16, 10, 16, 10);
        inside->addWidget(new CardCulturaTab(cultura, row));
        // cultura is captured by value, so the callback still gets this row's crop after
        // m_culturas is replaced.
        connect(row, &TapTarget::tapped, this, [this, cultura] {
            if (m_onTap)
                m_onTap(cultura);
        });
        column->addWidget(row);
        auto* line = new QFrame(list);
        line->setFixedHeight(1);
        line->setAutoFillBackground(true);
        QPalette green = line->palette();
        green.setColor(QPalette::Window, Style::accent);
        line->setPalette(green);
        column->addWidget(line);
        m_rows.append(row);
    }
    column->addStretch(1);
    // The old list is taken out before setWidget, which would otherwise delete it at once.
    // deleteLater destroys it only after control returns to the event loop, so its rows are not
    // destroyed while a signal of theirs may still be running.
    QWidget* old = takeWidget();
    setWidget(list);
    if (old)
        old->deleteLater();
}

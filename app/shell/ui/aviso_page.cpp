/*
 * Builds the notice page from a static table of sections, rows and dividers. The constructor makes
 * one label for each section or row, in table order, and retranslate later fills them by calling
 * each entry's catalogue getter. Because both walks use the same table and skip dividers, the i-th
 * label always matches the i-th non-divider entry, and texts reads the labels back in that order.
 */
#include "shell/ui/aviso_page.h"

#include "kit/style.h"
#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "shell/ui/texts_of.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {


using Text = QString (AppLocalizations::*)() const;

// One table entry: a divider has neither text nor icon, a section has only a text getter, and a
// row has a getter and an icon.
struct Item {
    enum Kind { section, row, divider } kind;
    Text text = nullptr;
    MaterialIcon::Code icon = 0;
};

// Built once. Its order is the page's order, so editing it changes the labels and the texts
// together.
const QList<Item>& items()
{
    static const QList<Item> list{
        {Item::section, &AppLocalizations::avisoEstabilidadeTitulo},
        {Item::row, &AppLocalizations::avisoEstabilidadeSubtitulo, MaterialIcon::warningAmber},
        {Item::divider},
        {Item::section, &AppLocalizations::avisoFuncionalidadesIndisponiveisTitulo},
        {Item::row, &AppLocalizations::avisoFuncionalidadesIndisponiveisSubtitulo, MaterialIcon::map},
        {Item::divider},
        {Item::section, &AppLocalizations::avisoEmDesenvolvimentoTitulo},
        {Item::row, &AppLocalizations::avisoEmDesenvolvimentoCalculoAdubacao, MaterialIcon::science},
        {Item::row, &AppLocalizations::avisoEmDesenvolvimentoMapeamentoCampos, MaterialIcon::map},
        {Item::row, &AppLocalizations::avisoEmDesenvolvimentoAmostragemSolos, MaterialIcon::inventory2},
        {Item::row, &AppLocalizations::avisoEmDesenvolvimentoCalculosPlantio, MaterialIcon::calculate},
    };
    return list;
}

} // namespace

AvisoPage::AvisoPage(QWidget* parent) : ScaffoldApp(parent)
{
    setObjectName(u"avisoPage"_s);
    setAppBar(new AppBarApp);

    auto* scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(8, 8, 8, 16);
    column->setSpacing(0);
    for (const Item& item : items()) {
        // A divider is a 1-pixel line with 8 pixels of space above and below. It gets no label, so
        // it takes no slot in m_labels.
        if (item.kind == Item::divider) {
            auto* line = new QFrame(list);
            line->setFixedHeight(1);
            line->setStyleSheet(u"background: %1; border: none;"_s.arg(Style::css(Style::divider)));
            column->addSpacing(8);
            column->addWidget(line);
            column->addSpacing(8);
            continue;
        }
        auto* label = new QLabel(list);
        // Plain text, so a catalogue string is never read as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        m_labels << label;
        if (item.kind == Item::section) {
            label->setFont(KitMetrics::font(17, QFont::Bold));
            label->setStyleSheet(u"color: %1;"_s.arg(KitMetrics::css(Style::accentDark)));
            label->setContentsMargins(16, 12, 16, 4);
            column->addWidget(label);
            continue;
        }
        auto* row = new QHBoxLayout;
        row->setContentsMargins(16, 10, 16, 10);
        row->setSpacing(20);
        auto* icon = new QLabel(list);
        // The icon stays 24×24 and aligned to the top, so it sits beside the first line when the
        // text wraps.
        icon->setPixmap(MaterialIcon::pixmap(item.icon, 24, Style::textMuted));
        icon->setFixedSize(24, 24);
        row->addWidget(icon, 0, Qt::AlignTop);
        label->setFont(KitMetrics::font(15));
        label->setStyleSheet(Style::textColorCss(Style::textBody));
        row->addWidget(label, 1);
        column->addLayout(row);
    }
    column->addStretch(1);
    scroll->setWidget(list);
    setBody(scroll);

    // The texts follow each later language change; the first call fills them now.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AvisoPage::retranslate);
    retranslate();
}

QStringList AvisoPage::texts() const
{
    QStringList out;
    for (const QLabel* label : m_labels)
        out << label->text();
    return out;
}

void AvisoPage::retranslate()
{
    const AppLocalizations* texts = textsOf(this);
    // When textsOf gives no catalogue, the title and labels keep what they already show.
    if (!texts)
        return;
    appBar()->setTitle(texts->avisoTitulo());
    int i = 0;
    for (const Item& item : items())
        if (item.kind != Item::divider)
            m_labels[i++]->setText((texts->*item.text)());
}

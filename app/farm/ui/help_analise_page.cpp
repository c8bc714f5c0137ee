/*
 * Builds the soil analysis help screen: eleven localized paragraphs stacked in a scrolling column
 * under a localized app bar title. The constructor renders once, then again each time the
 * localization scope reports a change, so a language switch rebuilds the whole body with the new
 * texts.
 */
#include "farm/ui/help_analise_page.h"

#include "kit/app_bar_app.h"
#include "kit/kit_metrics.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

HelpAnalisePage::HelpAnalisePage(QWidget* parent) : ScaffoldApp(parent)
{
    setObjectName(u"helpAnalisePage"_s);
    setAppBar(new AppBarApp);
    // Connecting before the first render means every later language change runs render again,
    // which builds a fresh scroll area and hands it to setBody.
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &HelpAnalisePage::render);
    render();
}

void HelpAnalisePage::render()
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    // With no catalogue loaded yet the page is left as it is; the next changed signal renders it.
    if (!texts)
        return;
    appBar()->setTitle(texts->helpAnaliseTitulo());
    const QString paragraphs[] = {texts->helpAnaliseTexto1(), texts->helpAnaliseTexto2(), texts->helpAnaliseTexto3(),
                                  texts->helpAnaliseTexto4(), texts->helpAnaliseTexto5(), texts->helpAnaliseTexto6(),
                                  texts->helpAnaliseTexto7(), texts->helpAnaliseTexto8(), texts->helpAnaliseTexto9(),
                                  texts->helpAnaliseTexto10(), texts->helpAnaliseTexto11()};
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* column = new QWidget;
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(14);
    for (const QString& text : paragraphs) {
        auto* label = new QLabel(text, column);
        label->setWordWrap(true);
        label->setFont(KitMetrics::font(15));
        layout->addWidget(label);
    }
    layout->addStretch(1);
    scroll->setWidget(column);
    setBody(scroll);
}

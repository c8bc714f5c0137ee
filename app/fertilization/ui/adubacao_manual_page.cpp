/*
 * Shows a scaffold with an app bar and an empty body. render sets the bar's title from the current
 * catalogue, at construction and again on each language change, and does nothing while no
 * catalogue is loaded.
 */
#include "fertilization/ui/adubacao_manual_page.h"

#include "kit/app_bar_app.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

AdubacaoManualPage::AdubacaoManualPage(QWidget* parent) : ScaffoldApp(parent)
{
    setObjectName(u"adubacaoManualPage"_s);
    setAppBar(new AppBarApp);
    setBody(new QWidget);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AdubacaoManualPage::render);
    render();
}

void AdubacaoManualPage::render()
{
    if (const AppLocalizations* texts = LocalizationScope::instance().catalogue().get())
        appBar()->setTitle(texts->adubacaoManualTitulo());
}

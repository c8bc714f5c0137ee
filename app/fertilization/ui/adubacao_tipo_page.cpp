/*
 * Lists the kinds of new fertilization as buttons and opens the chosen form. render() builds the
 * buttons from the current localization catalogue and runs again each time the catalogue changes.
 * Each button creates its form only when tapped. abrirForm() pushes the form through Nav, waits
 * until the form closes and then pops the chooser.
 */
#include "fertilization/ui/adubacao_tipo_page.h"

#include "common/async.h"
#include "common/ui/destinations.h"
#include "common/ui/nav.h"
#include "fertilization/ui/button_tipo_adubacao.h"
#include "fertilization/ui/nova_adubacao_page.h"
#include "fertilization/ui/nova_adubacao_pastagem_acre_page.h"
#include "kit/app_bar_app.h"
#include "l10n/localizations.h"
#include "common/app_locale.h"

#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Opens the form and, once it has closed, closes the chooser.
QCoro::Task<> abrirForm(QPointer<QWidget> chooser, QWidget* form)
{
    // A chooser that is already gone or a null form ends the task before anything is pushed.
    if (!chooser || !form)
        co_return;
    QWidget* contexto = chooser.data();
    (void)co_await Nav::push(contexto, form);
    if (chooser)
        Nav::pop(chooser.data());
}

} // namespace

AdubacaoTipoPage::AdubacaoTipoPage(QWidget* parent) : ScaffoldApp(parent)
{
    setObjectName(u"adubacaoTipoPage"_s);
    setAppBar(new AppBarApp);
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget;
    m_column = new QVBoxLayout(content);
    m_column->setContentsMargins(16, 16, 16, 16);
    m_column->setSpacing(12);
    scroll->setWidget(content);
    setBody(scroll);
    connect(&LocalizationScope::instance(), &LocalizationScope::changed, this, &AdubacaoTipoPage::render);
    render();
}

void AdubacaoTipoPage::render()
{
    // With no catalogue loaded, render keeps the buttons it drew last time.
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts)
        return;
    appBar()->setTitle(texts->adubacaoTipoMetodosTitulo());
    // Takes out the previous buttons so that a language change does not leave them doubled.
    // deleteLater lets a button that is still emitting finish first.
    while (QLayoutItem* item = m_column->takeAt(0)) {
        if (QWidget* w = item->widget())
            w->deleteLater();
        delete item;
    }
    QPointer<QWidget> self(this);
    const auto add = [&](const QString& nome, const QString& imagem, MaterialIcon::Code standIn, const QString& titulo,
                         const QString& subtitulo, std::function<QWidget*()> form, bool disponivel) {
        // The factory runs inside the tap, so each tap builds a new form.
        auto* botao = new ButtonTipoAdubacao(
            {[self, form] { Async::start(abrirForm(self, form())); }, imagem, standIn, titulo, subtitulo});
        botao->setObjectName(nome);
        botao->setEnabled(disponivel);
        m_column->addWidget(botao);
    };
    // The table-based kind is offered only when the current locale counts as Brazilian.
    if (AppLocale::currentIsBrazilian())
        add(u"adubacaoTipoTabelada"_s, u"table"_s, MaterialIcon::checkBoxOutline, texts->adubacaoTipoTabelada(), {},
            [] { return new NovaAdubacaoPage; }, true);
    add(u"adubacaoTipoAvancada"_s, u"lupa"_s, MaterialIcon::search, texts->adubacaoTipoAvancada(), {},
        [] { return Destinations::makePage(Destination::novaAdubacaoCompleta); },
        Destinations::hasPage(Destination::novaAdubacaoCompleta));
    add(u"adubacaoTipoPastagemAcre"_s, u"acre"_s, MaterialIcon::spa, texts->adubacaoPastagemAcreTitulo(),
        texts->adubacaoPastagemAcreSubtitulo(), [] { return new NovaAdubacaoPastagemAcrePage; }, true);
    m_column->addStretch(1);
}

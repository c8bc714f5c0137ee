// Pictures of the kit for a person to look at: set GLEBORA_SHOTS_DIR to a
// folder and run this test; without it the test is skipped.
#include "common/ui/nav.h"
#include "kit/app_bar_app.h"
#include "kit/floating_action_button_app.h"
#include "kit/mensagem_lista_vazia.h"
#include "kit/modal_confirm_action.h"
#include "kit/modal_info.h"
#include "common/app_colors.h"
#include "kit/modal_select_one_item.h"
#include "kit/popup_menu_button_app.h"
#include "kit/save_button.h"
#include "kit/scaffold_app.h"
#include "kit/select_one_item_dialog.h"
#include "kit/snack_bar_app.h"
#include "kit/confirm_dialog.h"
#include "shell/ui/app_theme.h"

#include "kit_fixture.h"
#include "support/shots.h"

#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds a sample list card for the pictures: a white rounded box with a title, a subtitle and a
// popup menu whose Editar and Excluir entries have empty actions.
QWidget* card(const QString& title, const QString& subtitle)
{
    auto* c = new QWidget;
    c->setObjectName(u"card"_s);
    // A plain QWidget needs WA_StyledBackground to paint the style sheet's background and border;
    // without it the card shows no box.
    c->setAttribute(Qt::WA_StyledBackground);
    c->setStyleSheet(u"QWidget#card { background: white; border: 1px solid #E0E0E0; border-radius: 8px; }"_s);
    auto* row = new QHBoxLayout(c);
    row->setContentsMargins(16, 12, 4, 12);
    auto* texts = new QVBoxLayout;
    auto* t1 = new QLabel(title);
    t1->setStyleSheet(u"color: #23AF50; font-weight: 700; font-size: 17px; border: none;"_s);
    auto* t2 = new QLabel(subtitle);
    t2->setStyleSheet(u"color: #757575; font-size: 14px; border: none;"_s);
    texts->addWidget(t1);
    texts->addWidget(t2);
    // Stretch factor 1 gives the texts the spare width and pushes the menu button to the right
    // end.
    row->addLayout(texts, 1);
    QList<PopupItem> items;
    items.append(PopupItem{u"Editar"_s, {}, MaterialIcon::edit});
    items.append(PopupItem{u"Excluir"_s, {}, MaterialIcon::deleteOutline});
    row->addWidget(new PopupMenuButtonApp(items));
    return c;
}

} // namespace

using Screenshots = KitFixture;

TEST_F(Screenshots, ScaffoldWithSnackAndPicker)
{
    // Without a folder from shotsDir() the test is skipped before any window work.
    if (shotsDir().isEmpty())
        GTEST_SKIP() << "GLEBORA_SHOTS_DIR is not set";
    // Applies the app theme at scale 1.0 before any widget of the pictures is built.
    AppTheme::apply(*qApp, 1.0);
    window->resize(1200, 760);
    pumpEvents(20);

    auto* page = new ScaffoldApp;
    auto* bar = new AppBarApp(u"Análises de solo"_s);
    bar->addAction(MaterialIcon::search, {}, {});
    page->setAppBar(bar);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(10);
    column->addWidget(card(u"Fazenda Boa Vista - Talhão 3"_s, u"Análise de 12/03/2024 · Argiloso"_s));
    column->addWidget(card(u"Sítio Santa Rita - Talhão 1"_s, u"Análise de 02/02/2024 · Textura média"_s));
    column->addWidget(card(u"Fazenda Primavera - Pivô 2"_s, u"Análise de 15/11/2023 · Muito argiloso"_s));
    column->addStretch(1);
    column->addWidget(new SaveButton({}));
    page->setBody(body);
    page->setFloatingActionButton(new FloatingActionButtonApp);
    auto task = Nav::push(root, page);
    // A long pump so the pushed page is laid out and painted before the first capture.
    pumpEvents(300);

    // The first snack bar uses the default status; the next two pass warning and error, and each
    // is captured after 50 events.
    SnackBarApp::show(page, u"Registro salvo com sucesso!"_s);
    pumpEvents(50);
    saveShot(window, u"scaffold_snack_success.png"_s);
    SnackBarApp::show(page, u"Informe o pH desejado."_s, Status::warning);
    pumpEvents(50);
    saveShot(window, u"scaffold_snack_warning.png"_s);
    SnackBarApp::show(page, u"Não foi possível salvar a análise."_s, Status::error);
    pumpEvents(50);
    saveShot(window, u"scaffold_snack_error.png"_s);
    // Removes the last snack bar before the next page is pushed over this one.
    SnackBarApp::hideCurrent(page);

    auto* empty = new ScaffoldApp;
    empty->setAppBar(new AppBarApp(u"Propriedades"_s));
    empty->setBody(new MensagemListaVazia(u"Nenhuma propriedade cadastrada"_s, [] {}));
    empty->setFloatingActionButton(new FloatingActionButtonApp);
    auto emptyTask = Nav::push(page, empty);
    pumpEvents(300);
    saveShot(window, u"empty_list.png"_s);
    // Loading is switched on for the lower page before the empty page is popped, so the next
    // picture shows that page's busy layer.
    page->setLoading(true);
    Nav::pop(empty);
    pumpEvents(300);
    saveShot(window, u"scaffold_busy.png"_s);
    page->setLoading(false);

    QList<ItemModal<int>> items;
    // Each item's id string and value come from the list size at the moment of adding, so ids run
    // from "0" to "6" and the preselected "1" is the second item, Calcário Dolomítico.
    auto add = [&items](const QString& t, std::optional<QString> s, std::optional<QString> w = std::nullopt) {
        items.append(ItemModal<int>{QString::number(items.size()), t, s, int(items.size()), w});
    };
    add(u"Calcário Calcítico"_s, u"PRNT 85% · CaO 48% · MgO 3%"_s);
    add(u"Calcário Dolomítico"_s, u"PRNT 90% · CaO 30% · MgO 18%"_s);
    add(u"Calcário Magnesiano"_s, u"PRNT 80% · CaO 41% · MgO 8%"_s);
    add(u"Cloreto de potássio"_s, u"Kinf(2)O 60%"_s);
    // Gesso agrícola is the only item given the third, warning argument.
    add(u"Gesso agrícola"_s, u"Sem garantia de PRNT"_s, u"Não serve para calagem"_s);
    add(u"Superfosfato simples"_s, u"Pinf(2)Oinf(5) 18%"_s);
    add(u"Ureia"_s, std::nullopt);
    auto pick = modalSelectOneItem<int>(page, u"1"_s, items, u"Calcários"_s, []() -> QCoro::Task<> { co_return; });
    pumpEvents(200);
    auto* d = window->findChild<SelectOneItemDialog*>();
    ASSERT_NE(d, nullptr);
    saveShot(d, u"picker.png"_s);
    // Search mode is turned on and "calc" typed, so the second picture shows the filtered list.
    d->controller()->setSearch(true);
    d->searchField()->setText(u"calc"_s);
    pumpEvents(50);
    saveShot(d, u"picker_search.png"_s);
    d->reject();
    await(std::move(pick));

    auto pickEmpty = modalSelectOneItem<int>(page, std::nullopt, {}, u"Culturas"_s, []() -> QCoro::Task<> { co_return; });
    pumpEvents(200);
    // The rejected dialog from the first picker may still be a child of the window, so only the
    // visible one is taken.
    d = nullptr;
    for (auto* c : window->findChildren<SelectOneItemDialog*>())
        if (c->isVisible())
            d = c;
    ASSERT_NE(d, nullptr);
    saveShot(d, u"picker_empty.png"_s);
    d->reject();
    await(std::move(pickEmpty));

    // Each confirm modal is captured, rejected, and its task awaited before the next modal opens.
    auto ask = ModalConfirmAction::confirmDelete(page);
    pumpEvents(200);
    ConfirmDialog* c = openDialog<ConfirmDialog>();
    ASSERT_NE(c, nullptr);
    saveShot(c, u"confirm_delete.png"_s);
    c->reject();
    await(std::move(ask));
    auto ask2 = ModalConfirmAction::confirm(page, QString(), u"Falar com o desenvolvedor"_s);
    pumpEvents(200);
    c = openDialog<ConfirmDialog>();
    ASSERT_NE(c, nullptr);
    saveShot(c, u"confirm.png"_s);
    c->reject();
    await(std::move(ask2));

    // modalInfo returns the dialog itself, so it is captured and closed directly, with no lookup.
    QDialog* info = modalInfo(page,
                              u"O método da saturação por bases eleva a saturação do solo ao valor desejado para a "
                              "cultura. A necessidade de calagem é calculada a partir da CTC a pH 7, da saturação "
                              "atual e da desejada, corrigida pelo PRNT do calcário."_s,
                              u"Saturação por bases"_s, AppColors::primary);
    pumpEvents(200);
    saveShot(info, u"info.png"_s);
    info->reject();
    pumpEvents(20);

    // Popping the first page ends the task from its push, and awaiting it lets the test finish
    // cleanly.
    Nav::pop(page);
    await(std::move(task));
}

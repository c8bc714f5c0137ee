#include "common/app_colors.h"
#include "kit/confirm_dialog.h"
#include "kit/modal_confirm_action.h"
#include "kit/modal_info.h"

#include "kit_fixture.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;

using DialogsTest = KitFixture;

TEST_F(DialogsTest, DeleteConfirmationAnswersTrueFalseOrNothing)
{
    // Confirm.
    auto yes = ModalConfirmAction::confirmDelete(root);
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Confirmar exclusão"_s);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"Tem certeza de que deseja excluir?"_s);
    EXPECT_EQ(dialog->cancelButton()->text(), u"Cancelar"_s);
    EXPECT_EQ(dialog->actionButton()->text(), u"Excluir"_s);
    EXPECT_TRUE(dialog->isModal());
    // On the desktop the card is at most 450 wide, centred over the window.
    EXPECT_LE(dialog->panel()->width(), 450);
    EXPECT_EQ(dialog->geometry().size(), window->size());
    QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
    EXPECT_EQ(await(std::move(yes)), std::optional<bool>(true));

    // Cancel.
    auto no = ModalConfirmAction::confirmDelete(root, u"Excluir campo"_s, u"O campo será excluído."_s);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Excluir campo"_s);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"O campo será excluído."_s);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(await(std::move(no)), std::optional<bool>(false));

    // Escape dismisses: nothing.
    auto escaped = ModalConfirmAction::confirmDelete(root);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(await(std::move(escaped)), std::nullopt);

    // A click beside the card dismisses too.
    auto beside = ModalConfirmAction::confirmDelete(root);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(await(std::move(beside)), std::nullopt);
}

TEST_F(DialogsTest, EnterDoesNotConfirmADeletionByAccident)
{
    auto answer = ModalConfirmAction::confirmDelete(root);
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::keyClick(dialog, Qt::Key_Return);
    EXPECT_NE(await(std::move(answer)), std::optional<bool>(true));
}

TEST_F(DialogsTest, ConfirmShowsTheDefaultSubtitleOnlyWhenTheGivenOneIsEmpty)
{
    auto empty = ModalConfirmAction::confirm(root, QString(), u"Contato"_s);
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Contato"_s);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"Deseja confirmar a ação?"_s);
    EXPECT_EQ(dialog->actionButton()->text(), u"Confirmar"_s);
    EXPECT_LE(dialog->panel()->width(), 500);
    QTest::mouseClick(dialog->actionButton(), Qt::LeftButton);
    EXPECT_EQ(await(std::move(empty)), std::optional<bool>(true));

    auto given = ModalConfirmAction::confirm(root, u"Abrir o WhatsApp?"_s, u"Contato"_s);
    dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->subtitleLabel()->text(), u"Abrir o WhatsApp?"_s);
    QTest::keyClick(dialog, Qt::Key_Escape);
    EXPECT_EQ(await(std::move(given)), std::nullopt);
}

TEST_F(DialogsTest, TheDialogsTextsFollowTheLanguageInForce)
{
    LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsEn>());
    auto answer = ModalConfirmAction::confirmDelete(root);
    ConfirmDialog* dialog = openDialog<ConfirmDialog>();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->titleLabel()->text(), u"Confirm deletion"_s);
    EXPECT_EQ(dialog->actionButton()->text(), u"Delete"_s);
    QTest::mouseClick(dialog->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(await(std::move(answer)), std::optional<bool>(false));
}

TEST_F(DialogsTest, InformationDialogReturnsAtOnceAndClosesWithItsButton)
{
    QPointer<QDialog> dialog = modalInfo(root, u"O método SMP usa o índice do laudo."_s, u"Método SMP"_s);
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(dialog->isVisible());
    auto* title = dialog->findChild<QLabel*>(u"infoTitle"_s);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), u"Método SMP"_s);
    EXPECT_TRUE(title->styleSheet().contains(AppColors::red.name(), Qt::CaseInsensitive));
    auto* close = dialog->findChild<QPushButton*>(u"infoClose"_s);
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), u"Fechar"_s);
    QTest::mouseClick(close, Qt::LeftButton);
    pumpEvents();
    EXPECT_TRUE(dialog.isNull());

    QPointer<QDialog> green = modalInfo(root, u"Alterado."_s, u"Sucesso"_s, AppColors::primary);
    EXPECT_TRUE(green->findChild<QLabel*>(u"infoTitle"_s)->styleSheet().contains(AppColors::primary.name(),
                                                                                   Qt::CaseInsensitive));
    QTest::keyClick(green, Qt::Key_Escape);
    pumpEvents();
    EXPECT_TRUE(green.isNull());
}

TEST_F(DialogsTest, ALongInformationScrollsInsideTheWindowWithTheButtonAtItsEnd)
{
    QString message;
    for (int i = 0; i < 200; ++i)
        message += u"Linha %1 de uma explicação longa do método.\n"_s.arg(i);
    QPointer<QDialog> dialog = modalInfo(root, message, u"Explicação"_s);
    pumpEvents(20);
    auto* overlay = static_cast<OverlayDialog*>(dialog.data());
    const QRect card = overlay->panel()->geometry();
    EXPECT_GE(card.top(), 8);
    EXPECT_LE(card.bottom(), window->height() - 8);
    auto* scroll = overlay->panel()->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    auto* close = dialog->findChild<QPushButton*>(u"infoClose"_s);
    scroll->ensureWidgetVisible(close);
    QTest::mouseClick(close, Qt::LeftButton);
    pumpEvents();
    EXPECT_TRUE(dialog.isNull());
}

#pragma once

#include "common/ui/navigator.h"
#include "kit/confirm_dialog.h"
#include "l10n/localizations.h"

#include "support/fake_platform.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

// A window with a page stack, its texts in Portuguese: what the kit's
// widgets and dialogs need around them.
class KitFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        window = new QWidget;
        window->resize(1000, 700);
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(window);
        layout->addWidget(nav);
        root = new QWidget;
        root->setObjectName(QStringLiteral("rootPage"));
        nav->setFirstPage(root);
        LocalizationScope::instance().install(window, std::make_shared<AppLocalizationsPt>());
        window->show();
        (void)QTest::qWaitForWindowExposed(window, TestWaits::deadlineMs(5000));
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                d->reject();
        pumpEvents(10);
        LocalizationScope::instance().clear();
        delete window;
        pumpEvents(10);
    }

    // The dialog of this kind shown now, if any.
    template<typename D>
    D* shownDialog() const
    {
        for (D* d : window->findChildren<D*>())
            if (d->isVisible())
                return d;
        return nullptr;
    }
    // The dialog of this kind, once it shows (null if none does).
    template<typename D>
    D* openDialog() const
    {
        waitUntil([this] { return shownDialog<D>() != nullptr; });
        return shownDialog<D>();
    }

    // Answers the delete question that is open: yes deletes, no keeps.
    void answerDelete(bool yes)
    {
        ConfirmDialog* dialog = openDialog<ConfirmDialog>();
        ASSERT_NE(dialog, nullptr);
        (yes ? dialog->actionButton() : dialog->cancelButton())->click();
        pumpEvents(10);
    }

    QWidget* window = nullptr;
    Navigator* nav = nullptr;
    QWidget* root = nullptr;
};

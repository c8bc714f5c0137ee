/*
 * Asks whether a planter calibration is for seed or fertilizer, in an overlay dialog that one
 * coroutine builds, runs and reads. Each option is a tap target with a picture over a bold label.
 * A tap writes "SEMENTE" or "ADUBO" into a shared optional and then accepts the dialog. The
 * optional is held by a shared pointer, so the answer outlives the dialog, which deletes itself on
 * close. Without localized texts or a context, the coroutine answers nothing at once and shows no
 * dialog.
 */
#include "calibration/ui/modal_select_tipo_regulagem_plantadeira.h"

#include "kit/app_bar_app.h"
#include "kit/asset_picture.h"
#include "kit/kit_metrics.h"
#include "kit/overlay_dialog.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The picture is a square of the given side and takes no mouse events, so a tap anywhere on it
// reaches the TapTarget.
TapTarget* option(const QString& asset, MaterialIcon::Code mark, const QString& text, int side)
{
    auto* target = new TapTarget;
    target->setCursor(Qt::PointingHandCursor);
    target->setStyleSheet(u"TapTarget { background: transparent; border: none; border-radius: 12px; }"
                          "TapTarget:hover { background: %1; }"_s.arg(Style::css(Style::thumbnailGround)));
    auto* column = new QVBoxLayout(target);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    auto* picture = new AssetPictureView(asset, mark, AssetPictureView::Fit::contain);
    picture->setFixedSize(side, side);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(picture, 0, Qt::AlignHCenter);
    auto* label = new QLabel(text);
    // Plain text keeps a translated label from ever being read as rich-text markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(KitMetrics::font(20, QFont::Bold));
    label->setStyleSheet(u"color: %1; background: transparent;"_s.arg(Style::css(Style::accent)));
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(label);
    return target;
}

} // namespace

QCoro::Task<std::optional<QString>> modalSelectTipoRegulagemPlantadeira(QWidget* context)
{
    const AppLocalizations* texts = LocalizationScope::instance().catalogue().get();
    if (!texts || !context)
        co_return std::nullopt;
    auto* dialog = new OverlayDialog(context);
    dialog->setObjectName(u"tipoRegulagemPlantadeira"_s);
    // The dialog deletes itself when closed, so nothing here may touch it after run returns.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The answer lives in a shared pointer that both the choose lambda and this coroutine hold, so
    // it can still be read after the dialog is deleted.
    auto chosen = std::make_shared<std::optional<QString>>();

    auto* panel = new QWidget;
    panel->setObjectName(u"tipoRegulagemPanel"_s);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(u"QWidget#tipoRegulagemPanel { background: %1; }"_s.arg(Style::css(Style::surface)));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(0, 0, 0, 0);
    auto* bar = new AppBarApp(texts->selecioneTipoDeRegulagem());
    // Both the back callback and choose check the guard, so a callback that fires after the dialog
    // is gone does nothing.
    QPointer<OverlayDialog> guard(dialog);
    bar->setOnBack([guard] {
        if (guard)
            guard->reject();
    });
    column->addWidget(bar);
    column->addStretch(1);
    // The side is half of 35% of the window width, with a floor of 96. For example, a window 1280
    // wide gives 224, and a window 400 wide gives 70, which is raised to 96.
    const int side = std::max(96, int(KitMetrics::windowSize(context).width() * 0.35 * 0.5));
    const auto choose = [guard, chosen](const QString& answer) {
        *chosen = answer;
        if (guard)
            guard->accept();
    };
    auto* semente = option(u"assets/images/seed.png"_s, MaterialIcon::spa, texts->modalTipoRegulagemPlantadeiraSemente(), side);
    semente->setObjectName(u"tipoRegulagemSemente"_s);
    // The dialog is the context of the connection, so the connection ends when the dialog is
    // deleted.
    QObject::connect(semente, &TapTarget::tapped, dialog, [choose] { choose(u"SEMENTE"_s); });
    column->addWidget(semente, 0, Qt::AlignHCenter);
    column->addSpacing(24);
    auto* adubo = option(u"assets/images/fertilizer_2.png"_s, MaterialIcon::landscape,
                         texts->modalTipoRegulagemPlantadeiraAdubo(), side);
    adubo->setObjectName(u"tipoRegulagemAdubo"_s);
    QObject::connect(adubo, &TapTarget::tapped, dialog, [choose] { choose(u"ADUBO"_s); });
    column->addWidget(adubo, 0, Qt::AlignHCenter);
    column->addStretch(1);
    dialog->setPanel(panel, 1020, 0, true);

    QDialog* shown = dialog;
    co_await OverlayDialog::run(shown);
    // The result is whatever choose stored; it stays nullopt after the back arrow or any other
    // close.
    co_return *chosen;
}

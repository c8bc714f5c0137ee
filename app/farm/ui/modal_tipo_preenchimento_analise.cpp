/*
 * Offers the ways to fill in a soil analysis (camera, gallery, PDF file or manual entry) as a
 * bottom sheet. modosPreenchimentoDisponiveis decides which modes exist; the sheet shows one
 * tappable row per available mode in a fixed order; modalTipoPreenchimentoAnalise awaits the sheet
 * and returns the tapped mode, or nothing when the sheet closes any other way or the context is
 * gone.
 */
#include "farm/ui/modal_tipo_preenchimento_analise.h"

#include "common/app_settings.h"
#include "common/scanner_app.h"
#include "kit/kit_metrics.h"
#include "kit/material_icon.h"
#include "kit/style.h"
#include "kit/tap_target.h"
#include "l10n/localizations.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kSheetMaxWidth = 640;

// One possible row: its mode, icon, localized title and whether it carries the experimental badge.
struct Opcao {
    EnTipoPreenchimento modo;
    MaterialIcon::Code icon;
    QString title;
    bool experimental;
};

} // namespace

TipoPreenchimentoSheet::TipoPreenchimentoSheet(QWidget* context, const QList<EnTipoPreenchimento>& modos)
    : OverlayDialog(context)
{
    setObjectName(u"tipoPreenchimentoSheet"_s);
    const AppLocalizations& texts = t();
    // Rows always appear in this order, whatever the order of modos.
    const Opcao opcoes[] = {
        {EnTipoPreenchimento::camera, MaterialIcon::photoCamera, texts.analiseEntradaTirarFoto(), true},
        {EnTipoPreenchimento::galeria, MaterialIcon::photoLibrary, texts.analiseEntradaCarregarGaleria(), true},
        {EnTipoPreenchimento::arquivo, MaterialIcon::pictureAsPdf, texts.analiseEntradaCarregarPdf(), true},
        {EnTipoPreenchimento::manual, MaterialIcon::editNote, texts.analiseEntradaPreenchimentoManual(), false},
    };

    auto* panel = new QWidget(this);
    panel->setObjectName(u"tipoPreenchimentoPanel"_s);
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet(u"QWidget#tipoPreenchimentoPanel { background: %1;"
                         " border-top-left-radius: 25px; border-top-right-radius: 25px; }"_s
                             .arg(Style::css(Style::surface)));
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(20, 20, 20, 16);
    column->setSpacing(6);
    auto* title = new QLabel(texts.analiseEntradaMetodoTitulo(), panel);
    title->setObjectName(u"tipoPreenchimentoTitulo"_s);
    title->setWordWrap(true);
    title->setFont(KitMetrics::fontAt(KitMetrics::fontSize(context, 18), QFont::Bold));
    title->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::accent)));
    column->addWidget(title);
    column->addSpacing(8);

    const double body = KitMetrics::fontSize(context, 16);
    for (const Opcao& o : opcoes) {
        // A mode not in the list gets no row; a mode listed twice still gets one row.
        if (!modos.contains(o.modo))
            continue;
        auto* row = new TapTarget(panel);
        row->setObjectName(u"tipoPreenchimentoOpcao"_s);
        row->setStyleSheet(u"TapTarget { border-radius: 12px; } TapTarget:hover { background: %1; }"_s.arg(
            Style::css(Style::thumbnailGround)));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(8, 8, 8, 8);
        line->setSpacing(14);
        auto* icon = new QLabel(row);
        icon->setFixedSize(44, 44);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(MaterialIcon::pixmap(o.icon, 24, Style::accent));
        QColor tint = Style::accent;
        // A faint accent circle behind the icon: alpha 30 of 255.
        tint.setAlpha(30);
        icon->setStyleSheet(u"background: %1; border-radius: 22px;"_s.arg(KitMetrics::css(tint)));
        line->addWidget(icon);
        auto* texts2 = new QVBoxLayout;
        texts2->setSpacing(2);
        auto* name = new QLabel(o.title, row);
        name->setFont(KitMetrics::fontAt(body, QFont::DemiBold));
        name->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::textDark)));
        texts2->addWidget(name);
        if (o.experimental) {
            auto* badge = new QLabel(u"Experimental"_s, row); // the same word in every language
            badge->setObjectName(u"tipoPreenchimentoBadge"_s);
            badge->setFont(KitMetrics::fontAt(body * 0.75));
            badge->setStyleSheet(u"color: %1;"_s.arg(Style::css(Style::emphasis)));
            texts2->addWidget(badge);
        }
        line->addLayout(texts2, 1);
        auto* chevron = new QLabel(row);
        chevron->setPixmap(MaterialIcon::pixmap(MaterialIcon::chevronRight, 24, Style::iconQuiet));
        line->addWidget(chevron);
        // Copied so the lambda does not refer to the array, which ends with the constructor.
        const EnTipoPreenchimento modo = o.modo;
        // A tap records its mode and accepts the dialog at once.
        connect(row, &TapTarget::tapped, this, [this, modo] {
            m_chosen = modo;
            done(QDialog::Accepted);
        });
        m_rows.append({modo, row});
        column->addWidget(row);
    }
    column->addStretch(1);
    // Height grows 70 per row on a 110 base: four rows give 390, manual alone gives 180.
    const int height = 110 + 70 * int(m_rows.size());
    setBottomSheet(panel, kSheetMaxWidth, height);
}

TapTarget* TipoPreenchimentoSheet::row(EnTipoPreenchimento modo) const
{
    // Linear search over the built rows; a mode that got no row gives nullptr.
    for (const auto& [m, row] : m_rows)
        if (m == modo)
            return row;
    return nullptr;
}

QCoro::Task<QList<EnTipoPreenchimento>> modosPreenchimentoDisponiveis()
{
    QList<EnTipoPreenchimento> modos;
    // Camera, gallery and file are offered only when an AI service key is set, and camera also
    // needs the scanner to report itself available; manual is always offered, last.
    if (!AppSettings::aiServiceKey().isEmpty()) {
        ScannerApp scanner;
        const bool scanner_ = co_await scanner.isAvailable();
        if (scanner_)
            modos.append(EnTipoPreenchimento::camera);
        modos.append(EnTipoPreenchimento::galeria);
        modos.append(EnTipoPreenchimento::arquivo);
    }
    modos.append(EnTipoPreenchimento::manual);
    co_return modos;
}

QCoro::Task<std::optional<EnTipoPreenchimento>> modalTipoPreenchimentoAnalise(QWidget* context)
{
    QPointer<QWidget> alive(context);
    const QList<EnTipoPreenchimento> modos = co_await modosPreenchimentoDisponiveis();
    // If the context was destroyed while the modes were being read, no sheet is shown.
    if (!alive)
        co_return std::nullopt;
    QPointer<TipoPreenchimentoSheet> sheet = new TipoPreenchimentoSheet(context, modos);
    QDialog* dialog = sheet.data();
    const int code = co_await OverlayDialog::run(dialog);
    std::optional<EnTipoPreenchimento> chosen;
    // The sheet is parented to the context and may be gone after run; a mode is returned only when
    // it still exists and the result was Accepted.
    if (sheet) {
        if (code == QDialog::Accepted)
            chosen = sheet->chosen();
        sheet->deleteLater();
    }
    co_return chosen;
}

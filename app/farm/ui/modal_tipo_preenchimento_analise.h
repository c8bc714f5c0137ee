#pragma once

#include "common/en_tipo_preenchimento.h"
#include "kit/overlay_dialog.h"

#include <QList>

#include <optional>

class TapTarget;

// The sheet that asks how a new analysis is entered: photographing the
// report, an image, a PDF file (these three read by the AI service) or by
// hand. Only the ways this installation offers are listed.
class TipoPreenchimentoSheet : public OverlayDialog {
    Q_OBJECT
public:
    TipoPreenchimentoSheet(QWidget* context, const QList<EnTipoPreenchimento>& modos);

    std::optional<EnTipoPreenchimento> chosen() const { return m_chosen; }
    // The row of a mode, or null when it is not offered.
    TapTarget* row(EnTipoPreenchimento modo) const;

private:
    std::optional<EnTipoPreenchimento> m_chosen;
    QList<std::pair<EnTipoPreenchimento, TapTarget*>> m_rows;
};

// The ways offered here: the AI rows only with the service's key, the
// camera only where there is a scanner; always the manual entry.
QCoro::Task<QList<EnTipoPreenchimento>> modosPreenchimentoDisponiveis();

// Opens the sheet; the chosen mode, or nothing when it was dismissed.
QCoro::Task<std::optional<EnTipoPreenchimento>> modalTipoPreenchimentoAnalise(QWidget* context);

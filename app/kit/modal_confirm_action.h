#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

// The yes-or-no question before a deletion or an action that leaves the
// application. The answer is true (confirmed), false (cancelled) or nothing
// (dismissed with Escape or a click beside the card); callers act on true only.
class ModalConfirmAction {
public:
    // Red "delete" question; title and subtitle default to the catalogue's
    // confirmarExclusao and modalConfirmDeleteSubtitle.
    static QCoro::Task<std::optional<bool>> confirmDelete(QWidget* context,
                                                          std::optional<QString> title = std::nullopt,
                                                          std::optional<QString> subTitle = std::nullopt);

    // Blue "confirm" question; an empty subtitle shows modalConfirmDefaultSubtitle.
    static QCoro::Task<std::optional<bool>> confirm(QWidget* context, QString subtitle, QString title);

    // Blue notice with a choice of one action beside "close": true when the
    // action was chosen.
    static QCoro::Task<std::optional<bool>> offer(QWidget* context, QString title, QString subtitle, QString action);

    // Whether to throw away the edits of a form left without saving; true
    // only for "discard".
    static QCoro::Task<std::optional<bool>> confirmDiscard(QWidget* context);
};

/*
 * Builds a word-wrapped plain-text label and, for each count, shows the text
 * UnreadableRows::notice gives, or hides the label when it gives none.
 */
#include "kit/unreadable_notice.h"

#include "common/unreadable_rows.h"
#include "kit/style.h"
#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

UnreadableNotice::UnreadableNotice(QWidget* parent, int leftOut) : QLabel(parent)
{
    setObjectName(u"unreadableNotice"_s);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setContentsMargins(16, 8, 16, 8);
    Style::apply(this, Style::Text::notice);
    setLeftOut(leftOut);
}

void UnreadableNotice::setLeftOut(int leftOut)
{
    const std::optional<QString> notice = UnreadableRows::notice(t(), leftOut);
    // The text is emptied too, so a hidden label keeps no old count.
    setText(notice.value_or(QString()));
    setVisible(notice.has_value());
}

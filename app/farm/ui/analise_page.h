#pragma once

#include "farm/analise_api.h"
#include "kit/scaffold_app.h"

#include <QPointer>

#include <optional>

class AnaliseController;
class InputItem;
class QVBoxLayout;

// The soil analysis form. Opened without a record it makes a new analysis;
// with one (stored, imported or prefilled) it edits that one. Closes without
// a result; callers reload their lists.
class AnalisePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AnalisePage(std::optional<AnaliseApi> analise = std::nullopt, QWidget* parent = nullptr);
    AnaliseController* controller() const { return m_controller; }
    bool openedWithRecord() const { return m_withRecord; }

private:
    void render();
    // The rows that change while the person types elsewhere.
    void renderHidroAlumi();
    void renderTipoSolo();

    AnaliseController* m_controller;
    bool m_withRecord;
    QPointer<QVBoxLayout> m_hidroAlumiHolder;
    QPointer<InputItem> m_tipoSolo;
};

#pragma once

#include <QScrollArea>

class NovaAdubacaoCompletaController;
class QVBoxLayout;
class SwitchApp;

// The production tab of the complete fertilization form: the switch, and
// while it is on the expected yield and the N, P and K the crop exports, each
// with its unit; while off, what the production fertilization does.
class ProducaoTabPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ProducaoTabPage(NovaAdubacaoCompletaController* controller, QWidget* parent = nullptr);

    // Follows the controller: rebuilt when the switch changed.
    void refresh();
    // Rebuilt from the record, as each time the tab is shown.
    void rebuild();

    SwitchApp* switchButton() const { return m_switch; }
    QWidget* body() const { return m_body; }

private:
    QWidget* buildBody();

    NovaAdubacaoCompletaController* m_controller;
    QVBoxLayout* m_column;
    SwitchApp* m_switch;
    QWidget* m_switchRow;
    QWidget* m_body = nullptr;
    bool m_ligada = false;
};

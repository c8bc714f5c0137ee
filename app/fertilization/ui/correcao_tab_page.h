#pragma once

#include <QScrollArea>

#include <qcoro/qcorotask.h>

class NovaAdubacaoCompletaController;
class QVBoxLayout;
class SwitchApp;

// The correction tab of the complete fertilization form: the switch, and
// while it is on the soil and desired P and K contents with their units and
// the optional analysis they were read from; while off, what the correction
// does.
class CorrecaoTabPage : public QScrollArea {
    Q_OBJECT
public:
    explicit CorrecaoTabPage(NovaAdubacaoCompletaController* controller, QWidget* parent = nullptr);

    // Follows the controller: rebuilt when the switch or the analysis
    // changed (the unit selectors then show the record's units).
    void refresh();
    // Rebuilt from the record, as each time the tab is shown.
    void rebuild();

    SwitchApp* switchButton() const { return m_switch; }
    QWidget* body() const { return m_body; }

private:
    QWidget* buildBody();
    QCoro::Task<> escolherAnalise();
    QString chave() const;

    NovaAdubacaoCompletaController* m_controller;
    QVBoxLayout* m_column;
    SwitchApp* m_switch;
    QWidget* m_switchRow;
    QWidget* m_body = nullptr;
    QString m_chave;
};

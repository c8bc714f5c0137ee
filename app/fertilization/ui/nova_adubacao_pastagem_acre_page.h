#pragma once

#include "fertilization/adubacao_pastagem_acre_api.h"
#include "kit/action_button.h"
#include "kit/form_card.h"
#include "kit/scaffold_app.h"

#include <QPointer>

#include <optional>

class NovaAdubacaoPastagemAcreController;
class QScrollArea;
class QVBoxLayout;

// The pasture fertilization in Acre: the inputs, "Calcular", the result on
// the same page, saving (the page stays) and the report. Opened empty from
// the kind chooser, or with a saved record from the history.
class NovaAdubacaoPastagemAcrePage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit NovaAdubacaoPastagemAcrePage(std::optional<AdubacaoPastagemAcreApi> adubacao = std::nullopt,
                                          QWidget* parent = nullptr);
    NovaAdubacaoPastagemAcreController* controller() const { return m_controller; }
    QScrollArea* scrollArea() const { return m_scroll; }
    // The result card, or null while no result is shown.
    FormCard* resultCard() const { return m_resultado; }
    ActionButton* saveButton() const { return m_salvar; }
    ActionButton* reportButton() const { return m_relatorio; }

    // "Calcular": on a result, brings it into view.
    void calcular();

private:
    void render();
    void renderResultado();

    NovaAdubacaoPastagemAcreController* m_controller;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column = nullptr;
    QPointer<FormCard> m_resultado;
    QPointer<ActionButton> m_salvar;
    QPointer<ActionButton> m_relatorio;
};

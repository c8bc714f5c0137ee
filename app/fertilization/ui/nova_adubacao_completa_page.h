#pragma once

#include "fertilization/adubacao_completa_api.h"
#include "kit/scaffold_app.h"

#include <optional>

class AbasAdubacaoCompleta;
class AdubosTabPage;
class CorrecaoTabPage;
class ListCulturasTabPages;
class NovaAdubacaoCompletaController;
class ProducaoTabPage;
class QStackedWidget;

// The complete fertilization form, new or edited: four tabs (culture,
// correction, production, fertilizers) changed only by a tap through the
// controller's guard, or by the controller itself. It closes with the stored
// record, or with nothing when left.
class NovaAdubacaoCompletaPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit NovaAdubacaoCompletaPage(std::optional<AdubacaoCompletaApi> adubacao = std::nullopt,
                                      QWidget* parent = nullptr);

    NovaAdubacaoCompletaController* controller() const { return m_controller; }
    AbasAdubacaoCompleta* abas() const { return m_abas; }
    QStackedWidget* stack() const { return m_stack; }
    ListCulturasTabPages* culturaTab() const { return m_cultura; }
    CorrecaoTabPage* correcaoTab() const { return m_correcao; }
    ProducaoTabPage* producaoTab() const { return m_producao; }
    AdubosTabPage* adubosTab() const { return m_adubos; }

    // Stores the record and closes with it; a failed store says so and the
    // form stays.
    void salvar();

private:
    void render();
    void mostrarAba(int aba);
    void retranslate();

    NovaAdubacaoCompletaController* m_controller;
    AbasAdubacaoCompleta* m_abas;
    QStackedWidget* m_stack;
    ListCulturasTabPages* m_cultura;
    CorrecaoTabPage* m_correcao;
    ProducaoTabPage* m_producao;
    AdubosTabPage* m_adubos;
};

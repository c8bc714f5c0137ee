#pragma once

#include "fertilization/adubacao_completa_api.h"
#include "kit/scaffold_app.h"

class AdubacaoCompletaResultadoController;
class QScrollArea;

// One stored complete fertilization: what goes into the pits, the sowing row
// and by broadcast, with the sources and their doses per hectare, per plant,
// per metre and per square metre, the formulated views, and the correction
// and production behind the totals. Its one action, the pencil, edits the
// record through the form.
class AdubacaoSimplidicadaResultadoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit AdubacaoSimplidicadaResultadoPage(const AdubacaoCompletaApi& adubacao, QWidget* parent = nullptr);

    AdubacaoCompletaResultadoController* controller() const { return m_controller; }
    QWidget* content() const;

private:
    void render();
    QWidget* secao(int modo);
    QWidget* fontes(int modo);
    QWidget* formulado(int modo);

    AdubacaoCompletaResultadoController* m_controller;
    QScrollArea* m_scroll;
    std::optional<qint64> m_id;
};

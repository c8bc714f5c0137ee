#pragma once

#include "calibration/calcario_total_calculo.h"
#include "calibration/calibracao_calcario_total_api.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The total-collection page's state: the calibration being edited and its
// seven typed texts. A typed number stores its value and recomputes what
// depends on it (CalcarioTotalCalculo); the values computed are written into
// their fields (not counted as typing) and `changed` redraws the illustration
// and the recommendation.
class CalcarioTotalController : public QObject {
    Q_OBJECT
public:
    explicit CalcarioTotalController(QObject* parent = nullptr);

    CalibracaoCalcarioTotalApi calibracao;
    TextEditingController equipamento;
    TextEditingController distancia;
    TextEditingController tempo;
    TextEditingController velocidade;
    TextEditingController dosagem;
    TextEditingController faixa;
    TextEditingController pesoColeta;

    // No calibration: a new one (fresh uuid, every value empty).
    void initController(const std::optional<CalibracaoCalcarioTotalApi>& record);
    // Opened with a stored calibration (the page then offers delete).
    bool salva() const { return calibracao.id.has_value(); }

    void setEquimento(const QString& text) { calibracao.equipamento = text; }
    void setDistancia(double x);
    void setTempo(double x);
    void setVelocidade(double x);
    void setDosagem(double x);
    void setFaixa(double x);
    void setPesoColeta(double x);

    bool recomendacaoDisponivel() const;

    QCoro::Task<> onSaveClick(QWidget* page);
    // The first typed value outside its range (a negative distance, a swath
    // 10^12 m wide), checked by the save before anything else.
    std::optional<QString> rangeFailure(const AppLocalizations& texts) const;
    QCoro::Task<> onDeleteClick(QWidget* page);

    static QString mensagem(CalcarioTotalCalculo::Falta falta, const AppLocalizations& texts);

signals:
    void changed();

private:
    TextEditingController& campo(CalcarioTotalCalculo::Campo campo);
    void escrever(const QList<CalcarioTotalCalculo::Campo>& campos);
};

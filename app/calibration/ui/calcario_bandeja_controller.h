#pragma once

#include "calibration/calcario_bandeja_calculo.h"
#include "calibration/calibracao_calcario_bandeja_api.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The tray calibration page's state: the calibration being edited and its
// five typed texts. Every change of an input, of the masses or of the results
// is announced by `changed`; the page then redraws its masses and results.
class CalcarioBandejaController : public QObject {
    Q_OBJECT
public:
    explicit CalcarioBandejaController(QObject* parent = nullptr);

    CalibracaoCalcarioBandejaApi calibracao;
    TextEditingController equipamento;
    TextEditingController largura;
    TextEditingController comprimento;
    TextEditingController velocidade;
    TextEditingController dosagem;

    // No calibration: a new one (fresh uuid, no values, no masses).
    void initController(const std::optional<CalibracaoCalcarioBandejaApi>& record);

    // The name does not touch the masses collected so far.
    void setEquipamento(const QString& text) { calibracao.equipamento = text; }
    void setLargura(double x);
    void setComprimento(double x);
    void setVelocidade(double x);
    void setDosagem(double x);

    // Asks for one tray's mass after another until the dialog answers nothing.
    QCoro::Task<> addMassa(QWidget* page);
    void deleteMassa(qsizetype index);
    void reorderMassas(qsizetype oldIndex, qsizetype newIndex);

    // Checks the inputs (a warning names the first one missing) and calculates.
    void calcular(QWidget* page);
    // Checks (an error names the first one missing), stores the calibration
    // and closes the page with true. A failed write says so and keeps the page.
    QCoro::Task<> onSaveClick(QWidget* page);
    // Asks, deletes, and closes the page without a result.
    QCoro::Task<> onDeleteClick(QWidget* page);

    // The first value given outside its range (a negative mass, a tray 10^9 cm
    // wide), checked before the calculation and the save.
    std::optional<QString> rangeFailure(const AppLocalizations& texts) const;
    // "Peso (g)", the caption of a tray's mass.
    static QString massaRotulo(const AppLocalizations& texts);

    // The message of a missing input.
    static QString mensagem(CalcarioBandejaCalculo::Falta falta, const AppLocalizations& texts);

signals:
    void changed();

private:
    void limparVariaveis();
    void inputChanged(std::optional<double>& value, double x);
};

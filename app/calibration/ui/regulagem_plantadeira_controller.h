#pragma once

#include "calibration/plantadeira_api.h"
#include "calibration/regulagem_adubo.h"
#include "calibration/regulagem_semente.h"
#include "calibration/relacao_plantadeira_calculo.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>
#include <variant>

class AppLocalizations;
class QWidget;

// The seed or fertilizer regulation of one seeder: the two rates, the gears
// fitted now, and the last result. Changing any input clears the result.
class RegulagemPlantadeiraController : public QObject {
    Q_OBJECT
public:
    enum class Tipo { semente, adubo };

    explicit RegulagemPlantadeiraController(Tipo tipo, QObject* parent = nullptr);

    const Tipo tipo;
    PlantadeiraApi plantadeira;
    TextEditingController desejadoTexto;
    TextEditingController atualTexto;
    std::optional<int> motoraAtual;
    std::optional<int> movidaAtual;
    // A rate of 0 (an emptied field) counts as not given.
    std::optional<double> desejado;
    std::optional<double> atual;
    std::variant<std::monostate, RegulagemSemente, RegulagemAdubo> resultado;

    void initController(const PlantadeiraApi& seeder);
    void setDesejado(double rate);
    void setAtual(double rate);
    void setMotoraAtual(std::optional<int> dentes);
    void setMovidaAtual(std::optional<int> dentes);
    void cleanMotoraAtual();
    void cleanMovidaAtual();

    // The first missing input's message: desired rate, collected rate,
    // driving gear, driven gear.
    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Runs the formula of the kind when every input is given.
    bool calcular();

    bool temResultado() const { return !std::holds_alternative<std::monostate>(resultado); }
    // The result in one shape for the page, whatever the kind.
    std::optional<RelacaoPlantadeiraCalculo::Resultado> vista() const;
    bool foraDaTolerancia() const;
    QString unidade(const AppLocalizations& texts) const;

    // The picker of the driving (or driven) gear fitted now, over the seeder's list.
    QCoro::Task<> selectEngrenagemAtual(QWidget* page, bool motora);
    void calcularRegulagem(QWidget* page);

signals:
    void changed();

private:
    void clearResult(bool notify);
};

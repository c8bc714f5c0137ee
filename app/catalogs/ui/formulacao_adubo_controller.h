#pragma once

#include "catalogs/formulacao_adubo_api.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The N-P-K formulation form's state. Grades are whole percentages: a typed
// decimal is cut toward zero.
class FormulacaoAduboController : public QObject {
    Q_OBJECT
public:
    explicit FormulacaoAduboController(QObject* parent = nullptr);

    FormulacaoAduboApi formulacao;
    TextEditingController fabricante;
    TextEditingController nitrogenio, fosforo, potassio;
    // Opened on a stored formulation: the card offers its delete.
    bool opened = false;

    void initController(const std::optional<FormulacaoAduboApi>& record);

    void setFabricante(const QString& text) { formulacao.fabricante = text; }
    void setNitrogenio(double value) { formulacao.vN = whole(value); }
    void setFosforo(double value) { formulacao.vP = whole(value); }
    void setPotassio(double value) { formulacao.vK = whole(value); }
    static qint64 whole(double value);

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    QCoro::Task<> saveFormulacao(QWidget* page);
    // Asks, then removes the row; the page closes only when a row went.
    QCoro::Task<> deleteFormulacao(QWidget* page);

signals:
    void changed();
};

#pragma once

#include "catalogs/calcario_api.h"
#include "common/text_editing_controller.h"
#include "catalogs/select_repository_catalogs.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The lime form's state: the lime being edited and its four typed numbers
// and text. Choosing a kind fills CaO and MgO with the kind's preset.
class CalcarioController : public QObject {
    Q_OBJECT
public:
    explicit CalcarioController(QObject* parent = nullptr);

    CalcarioApi calcario;
    TextEditingController empresa;
    TextEditingController cao;
    TextEditingController mgo;
    TextEditingController prnt;

    // No record: a new lime with PRNT 100. A record without a base code gets
    // the one its type names. A record keeps its CaO and MgO; only one that
    // arrives with both empty (a pre-typed new lime) takes its kind's preset.
    void initController(const std::optional<CalcarioApi>& record);

    // Opens the lime-type picker; a choice goes to chooseTipo.
    QCoro::Task<> setTipoCalcario(QWidget* page);
    // The kind chosen: its name and code, an ordinary row, and its preset.
    void chooseTipo(const SelectCalcarioTipoOption& option);
    // No kind: type, codes, CaO and MgO emptied.
    void deleteTipoCalcario();
    // CaO and MgO become the preset of the lime's kind (empty for none).
    void setAutoCaMg();

    void setEmpresa(const QString& text) { calcario.empresa = text; }
    void setCao(double value) { calcario.cao = value; }
    void setMgO(double value) { calcario.mgo = value; }
    void setPRNT(double value) { calcario.prnt = value; }

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Writes the lime (an ordinary row that keeps its base code) and closes
    // the page with it.
    QCoro::Task<> saveCalcario(QWidget* page);

signals:
    void changed();

private:
    void showNumbers();
};

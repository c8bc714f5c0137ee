#pragma once

#include "catalogs/adubo_simples_api.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The simple fertilizer form's state: the fertilizer being edited, its name,
// organic matter and six contents as typed.
class AduboSimplesController : public QObject {
    Q_OBJECT
public:
    explicit AduboSimplesController(QObject* parent = nullptr);

    AduboSimplesApi adubo;
    TextEditingController nome;
    TextEditingController materiaOrganica;
    TextEditingController teorN, teorP, teorK, teorCa, teorMg, teorS;

    // No record: a new fertilizer with every content 0 (the inputs empty).
    void initController(const std::optional<AduboSimplesApi>& record);

    // Opens the type picker (simple mineral only); a choice goes to chooseTipo.
    QCoro::Task<> setTipoAdubo(QWidget* page);
    // The type chosen, or cleared: the organic matter is emptied either way.
    void chooseTipo(const std::optional<TipoAduboApi>& tipo);
    void deleteTipoAdubo() { chooseTipo(std::nullopt); }
    // The organic matter shows only while an organic fertilizer is edited.
    bool showsMateriaOrganica() const;

    void setNome(const QString& text) { adubo.nome = text; }
    void setMateriaOrganica(double value) { adubo.materiaOrganica = value; }
    void setTeorN(double value) { adubo.teorN = value; }
    void setTeorP(double value) { adubo.teorP = value; }
    void setTeorK(double value) { adubo.teorK = value; }
    void setTeorCa(double value) { adubo.teorCa = value; }
    void setTeorMg(double value) { adubo.teorMg = value; }
    void setTeorS(double value) { adubo.teorS = value; }

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Writes the fertilizer (an ordinary row, named by its stored text from
    // then on) and closes the page with it.
    QCoro::Task<> save(QWidget* page);

signals:
    void changed();
};

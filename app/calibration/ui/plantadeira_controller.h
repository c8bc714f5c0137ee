#pragma once

#include "calibration/plantadeira_api.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The seeder form: the record being edited, its name field and the two gear
// lists. Gears added or removed change the record only; the save stores
// them, so a form left without saving leaves the stored seeder as it was.
class PlantadeiraController : public QObject {
    Q_OBJECT
public:
    enum class Lado { motora, movida };

    explicit PlantadeiraController(QObject* parent = nullptr);

    PlantadeiraApi plantadeira;
    TextEditingController nome;

    void initController(const std::optional<PlantadeiraApi>& record);
    void setNome(const QString& text) { plantadeira.nome = text; }
    void setFabricante(const std::optional<QString>& fabricante);
    void cleanFabricante();

    QList<int>& lista(Lado lado) { return lado == Lado::motora ? plantadeira.motora : plantadeira.movida; }
    // One answer of the gear dialog: nothing, a count below one or one
    // already listed ends the entry; otherwise the count (truncated toward
    // zero) is appended. True when the dialog should open again.
    bool adicionaEngrenagem(Lado lado, std::optional<double> typed);
    // Removes a count from the list (the save removes its stored rows).
    void removeEngrenagem(Lado lado, int dentes);

    // The first failing check of a save, in order: name, maker, driving gears, driven gears.
    std::optional<QString> firstFailure(const AppLocalizations& texts) const;

    // The dialog loop of one gear list.
    QCoro::Task<> setEngrenagens(QWidget* page, Lado lado);
    QCoro::Task<> setFabricante(QWidget* page);
    QCoro::Task<> savePlantadeira(QWidget* page);

signals:
    void changed();
};

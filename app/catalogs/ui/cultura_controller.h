#pragma once

#include "catalogs/cultura_api.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The crop form's state: the crop being edited, its name and scientific name.
class CulturaController : public QObject {
    Q_OBJECT
public:
    explicit CulturaController(QObject* parent = nullptr);

    CulturaApi cultura;
    TextEditingController nome;
    TextEditingController nomeCientifico;

    void initController(const std::optional<CulturaApi>& record);
    void setNome(const QString& text) { cultura.nome = text; }
    void setNomeCientifico(const QString& text) { cultura.nomeCientifico = text; }

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Writes the crop (an ordinary row, named by its stored text from then
    // on) and closes the page with it.
    QCoro::Task<> saveCampo(QWidget* page);
    // Asks, then removes the crop with every row that names it; a crop never
    // saved removes nothing. The page closes without a result.
    QCoro::Task<> deleteCultura(QWidget* page);

signals:
    void changed();
};

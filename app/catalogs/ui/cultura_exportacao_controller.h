#pragma once

#include "catalogs/cultura_exportacao_api.h"
#include "catalogs/unidade_medida.h"
#include "common/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <array>
#include <optional>

class AppLocalizations;
class QWidget;

// The crop-export form's state: the table being edited, the crop, and for
// each of the twelve nutrients its typed value and its export unit.
class CulturaExportacaoController : public QObject {
    Q_OBJECT
public:
    // The nutrients in the order the form shows them.
    enum Nutriente { N, P, K, Ca, Mg, S, B, Fe, Mn, Cu, Zn, Mo };
    static constexpr int kNutrientes = 12;

    // One nutrient row: its label's key, where the record keeps its value
    // and unit, and the unit a new table starts with.
    struct Linha {
        Nutriente nutriente;
        QString (AppLocalizations::*label)() const;
        std::optional<double> CulturaExportacaoApi::*valor;
        QString CulturaExportacaoApi::*unidade;
        const char16_t* unidadePadrao;
    };
    static const std::array<Linha, kNutrientes>& linhas();

    explicit CulturaExportacaoController(QObject* parent = nullptr);

    CulturaExportacaoApi exportacao;
    std::array<TextEditingController, kNutrientes> valores;
    // The export units offered in every row.
    QList<UnidadeMedida> unidades;
    // Set while the units load (from the page's creation on).
    bool loading = true;

    // Loads the units, then the record (or a new table with the default units).
    void initController(const std::optional<CulturaExportacaoApi>& record);
    // The stored units of kind "exportacao"; with none stored, the four
    // export units the application knows.
    void getUnidades();
    // The first export unit with that abbreviation, else the first of all.
    UnidadeMedida localizaUnidade(const QString& abreviacao) const;
    // The unit a row shows: the record's, or the row's default.
    UnidadeMedida unidadeDe(Nutriente nutriente) const;

    // Opens the crop picker with the current crop marked.
    QCoro::Task<> setCultura(QWidget* page);
    void chooseCultura(const std::optional<CulturaApi>& cultura);
    void deleteCultura() { chooseCultura(std::nullopt); }
    // Opens an empty crop form; a crop saved there becomes the table's crop.
    QCoro::Task<> cadastraCultura(QWidget* page);

    // A typed value (an erased input gives 0) and a chosen unit.
    void setValor(Nutriente nutriente, double value);
    void setUnidade(Nutriente nutriente, const UnidadeMedida& unidade);

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    QCoro::Task<> saveCulturaExportacao(QWidget* page);
    // Asks, then removes the table (a table never saved removes nothing);
    // the page closes without a result either way.
    QCoro::Task<> deleteCulturaExportacao(QWidget* page);

signals:
    void changed();
};

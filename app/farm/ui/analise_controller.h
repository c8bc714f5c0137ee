#pragma once

#include "catalogs/unidade_medida.h"
#include "common/text_editing_controller.h"
#include "farm/analise_api.h"
#include "farm/proprietario_api.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The soil analysis form's state: the analysis being edited, the owner
// chosen beside it (the analysis stores only the property), one text per
// typed value and the analysis units the nutrient rows offer.
//
// Signals: `changed` asks the page to rebuild its card (a choice, a date, a
// clear); `hidroAlumiChanged` and `tipoSoloChanged` report a value derived
// while the person types (H+Al from H and Al, the texture class from the
// clay content), so the page updates only that row and the field being
// typed in keeps its focus.
class AnaliseController : public QObject {
    Q_OBJECT
public:
    explicit AnaliseController(QObject* parent = nullptr);

    AnaliseApi analise;
    std::optional<ProprietarioApi> proprietario;
    QList<UnidadeMedida> unidades;

    TextEditingController area;
    TextEditingController hidrogenio;
    TextEditingController aluminio;
    TextEditingController hidroAlumi;
    TextEditingController calcio;
    TextEditingController magnesio;
    TextEditingController potassio;
    TextEditingController sodio;
    TextEditingController fosforo;
    TextEditingController teorArgila;
    TextEditingController pH;
    TextEditingController mo;

    // No record: a new analysis (new uuid, today, Na 0 cmolc/dm³, P in mg/dm³).
    void initController(const std::optional<AnaliseApi>& record);
    // The analysis units of tb_unidade; one cmolc/dm³ unit when there is none.
    void getUnidades();
    // The unit a row shows for an abbreviation: the first of `unidades` that
    // has it, else the first of `unidades`.
    UnidadeMedida localizaUnidade(const QString& abreviacao) const;
    // What the H+Al drop-down offers: cmolc/dm³ and mmolc/dm³ only (H+Al has
    // no molar mass, so no other unit can be converted).
    QList<UnidadeMedida> unidadesHidroAlumi() const;

    // Pickers and registrations; `page` is the form.
    QCoro::Task<> setProprietario(QWidget* page);
    QCoro::Task<> setPropriedade(QWidget* page);
    QCoro::Task<> setSolicitante(QWidget* page);
    QCoro::Task<> setCampo(QWidget* page);
    QCoro::Task<> setTipoSolo(QWidget* page);
    QCoro::Task<> cadastraProprietario(QWidget* page);
    QCoro::Task<> cadastraPropriedade(QWidget* page);
    QCoro::Task<> cadastraSolicitante(QWidget* page);
    QCoro::Task<> cadastraCampo(QWidget* page);

    // What the pickers and registrations do with a choice.
    void escolheProprietario(const ProprietarioApi& chosen);
    void escolhePropriedade(const PropriedadeApi& chosen);
    void escolheCampo(const CampoApi& chosen);
    void escolheSolicitante(const SolicitanteApi& chosen);
    void escolheTipoSolo(const QString& label);

    void deleteProprietario();
    void deletePropriedade();
    void deleteSolicitante();
    void deleteCampo();
    void deleteTipoSolo();

    void setArea(double value) { analise.area = value; }
    void setDataAnalise(const QDateTime& date);
    void setTeorArgila(double value);
    void setHidrogenio(double value);
    void setAluminio(double value);
    void setHidroAlumi(double value);
    void setCalcio(double value);
    void setMagnesio(double value);
    void setPotassio(double value);
    void setSodio(double value);
    void setFosforo(double value);
    void setpH(double value) { analise.pH = value; }
    void setMO(double value) { analise.mo = value; }
    void setUnidadeHidrogenio(const UnidadeMedida& unidade);
    void setUnidadeAluminio(const UnidadeMedida& unidade);
    void setUnidadeHidroAlumi(const UnidadeMedida& unidade);
    void setUnidadeCalcio(const UnidadeMedida& unidade);
    void setUnidadeMagnesio(const UnidadeMedida& unidade);
    void setUnidadePotassio(const UnidadeMedida& unidade);
    void setUnidadeSodio(const UnidadeMedida& unidade);
    void setUnidadeFosforo(const UnidadeMedida& unidade);
    void setExtratorPotassio(const ExtratorApi& extrator);
    void setExtratorFosforo(const ExtratorApi& extrator);

    // The message of the first check that fails, in the checks' order: what
    // must be there, then every value given against its range (the nutrients'
    // in their own units), in the order of the form.
    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    std::optional<QString> rangeFailure(const AppLocalizations& texts) const;
    // Writes the analysis (a new row without id) and closes the form.
    QCoro::Task<> salvaAnalise(QWidget* page);
    // Asks, deletes the stored row and closes the form; a record never saved
    // deletes nothing and the form stays.
    QCoro::Task<> deleteAnalise(QWidget* page);

signals:
    void changed();
    void hidroAlumiChanged();
    void tipoSoloChanged();

private:
    // H+Al = H + Al, both through cmolc/dm³, written in H+Al's unit; with
    // `resetUnit` H+Al goes back to cmolc/dm³.
    void somaHidroAlumi(bool resetUnit);
    static void setValor(std::optional<Nutriente>& slot, EnNutriente tag, double value);
    static void setUnidade(std::optional<Nutriente>& slot, EnNutriente tag, const UnidadeMedida& unidade);
    static void setExtrator(std::optional<Nutriente>& slot, EnNutriente tag, const ExtratorApi& extrator);
};

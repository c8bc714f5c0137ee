#pragma once

#include "kit/input_item.h"
#include "kit/scaffold_app.h"
#include "liming/calagem.h"

#include <QPointer>

class AppLocalizations;
class CalagemMetodoController;
class QLabel;
class QVBoxLayout;

// The frame of every liming method page: the app bar, the card of inputs
// headed "Dados para o cálculo" with "Calcular" while there is no result,
// and in the result state the result card with the method's result and the
// estimate, report and save buttons. The page rebuilds whenever its
// controller changes.
class CalagemMetodoPage : public ScaffoldApp {
    Q_OBJECT
public:
    CalagemMetodoController* metodoController() const { return m_controller; }

protected:
    CalagemMetodoPage(CalagemMetodoController* controller, QWidget* parent);
    // Opens the controller with the page's values; the last step of a
    // method page's constructor.
    void iniciar(std::optional<AnaliseApi> analise, std::optional<Calagem> calagem);

    virtual QString titulo(const AppLocalizations& texts) const = 0;
    // Actions of the app bar (the SMP page's help).
    virtual void acoes(AppBarApp*) {}
    virtual void entradas(QVBoxLayout* column, const AppLocalizations& texts) = 0;
    // What the result card shows between its message and the buttons.
    virtual void resultado(QVBoxLayout* column, const AppLocalizations& texts) = 0;
    // The result card's message.
    virtual QString mensagemResultado(const AppLocalizations& texts) const;

    // Pieces the method pages share.
    static InputItem* campo(const QString& label, std::optional<QString> value, std::optional<QString> subtitle,
                            std::function<void()> onTap, std::function<void()> onClear,
                            std::function<void()> onAdd = {});
    // The lime field: its type label, and the hint "<CaO> CaO - <MgO> MgO".
    static InputItem* campoCalcario(const QString& label, const std::optional<CalcarioApi>& calcario,
                                    std::function<void()> onTap, std::function<void()> onClear,
                                    std::function<void()> onAdd, bool percentual = false);
    // A right arrow and the dose in large green bold.
    static QWidget* linhaDose(const QString& texto);
    static QLabel* texto(const QString& text, const QColor& color, int size = 14, int weight = 500);

    void render();

private:
    CalagemMetodoController* m_controller;
};

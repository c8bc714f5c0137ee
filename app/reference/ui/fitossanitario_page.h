#pragma once

#include "kit/scaffold_app.h"
#include "reference/fitossanitario_controller.h"

#include <QPointer>
#include <qcoro/qcorotask.h>

class ProgressRing;
class QScrollArea;
class QToolButton;

// The phytosanitary search: the registry's download and import with their
// progress, or, once the registry holds data, the crop, product-class and pest
// filters with the product list and the pest's report.
class FitossanitarioPage : public ScaffoldApp {
    Q_OBJECT
public:
    // `controller` null: the page makes its own over the process's refresh.
    explicit FitossanitarioPage(FitossanitarioController* controller = nullptr, QWidget* parent = nullptr);
    FitossanitarioController* controller() const { return m_controller; }

    // Where the page's messages come from (also for tests).
    // `linhas`: the lines left out, for linhasIgnoradas.
    static QString textoAviso(FitossanitarioController::Aviso aviso, qint64 linhas = 0);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void render();
    void build();
    void updateProgress();
    void install(QWidget* content);
    void showAviso(FitossanitarioController::Aviso aviso);
    template<typename T>
    using Lista = QCoro::Task<std::optional<PickerList<T>>> (FitossanitarioController::*)();
    template<typename T>
    using Escolha = void (FitossanitarioController::*)(const std::optional<T>&);
    // Loads a picker's list, opens the picker and hands the choice to the controller.
    template<typename T>
    QCoro::Task<> escolher(Lista<T> lista, Escolha<T> escolha);
    QCoro::Task<> verProdutos();
    QWidget* progressBlock(const QString& text, QWidget* icon, const QString& name);

    FitossanitarioController* m_controller;
    QScrollArea* m_scroll;
    QToolButton* m_download = nullptr;
    QPointer<ProgressRing> m_ring;
    QString m_built; // the state the shown content was built for
    bool m_started = false;
};

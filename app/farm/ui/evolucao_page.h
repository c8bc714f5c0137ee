#pragma once

#include "db/record_list.h"
#include "farm/analise_api.h"
#include "kit/scaffold_app.h"

#include <QList>

#include <functional>
#include <optional>

class ChartEvolucao;

// The evolution of a field's soil: twelve charts of the five most recent
// analyses, under three section bands, and above them how many of the
// field's analyses could not be read.
class EvolucaoPage : public ScaffoldApp {
    Q_OBJECT
public:
    explicit EvolucaoPage(RecordList<AnaliseApi> analises, QWidget* parent = nullptr);

    // One chart of the page: its title, what it reads, its axis and band.
    struct Indicador {
        std::function<QString()> titulo;
        std::function<std::optional<double>(const AnaliseApi&)> valor;
        double maximo;
        double inferior;
        double superior;
    };
    static QList<Indicador> indicadores();
    // Oldest first, at most the five most recent.
    static QList<AnaliseApi> prepara(QList<AnaliseApi> analises);

    const QList<AnaliseApi>& analises() const { return m_analises; }
    QList<ChartEvolucao*> charts() const;

private:
    void render();
    int m_naoLidas = 0;
    QList<AnaliseApi> m_analises;
};

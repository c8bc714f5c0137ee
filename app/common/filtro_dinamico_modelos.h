#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>

#include <optional>

// The filter of a list page: a period and single-choice fields. The page
// (kit/filtro_dinamico_page.h) knows nothing of what is filtered: the caller
// reads the value it answers and applies it to its own records.

// The kinds of period, in the order the period picker lists them.
enum class TipoFiltroDataDinamico { todos, dia, semana, mes, intervaloPersonalizado };

// Their identifiers in the period picker: "todos", "dia", "semana", "mes",
// "intervalo-personalizado".
QString identificadorTipoData(TipoFiltroDataDinamico tipo);

enum class TipoCampoFiltroDinamico { selecaoUnica };

// One option of a field: the value stored when chosen, the text shown.
struct OpcaoFiltroDinamico {
    QString valor;
    QString rotulo;
    bool operator==(const OpcaoFiltroDinamico&) const = default;
};

// One field of the filter page.
struct ConfiguracaoCampoFiltroDinamico {
    QString chave;  // the key of its value in the filter
    QString rotulo; // its caption, also its picker's title
    TipoCampoFiltroDinamico tipo = TipoCampoFiltroDinamico::selecaoUnica;
    QList<OpcaoFiltroDinamico> opcoes;
};

// A filter value; every change makes a new one.
class ResultadoFiltroDinamico {
public:
    TipoFiltroDataDinamico tipoData = TipoFiltroDataDinamico::todos;
    std::optional<QDateTime> dataReferencia; // of dia, semana, mes
    std::optional<QDateTime> dataInicial;    // of intervaloPersonalizado
    std::optional<QDateTime> dataFinal;
    // The chosen option's value by field key; a field without a choice has no entry.
    QMap<QString, QString> valores;

    struct Alteracao {
        std::optional<TipoFiltroDataDinamico> tipoData;
        std::optional<QDateTime> dataReferencia;
        std::optional<QDateTime> dataInicial;
        std::optional<QDateTime> dataFinal;
        std::optional<QMap<QString, QString>> valores;
        // A clearing flag wins over a date given with it.
        bool limparDataReferencia = false;
        bool limparDataInicial = false;
        bool limparDataFinal = false;
    };

    // A copy with the given fields replaced and the flagged dates cleared.
    ResultadoFiltroDinamico copiarCom(const Alteracao& alteracao) const;

    // True when a period is set or some field holds a value that is not blank.
    bool possuiFiltrosAtivos() const;

    bool operator==(const ResultadoFiltroDinamico&) const = default;
};

// The texts of the period choice, read from the catalogue when the page is set up.
struct TextosFiltroDinamico {
    QString tituloTipoData;
    QString todos;
    QString dia;
    QString semana;
    QString mes;
    QString intervaloPersonalizado;

    // From the catalogue in force.
    static TextosFiltroDinamico doCatalogo();
    QString texto(TipoFiltroDataDinamico tipo) const;
};

Q_DECLARE_METATYPE(ResultadoFiltroDinamico)

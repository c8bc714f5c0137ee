#pragma once

#include "catalogs/nivel_solo.h"
#include "catalogs/nutriente_solo.h"
#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "catalogs/teor_solo.h"

#include <QList>
#include <QString>

#include <optional>

// What the matrix of a nutrient table shows, in the interface language's
// numbers (two fixed decimals). Cells whose class or range is not one of the
// table's are left out; the others are placed by their position in their
// class's row, so a range deleted with its cells shifts no column.
class InterpretacaoMatriz {
public:
    // One cell as drawn: the lower part and the upper part (the part a
    // critical row shows in bold): {"0,00 - ", "7,00"}, {"8,00", " >"}.
    struct Celula {
        QString inferior;
        QString superior;
        bool vazia() const { return inferior.isEmpty() && superior.isEmpty(); }
    };
    struct Linha {
        NivelSolo nivel;
        QList<Celula> celulas; // one per range; empty ones where none
    };

    explicit InterpretacaoMatriz(const NutrienteTabelaInterpretacaoApi& tabela);

    const QList<QString>& cabecalhos() const { return m_cabecalhos; }
    const QList<Linha>& linhas() const { return m_linhas; }

    // The cells of the table that belong to one of its classes and ranges,
    // in storage order.
    static QList<NutrienteSolo> celulasValidas(const NutrienteTabelaInterpretacaoApi& tabela);

    // A column header: "0,00-15,00%", ">60,00%", "<15,00", "" then the unit.
    static QString cabecalho(const TeorSolo& teor);
    // A range as a chip or a card heading: min, separator, max; "<" for no
    // min and ">" for no max ("0,00 - 4,00", "60,00 - >").
    static QString faixa(const TeorSolo& teor, const QString& separador);
    static Celula celula(const NutrienteSolo& valor);
    static QString numero(double value);

private:
    QList<QString> m_cabecalhos;
    QList<Linha> m_linhas;
};

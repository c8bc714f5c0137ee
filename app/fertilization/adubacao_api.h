#pragma once

#include "catalogs/adubo_simples_api.h"
#include "catalogs/cultura_exportacao_api.h"
#include "catalogs/cultura_tabela_interpretacao_api.h"
#include "catalogs/formulacao_adubo_api.h"
#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "catalogs/tipo_adubacao_api.h"
#include "catalogs/tipo_adubo_api.h"
#include "farm/analise_api.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A simplified fertilization (correction or maintenance), and also the
// carrier of the source-dose solvers: a caller fills in the three sources and
// the three needs, runs a solver and reads the three doses back. Every field
// may be absent; the records it holds are copies owned by it.
class AdubacaoApi {
public:
    std::optional<qint64> id;
    QString uuid;
    std::optional<GrupoTabelaInterpretacaoApi> grupoTabelaInterpretacao;
    std::optional<CulturaTabelaInterpretacaoApi> culturaTabelaInterpretacao;
    std::optional<CulturaExportacaoApi> culturaExportacao;
    std::optional<AnaliseApi> analise;
    // Target contents, mg/dm³, written by the correction.
    std::optional<double> desejadoP;
    std::optional<double> desejadoK;
    std::optional<TipoAduboApi> tipoAdubo;
    std::optional<TipoAdubacaoApi> tipoAdubacao;
    // Sources and their doses, kg/ha of product.
    std::optional<AduboSimplesApi> aduboFonteN;
    std::optional<double> qtdAduboFonteN;
    std::optional<AduboSimplesApi> aduboFonteP;
    std::optional<double> qtdAduboFonteP;
    std::optional<AduboSimplesApi> aduboFonteK;
    std::optional<double> qtdAduboFonteK;
    // Needs, kg/ha of N, P2O5 and K2O.
    std::optional<double> n;
    std::optional<double> p;
    std::optional<double> k;
    std::optional<double> complementacaoN;
    std::optional<double> complementacaoP;
    std::optional<double> complementacaoK;
    std::optional<FormulacaoAduboApi> formulado;
    std::optional<double> qtdFormulado;
    // Expected yield, kg/ha (maintenance).
    std::optional<double> producaoEstimada;
    QDateTime dataCriacao;
    QDateTime dataAlteracao;

    // The 27 columns of tb_adubacao in the table's order (id_cultura is never
    // written): the creation time is now when the record has none, the change
    // time always now.
    QVariantMap toMap() const;
    // Reads a row with each record it refers to (AdubacaoRepository::fromRows);
    // a row that is gone leaves its field empty. A date that is not ISO-8601
    // text reads as none.
    static AdubacaoApi fromMap(const QVariantMap& row);
    // The row's own columns; the records it refers to are left to the repository.
    static AdubacaoApi fromColumns(const QVariantMap& row);

    static QString tabela() { return QStringLiteral("tb_adubacao"); }
};

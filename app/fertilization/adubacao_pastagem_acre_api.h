#pragma once

#include "catalogs/adubo_simples_api.h"
#include "farm/analise_api.h"
#include "fertilization/adubacao_pastagem_acre_resultado.h"

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

// A saved pasture fertilization in Acre (tb_adubacao_pastagem_acre): the
// inputs of the calculation and the numbers of its result. The guidance
// texts are not stored; they follow again from the phase, the N dose and the
// analysis. The analysis and the sources are loaded copies; their id fields
// are kept even when the row they name is gone, and win when both are set.
class AdubacaoPastagemAcreApi {
public:
    std::optional<qint64> id;
    std::optional<qint64> idAnalise;
    bool renovacao = true;
    bool pastoConsorciado = false;
    bool usarPrem = false;
    std::optional<double> prem;
    std::optional<double> teorArgila;
    double doseN = 0.0;
    std::optional<qint64> idAduboFonteN;
    std::optional<qint64> idAduboFonteP;
    std::optional<qint64> idAduboFonteK;
    double premUtilizado = 0.0;
    double pSolo = 0.0;
    double kSolo = 0.0;
    double doseP2O5 = 0.0;
    double doseK2O = 0.0;
    double doseFonteN = 0.0;
    double doseFonteP = 0.0;
    double doseFonteK = 0.0;
    QDateTime dataCriacao;
    QDateTime dataAlteracao;
    std::optional<AnaliseApi> analise;
    std::optional<AduboSimplesApi> fonteN;
    std::optional<AduboSimplesApi> fonteP;
    std::optional<AduboSimplesApi> fonteK;

    // The 21 columns in the table's order: the creation time is now when the
    // record has none, the change time always now.
    QVariantMap toMap() const;
    // Reads a row with the analysis and the three sources it names
    // (AdubacaoPastagemAcreRepository::fromRows). A null flag reads as its
    // column's default (renewal, grasses, clay); a value of the wrong kind
    // throws.
    static AdubacaoPastagemAcreApi fromMap(const QVariantMap& row);
    // The row's own columns (the ids it names included); the analysis and
    // the sources are left to the repository.
    static AdubacaoPastagemAcreApi fromColumns(const QVariantMap& row);

    // The stored numbers as a result, with the guidance texts derived again
    // from the phase, the N dose and the analysis. Nothing when a stored dose
    // is below 0 or not a number (a row of an old backup): such a result is
    // not calculable, as a computed one would be.
    std::optional<AdubacaoPastagemAcreResultado> resultado() const;

    static QString tabela() { return QStringLiteral("tb_adubacao_pastagem_acre"); }
};

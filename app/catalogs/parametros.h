/*
 * Holds the reference bands of one soil class, read from a nested map in which missing keys leave
 * the optional bands empty. relacao looks up a ratio band by name in the parsed list.
 */
#pragma once

#include "catalogs/ctc_total.h"
#include "catalogs/participacao_ctc.h"
#include "catalogs/relacoes_nutriente.h"

#include <QList>
#include <QVariantMap>

#include <optional>

// The reference bands of one soil class.
class Parametros {
public:
    QList<RelacoesNutriente> relacoesNutrientes;
    std::optional<CtcTotal> ctcTotal;
    std::optional<ParticipacaoCtc> participacaoCtc;

    static Parametros fromMap(const QVariantMap& map)
    {
        using namespace Qt::StringLiterals;
        Parametros p;
        // A missing or non-list relacoesNutrientes gives an empty list instead of failing, since
        // QVariant::toList returns an empty list then.
        for (const QVariant& r : map.value(u"relacoesNutrientes"_s).toList())
            p.relacoesNutrientes.append(RelacoesNutriente::fromMap(r.toMap()));
        if (map.contains(u"ctcTotal"_s))
            p.ctcTotal = CtcTotal::fromMap(map.value(u"ctcTotal"_s).toMap());
        if (map.contains(u"participacaoCtc"_s))
            p.participacaoCtc = ParticipacaoCtc::fromMap(map.value(u"participacaoCtc"_s).toMap());
        return p;
    }

    // The band of the ratio with exactly this name, or nothing.
    std::optional<RelacoesNutriente> relacao(const QString& nome) const
    {
        // Linear scan with a case-sensitive match; when two entries share a name, the first one
        // wins.
        for (const RelacoesNutriente& r : relacoesNutrientes)
            if (r.parametro == nome)
                return r;
        return std::nullopt;
    }
};

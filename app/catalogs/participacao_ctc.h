#pragma once

#include "catalogs/teor.h"

#include <QVariantMap>

#include <optional>

// The bands of the shares of Ca, Mg, K, H+Al and Na in the CTC, in %.
class ParticipacaoCtc {
public:
    std::optional<Teor> ca;
    std::optional<Teor> mg;
    std::optional<Teor> k;
    std::optional<Teor> hAl;
    std::optional<Teor> na;

    static ParticipacaoCtc fromMap(const QVariantMap& map)
    {
        using namespace Qt::StringLiterals;
        const auto band = [&](const QString& key) {
            return map.contains(key) ? std::optional<Teor>(Teor::fromMap(map.value(key).toMap())) : std::nullopt;
        };
        return ParticipacaoCtc{band(u"ca"_s), band(u"mg"_s), band(u"k"_s), band(u"hAl"_s), band(u"na"_s)};
    }
};

#include "fertilization/item_adubcao.h"

#include "common/iso_date.h"
#include "l10n/localizations.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ItensAdubacao {

namespace {

QDateTime dataOuAgora(const QDateTime& data, const QDateTime& agora) { return data.isValid() ? data : agora; }

void cultura(ItemAdubcao& item, const std::optional<CulturaApi>& c)
{
    if (!c)
        return;
    item.nomeCultura = c->nome;
    item.baseCodeCultura = c->baseCode.isEmpty() ? std::nullopt : std::optional<QString>(c->baseCode);
}

} // namespace

ItemAdubcao completa(const AdubacaoCompletaApi& a, const AppLocalizations& texts, const QDateTime& agora)
{
    ItemAdubcao item;
    item.tipo = texts.adubacaoHistoricoTipoCompleta();
    item.id = a.id.value_or(0);
    cultura(item, a.cultura);
    item.imagem = u"assets/images/lupa.png"_s;
    item.data = dataOuAgora(a.dataAlteracao, agora);
    return item;
}

ItemAdubcao tabelada(const AdubacaoApi& a, const AppLocalizations& texts, const QDateTime& agora)
{
    ItemAdubcao item;
    item.tipo = texts.adubacaoHistoricoTipoTabelada();
    item.id = a.id.value_or(0);
    if (a.culturaExportacao && a.culturaExportacao->cultura)
        cultura(item, a.culturaExportacao->cultura);
    else if (a.culturaTabelaInterpretacao)
        cultura(item, a.culturaTabelaInterpretacao->cultura);
    item.imagem = u"assets/images/table.png"_s;
    item.data = dataOuAgora(a.dataAlteracao, agora);
    return item;
}

ItemAdubcao pastagem(const AdubacaoPastagemAcreApi& a, const QDateTime& agora)
{
    ItemAdubcao item;
    item.tipo = u"Acre"_s;
    item.id = a.id.value_or(0);
    item.nomeCultura = u"Pastagens"_s;
    item.imagem = u"assets/images/acre.png"_s;
    item.data = dataOuAgora(a.dataAlteracao, agora);
    return item;
}

void ordenar(QList<ItemAdubcao>& itens)
{
    QList<std::pair<QString, ItemAdubcao>> chaves;
    chaves.reserve(itens.size());
    for (ItemAdubcao& item : itens)
        chaves.append({IsoDate::toLocalText(item.data), std::move(item)});
    std::stable_sort(chaves.begin(), chaves.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    itens.clear();
    for (auto& par : chaves)
        itens.append(std::move(par.second));
}

} // namespace ItensAdubacao

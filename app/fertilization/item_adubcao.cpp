/*
 * Builds the list items for the three fertilization kinds and sorts them. Each builder sets the
 * kind label, the picture and the crop, dates an undated record with the caller's `agora`, and
 * leaves onTap to the caller. The whole-record overload of tabelada reduces the record to an
 * AdubacaoListada, so both overloads choose the crop the same way.
 */
#include "fertilization/item_adubcao.h"

#include "common/keyed_order.h"
#include "l10n/localizations.h"

#include <algorithm>
#include <tuple>

using namespace Qt::StringLiterals;

namespace ItensAdubacao {

namespace {

QDateTime dataOuAgora(const QDateTime& data, const QDateTime& agora) { return data.isValid() ? data : agora; }

void cultura(ItemAdubcao& item, const std::optional<CulturaApi>& c)
{
    if (!c)
        return;
    item.nomeCultura = c->nome;
    // An empty base code is stored as none; without a crop, both fields stay unset.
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

ItemAdubcao tabelada(const AdubacaoListada& a, const AppLocalizations& texts, const QDateTime& agora)
{
    ItemAdubcao item;
    item.tipo = texts.adubacaoHistoricoTipoTabelada();
    item.id = a.id.value_or(0);
    // The export row's crop wins even when a table crop is also present.
    cultura(item, a.culturaExportacao ? a.culturaExportacao : a.culturaTabela);
    item.imagem = u"assets/images/table.png"_s;
    item.data = dataOuAgora(a.dataAlteracao, agora);
    return item;
}

ItemAdubcao tabelada(const AdubacaoApi& a, const AppLocalizations& texts, const QDateTime& agora)
{
    AdubacaoListada listada;
    listada.id = a.id;
    listada.dataAlteracao = a.dataAlteracao;
    // Only the crops of relations already loaded are copied; a record without them gives an item
    // without a crop.
    if (a.culturaExportacao)
        listada.culturaExportacao = a.culturaExportacao->cultura;
    if (a.culturaTabelaInterpretacao)
        listada.culturaTabela = a.culturaTabelaInterpretacao->cultura;
    return tabelada(listada, texts, agora);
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
    // The local day and time of day order as their ISO-8601 text does, and
    // are read without writing the text of each date.
    struct Chave {
        qint64 dia;
        int ms;
    };
    KeyedOrder::sort(
        itens,
        [](const ItemAdubcao& item) {
            const QDateTime local = item.data.toLocalTime();
            // The day compares first, then the milliseconds since local midnight, so 13:05 sorts
            // above 09:00 of the same day.
            return Chave{local.date().toJulianDay(), local.time().msecsSinceStartOfDay()};
        },
        [](const Chave& a, const Chave& b) { return std::tie(a.dia, a.ms) > std::tie(b.dia, b.ms); });
}

} // namespace ItensAdubacao

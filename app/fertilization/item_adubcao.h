#pragma once

#include "fertilization/adubacao_api.h"
#include "fertilization/adubacao_completa_api.h"
#include "fertilization/adubacao_listada.h"
#include "fertilization/adubacao_pastagem_acre_api.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class AppLocalizations;

// One saved fertilization in a list (the fertilization history, a field's
// fertilizations): its kind, number, crop, picture and date, and what a tap
// opens.
struct ItemAdubcao {
    QString tipo;
    qint64 id = 0;
    std::optional<QString> nomeCultura;
    // Asset path, "assets/images/<name>.png".
    QString imagem;
    std::optional<QString> baseCodeCultura;
    QDateTime data;
    std::function<void()> onTap;
};

// Building the items of the three kinds. A record without a change date is
// dated `agora`.
namespace ItensAdubacao {
ItemAdubcao completa(const AdubacaoCompletaApi& adubacao, const AppLocalizations& texts, const QDateTime& agora);
// The crop of its export row, else of its interpretation table.
ItemAdubcao tabelada(const AdubacaoListada& adubacao, const AppLocalizations& texts, const QDateTime& agora);
ItemAdubcao tabelada(const AdubacaoApi& adubacao, const AppLocalizations& texts, const QDateTime& agora);
ItemAdubcao pastagem(const AdubacaoPastagemAcreApi& adubacao, const QDateTime& agora);
// Newest first, comparing the dates as ISO-8601 local text.
void ordenar(QList<ItemAdubcao>& itens);
} // namespace ItensAdubacao

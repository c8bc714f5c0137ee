#pragma once

#include "db/record_list.h"
#include "fertilization/adubacao_api.h"
#include "fertilization/adubacao_completa_api.h"
#include "fertilization/adubacao_listada.h"
#include "fertilization/adubacao_pastagem_acre_api.h"
#include "fertilization/item_adubcao.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <qcoro/qcorotask.h>

class QWidget;

// The fertilization history: the saved fertilizations of the three kinds in
// one list, newest first; or, for one field, its simplified and complete
// fertilizations. A kind whose table cannot be read is left out and the
// others are shown, with a message; the list is read again after every page
// it opened has closed.
class HistoricoAdubacaoController : public QObject {
    Q_OBJECT
public:
    explicit HistoricoAdubacaoController(QObject* parent = nullptr);

    // Keeps the page (where messages and opened pages go) and loads; with a
    // field, only the fertilizations of that field's analyses.
    void initController(QWidget* page, std::optional<qint64> idCampo = std::nullopt);
    void getAdubacoes();
    void montar();

    // A new fertilization: the kind chooser under the locale rule, else the
    // complete form. Reloads when it closes.
    QCoro::Task<> addAdubacao(QWidget* page);
    // A correction (kind 1) or a maintenance (kind 2) opens its result page;
    // any other kind opens nothing. Each reloads afterwards.
    QCoro::Task<> navAdubacaoTabelada(QWidget* page, AdubacaoApi adubacao);
    QCoro::Task<> navAdubacaoCompleta(QWidget* page, AdubacaoCompletaApi adubacao);
    QCoro::Task<> navAdubacaoPastagemAcre(QWidget* page, AdubacaoPastagemAcreApi adubacao);

    bool carregando = false;
    // One of the tables could not be read in the last load.
    bool falhou = false;
    RecordList<AdubacaoCompletaApi> completas;
    RecordList<AdubacaoListada> tabeladas;
    RecordList<AdubacaoPastagemAcreApi> pastagens;
    QList<ItemAdubcao> itens;
    // Records of the three kinds the last load left out because they could not be read.
    int naoLidas() const { return completas.leftOut() + tabeladas.leftOut() + pastagens.leftOut(); }

signals:
    void changed();

private:
    QCoro::Task<> abrir(QWidget* page, QWidget* destino);

    QPointer<QWidget> m_page;
    std::optional<qint64> m_idCampo;
    bool m_doCampo = false;
};

#pragma once

#include "common/text_editing_controller.h"
#include "fertilization/nova_adubacao_edicao.h"

#include <QObject>
#include <qcoro/qcorotask.h>

class QWidget;

// The simplified fertilization form's controller: the pickers feed the
// rules of NovaAdubacaoEdicao; a save that passes closes the form with the
// saved record.
class NovaAdubacaoController : public QObject {
    Q_OBJECT
public:
    explicit NovaAdubacaoController(QObject* parent = nullptr);
    void initController(std::optional<AdubacaoApi> adubacao);

    const NovaAdubacaoEdicao& edicao() const { return m_edicao; }
    const AdubacaoApi& adubacao() const { return m_edicao.adubacao(); }
    bool salvando() const { return m_salvando; }
    TextEditingController prodEstimada;

    QCoro::Task<> setTipoAdubacao(QWidget* page);
    void deleteTipoAdubacao();
    QCoro::Task<> setAnaliseSolo(QWidget* page);
    void deleteAnaliseSolo();
    QCoro::Task<> setGrupoTabelaInterpretacao(QWidget* page);
    void deleteGrupoTabelaInterpretacao();
    QCoro::Task<> setTabelaInterpretacao(QWidget* page);
    void deleteTabelaInterpretacao();
    QCoro::Task<> setCulturaExportacao(QWidget* page);
    void deleteCulturaExportacao();
    void setProdEstimada(double valor);
    QCoro::Task<> setTipoAdubo(QWidget* page);
    void deleteTipoAdubo();
    QCoro::Task<> setAduboFonte(QWidget* page, char nutriente); // 'N', 'P' or 'K'
    void deleteFonte(char nutriente);
    QCoro::Task<> salvar(QWidget* page);

signals:
    void changed();
    // Only whether saving is offered changed (typing the yield keeps its field).
    void salvarChanged();

private:
    NovaAdubacaoEdicao m_edicao;
    bool m_salvando = false;
};

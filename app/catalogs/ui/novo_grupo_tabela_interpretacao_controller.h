#pragma once

#include "catalogs/grupo_tabela_interpretacao_api.h"
#include "common/text_editing_controller.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The group form's state: the group and its name and description as typed.
class NovoGrupoTabelaInterpretacaoController : public QObject {
    Q_OBJECT
public:
    explicit NovoGrupoTabelaInterpretacaoController(QObject* parent = nullptr);

    GrupoTabelaInterpretacaoApi grupo;
    TextEditingController nome;
    TextEditingController descricao;

    void initController(const std::optional<GrupoTabelaInterpretacaoApi>& record);
    void setNome(const QString& text) { grupo.nome = text; }
    void setDescricao(const QString& text) { grupo.descricao = text; }

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Stores the group (its seed flags as they were) and closes with it.
    QCoro::Task<> saveInterpretacao(QWidget* page);

signals:
    void changed();
};

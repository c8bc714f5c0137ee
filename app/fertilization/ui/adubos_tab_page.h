#pragma once

#include "fertilization/nova_adubacao_completa_controller.h"

#include <QScrollArea>

#include <functional>
#include <vector>

#include <qcoro/qcorotask.h>

class QVBoxLayout;

// The fertilizers tab of the complete fertilization form: the pit, row and
// broadcast sections (pit and row exclude each other), each with its share
// card, and for planting the kind of product with its simple sources or its
// formula; the broadcast sources; spacings and populations; the save button.
// The figures (doses on the cards, source quantities, proportions, what the
// formula supplies) follow every recompute; the inputs are rebuilt only when
// what the tab shows changes (a mode, a kind, an apply mark, a source).
class AdubosTabPage : public QScrollArea {
    Q_OBJECT
public:
    AdubosTabPage(NovaAdubacaoCompletaController* controller, std::function<void()> onSalvar,
                  QWidget* parent = nullptr);

    void refresh();
    void rebuild();

    QWidget* body() const { return m_body; }

    // What the formula block shows under the grades, for the record's
    // planting need: empty while a grade is missing.
    static QWidget* blocoSuprimento(const AdubacaoCompletaApi& adubacao);

private:
    using Modo = NovaAdubacaoCompletaController::Modo;
    QWidget* buildBody();
    QString chave() const;
    QWidget* secaoCova();
    QWidget* secaoLinha();
    QWidget* secaoLanco();
    QWidget* escolhaTipo();
    QWidget* fontes(Modo modo);
    QWidget* proporcoes(bool lanco);
    QWidget* formulado();
    QCoro::Task<> escolherFonte(Modo modo, char nutriente);

    NovaAdubacaoCompletaController* m_controller;
    std::function<void()> m_onSalvar;
    QVBoxLayout* m_column;
    QWidget* m_body = nullptr;
    QString m_chave;
    std::vector<std::function<void()>> m_atualizar;
};

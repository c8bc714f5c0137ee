/*
 * Holds the requester being edited and one text controller per typed field, for SolicitantePage to
 * bind its inputs to.
 */
#pragma once

#include "common/text_editing_controller.h"
#include "farm/solicitante_api.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The requester form's state: the requester and its three typed texts.
class SolicitanteController : public QObject {
    Q_OBJECT
public:
    explicit SolicitanteController(QObject* parent = nullptr);

    // Edited in place by the setters; the page snapshots it as a map to detect unsaved edits.
    SolicitanteApi solicitante;
    TextEditingController nome;
    TextEditingController funcao;
    TextEditingController registro;

    // Emits changed only when a record is given.
    void initController(const std::optional<SolicitanteApi>& record);
    void setNome(const QString& text) { solicitante.nome = text; }
    void setFuncao(const QString& text) { solicitante.funcao = text; }
    void setRegistro(const QString& text) { solicitante.registro = text; }

    // An empty name is the only failure.
    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    QCoro::Task<> saveSolicitante(QWidget* page);
    QCoro::Task<> deleteSolicitante(QWidget* page);

signals:
    void changed();
};

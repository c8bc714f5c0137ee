#pragma once

#include "common/text_editing_controller.h"
#include "farm/proprietario.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The owner form's state: the owner being edited and its two typed texts.
class ProprietarioController : public QObject {
    Q_OBJECT
public:
    explicit ProprietarioController(QObject* parent = nullptr);

    Proprietario proprietario;
    TextEditingController nome;
    TextEditingController cidade;

    // No record: a new owner with a new uuid and empty inputs.
    void initController(const std::optional<Proprietario>& record);
    void setNome(const QString& text) { proprietario.nome = text; }
    void setCidade(const QString& text) { proprietario.cidade = text; }

    // The message of the first check that fails, in the checks' order.
    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    // Writes the owner (an ordinary row from then on) and closes the page
    // with it as a ProprietarioApi.
    QCoro::Task<> saveProprietario(QWidget* page);
    QCoro::Task<> deleteProprietario(QWidget* page);

signals:
    void changed();
};

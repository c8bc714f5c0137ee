#pragma once

#include "common/text_editing_controller.h"
#include "farm/propriedade_api.h"

#include <QObject>
#include <qcoro/qcorotask.h>

#include <optional>

class AppLocalizations;
class QWidget;

// The property form's state: the property with its owner and its two typed
// texts.
class PropriedadeController : public QObject {
    Q_OBJECT
public:
    explicit PropriedadeController(QObject* parent = nullptr);

    PropriedadeApi propriedade;
    TextEditingController nome;
    TextEditingController cidade;

    void initController(const std::optional<PropriedadeApi>& record);
    void setNome(const QString& text) { propriedade.nome = text; }
    void setCidade(const QString& text) { propriedade.cidade = text; }

    // The owner list in table order, no add button; closing it without a
    // choice leaves the property without owner.
    QCoro::Task<> setProprietario(QWidget* page);
    // A new owner from the owner form; it becomes the property's owner only
    // when the property has none yet.
    QCoro::Task<> cadastraProprietario(QWidget* page);

    std::optional<QString> firstFailure(const AppLocalizations& texts) const;
    QCoro::Task<> savePropriedadeApi(QWidget* page);
    QCoro::Task<> deletePropriedade(QWidget* page);

signals:
    void changed();
};

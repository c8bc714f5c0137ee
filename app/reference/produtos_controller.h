#pragma once

#include "reference/fitossanitario_api.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <qcoro/qcorotask.h>

// The products that match the search's filter, read once when the list opens.
class ProdutosController : public QObject {
    Q_OBJECT
public:
    explicit ProdutosController(QObject* parent = nullptr);

    FitossanitarioApi fito;
    QList<FitossanitarioApi> produtos;
    bool carregando = false;

    // Loads the products of the filter's class, crop and scientific pest name;
    // on a failure the list stays empty and falha() is emitted.
    QCoro::Task<> initController(FitossanitarioApi filtro);

    // The filter's values shown above the list: crop, class, pest common name (those set).
    QStringList chips() const;
    // A product's brand as the card shows it: trimmed, "; " shown as " | ",
    // any other ";" removed.
    static QString marca(const QString& marcaComercial);

signals:
    void changed();
    void falha();
};

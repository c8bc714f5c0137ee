#pragma once

#include "reference/fitossanitario_api.h"
#include "reference/praga_api.h"

#include <QList>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

// One crop of a product with the pests the product is registered against there.
struct CulturaPragas {
    QString cultura; // empty when the registry gives none
    QList<PragaApi> pragas;
};

// One product's sheet: the product, and its crops with their pests, read once.
class ProdutoController : public QObject {
    Q_OBJECT
public:
    explicit ProdutoController(QObject* parent = nullptr);

    FitossanitarioApi fito;
    bool carregando = true;
    QList<CulturaPragas> pragasPorCultura;

    // Loads the pests of the product's registration number, grouped by crop;
    // on a failure the list stays empty and falha() is emitted.
    QCoro::Task<> initController(FitossanitarioApi produto);

    // Sorted by crop text (UTF-16 code units), grouped in order of first appearance.
    static QList<CulturaPragas> agrupar(QList<PragaApi> pragas);
    // By PragaApi::nome().
    static void ordenar(QList<PragaApi>& pragas);
    // SITUACAO, letter case ignored, is "true": the registration is in force.
    static bool situacaoAtiva(const QString& situacao);
    // The registry writes U+0096 where it means a separator: shown as "|".
    static QString semControle(const QString& text);
    // The web search of a product's label.
    static QString termoBusca(const QString& marca);

signals:
    void changed();
    void falha();
};

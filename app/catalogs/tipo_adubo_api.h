#pragma once

#include <QString>
#include <QVariantMap>

#include <optional>

// A fertilizer type of tb_tipo_adubo (read only). The tests look at the
// base code, or else at the seed id; the stored name plays no part.
class TipoAduboApi {
public:
    std::optional<qint64> id;
    QString nome;
    QString baseCode;

    static TipoAduboApi fromMap(const QVariantMap& row);

    bool isFormulado() const;
    bool isSimplesMineral() const;
    bool isSimplesOrganico() const;
};

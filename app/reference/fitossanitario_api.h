#pragma once

#include <QColor>
#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// One line of the government's registry of formulated phytosanitary products,
// one row of tb_fitossanitario: one product for one crop and one pest. An absent
// text is a null QString. Also the filter template of the registry search, where
// only CULTURA, CLASSE, PRAGA_NOME_CIENTIFICO and PRAGA_NOME_COMUM are used.
class FitossanitarioApi {
public:
    std::optional<qint64> id;
    QString NR_REGISTRO;
    QString MARCA_COMERCIAL;
    QString FORMULACAO;
    QString INGREDIENTE_ATIVO;
    QString TITULAR_DE_REGISTRO;
    QString CLASSE;
    QString MODO_DE_ACAO;
    QString CULTURA;
    QString PRAGA_NOME_CIENTIFICO;
    QString PRAGA_NOME_COMUM;
    QString CLASSE_TOXICOLOGICA;
    QString CLASSE_AMBIENTAL;
    QString SITUACAO;

    // The file's fifteen columns in order; positions 10 (EMPRESA_PAIS_TIPO) and
    // 13 (ORGANICOS) are never imported.
    static const QStringList& fileColumns();
    // The thirteen imported columns, in the order of the file.
    static const QStringList& importedColumns();
    // Positions in the file of importedColumns().
    static const QList<int>& importedPositions();

    // From one parsed file line (at least 15 fields; fewer gives nothing).
    // Every imported field is kept as text, trimmed; fields past 14 are ignored.
    static std::optional<FitossanitarioApi> fromListString(const QStringList& fields);
    // From a table row keyed by the upper-case column names.
    static FitossanitarioApi fromMap(const QVariantMap& row);

    // The values of importedColumns(), in order (absent ones as NULL).
    QVariantList importedValues() const;

    // Colour of the toxicological class.
    QColor color() const;
    // The crop's code on the government report server, or nothing.
    std::optional<QString> codCultura() const;

    // A product is its brand and registration number; crop and pest are not part of it.
    friend bool operator==(const FitossanitarioApi& a, const FitossanitarioApi& b)
    {
        return a.MARCA_COMERCIAL == b.MARCA_COMERCIAL && a.NR_REGISTRO == b.NR_REGISTRO;
    }
};

inline size_t qHash(const FitossanitarioApi& value, size_t seed = 0)
{
    return qHashMulti(seed, value.MARCA_COMERCIAL, value.NR_REGISTRO);
}

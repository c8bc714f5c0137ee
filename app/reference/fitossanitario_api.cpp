/*
 * Maps registry records between the three forms they take: a parsed file line, a database row
 * keyed by column name, and the list of values in importedColumns() order. importedPositions picks
 * thirteen of the file's fifteen columns. fieldsOf lists the member pointers in that same order,
 * and all three conversions index it by the same counter. The record also answers a colour for its
 * toxicological class and the crop's code on the report server.
 */
#include "reference/fitossanitario_api.h"

#include "common/app_string.h"
#include "common/record_values.h"
#include "reference/mapa_codigo_culturas.h"

#include <array>

using namespace Qt::StringLiterals;

const QStringList& FitossanitarioApi::fileColumns()
{
    static const QStringList columns = {
        u"NR_REGISTRO"_s,        u"MARCA_COMERCIAL"_s,       u"FORMULACAO"_s,         u"INGREDIENTE_ATIVO"_s,
        u"TITULAR_DE_REGISTRO"_s, u"CLASSE"_s,               u"MODO_DE_ACAO"_s,       u"CULTURA"_s,
        u"PRAGA_NOME_CIENTIFICO"_s, u"PRAGA_NOME_COMUM"_s,   u"EMPRESA_PAIS_TIPO"_s,  u"CLASSE_TOXICOLOGICA"_s,
        u"CLASSE_AMBIENTAL"_s,   u"ORGANICOS"_s,             u"SITUACAO"_s,
    };
    return columns;
}

const QList<int>& FitossanitarioApi::importedPositions()
{
    // Entry i is the file position of the field at index i of fieldsOf; changing one list without
    // the other shifts every field after the change.
    static const QList<int> positions = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 14};
    return positions;
}

const QStringList& FitossanitarioApi::importedColumns()
{
    // Built once from the two tables above, so the column names always follow importedPositions.
    static const QStringList columns = [] {
        QStringList out;
        for (int position : importedPositions())
            out << fileColumns().at(position);
        return out;
    }();
    return columns;
}

namespace {

// The imported fields in the order of importedColumns().
template<typename Record>
auto fieldsOf(Record& r)
{
    // A template so a const record yields const QString pointers for importedValues. Example: file
    // position 11, CLASSE_TOXICOLOGICA, is entry 10 here, as it is in importedPositions.
    return std::array{&r.NR_REGISTRO, &r.MARCA_COMERCIAL, &r.FORMULACAO, &r.INGREDIENTE_ATIVO,
                      &r.TITULAR_DE_REGISTRO, &r.CLASSE, &r.MODO_DE_ACAO, &r.CULTURA, &r.PRAGA_NOME_CIENTIFICO,
                      &r.PRAGA_NOME_COMUM, &r.CLASSE_TOXICOLOGICA, &r.CLASSE_AMBIENTAL, &r.SITUACAO};
}

} // namespace

std::optional<FitossanitarioApi> FitossanitarioApi::fromListString(const QStringList& fields)
{
    // Fourteen fields or fewer give nothing; extra fields are accepted and ignored.
    if (fields.size() < fileColumns().size())
        return std::nullopt;
    FitossanitarioApi record;
    const QList<int>& positions = importedPositions();
    for (int i = 0; i < positions.size(); ++i) {
        QString value = fields.at(positions.at(i)).trimmed();
        // An empty field is still a text (''), as the file gives it.
        *fieldsOf(record)[i] = value.isNull() ? u""_s : value;
    }
    return record;
}

FitossanitarioApi FitossanitarioApi::fromMap(const QVariantMap& row)
{
    FitossanitarioApi record;
    record.id = RecordValues::readInt(row, u"id"_s);
    const QStringList& columns = importedColumns();
    for (int i = 0; i < columns.size(); ++i) {
        // A missing key gives an invalid QVariant, which counts as null, so the field stays a null
        // QString.
        const QVariant value = row.value(columns.at(i));
        *fieldsOf(record)[i] = value.isNull() ? QString() : value.toString();
    }
    return record;
}

QVariantList FitossanitarioApi::importedValues() const
{
    QVariantList values;
    // The order follows importedColumns(), so the values line up with those column names.
    for (const QString* field : fieldsOf(*this))
        values << RecordValues::textValue(*field);
    return values;
}

QColor FitossanitarioApi::color() const
{
    static const QRgb red = 0xFFF44336, amber = 0xFFFFC107, blue = 0xFF2196F3, grey = 0xFF9E9E9E,
                      green = 0xFF4CAF50;
    static const struct {
        const char16_t* text;
        QRgb colour;
    } rules[] = {
        {u"Extremamente", red}, {u"Altamente", red},   {u"Medianamente", amber}, {u"Pouco", blue},
        {u"Não Classificado", grey}, {u"Categoria 1", red}, {u"Categoria 2", red}, {u"Categoria 3", amber},
        {u"Categoria 4", blue}, {u"Categoria 5", green},
    };
    // Entries are tried in table order with a case-sensitive substring test, and the first hit
    // wins: a text holding both "Pouco" and "Categoria 5" gets blue. No hit gives opaque black.
    for (const auto& rule : rules)
        if (CLASSE_TOXICOLOGICA.contains(QStringView(rule.text)))
            return QColor::fromRgba(rule.colour);
    return QColor::fromRgba(0xFF000000);
}

std::optional<QString> FitossanitarioApi::codCultura() const
{
    // Only a null crop gives nothing at once; an empty text is still looked up.
    if (CULTURA.isNull())
        return std::nullopt;
    // Case and accents are ignored on both sides, so "Café" matches "cafe". The scan is linear and
    // the first matching name wins.
    const QString key = AppString::toRemoveAccents(CULTURA.toLower());
    for (const auto& [name, code] : MapaCodigoCulturas::mapCodigoCulturas())
        if (AppString::toRemoveAccents(name.toLower()) == key)
            return code;
    return std::nullopt;
}

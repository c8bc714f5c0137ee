/*
 * Seeds the São Paulo group's crop and nutrient interpretation tables, with their ranges, classes
 * and cells, into a database that may already hold user rows or rows from an earlier run.
 * buildLists turns the constant arrays into five SeedLists, each referencing only lists before it.
 * initialize first finds or inserts the group row, then writes the lists in that order with one
 * ListWriter each. A writer matches each seed row to a stored row by uuid or identical content,
 * keeps or moves ids, and records every seed id's final id in a map shared by all writers, which
 * later lists use to rewrite their references.
 */
#include "db/objetc_migration1.h"

#include "common/iso_date.h"
#include "common/logging.h"
#include "db/sqlite_database.h"

#include <QHash>

#include <limits>
#include <optional>

namespace ObjetcMigration1 {

namespace {

// Marks a missing number in the arrays; number() turns it into a null QVariant, so it is stored as
// SQL NULL.
constexpr double kNull = std::numeric_limits<double>::quiet_NaN();
// The id the seed rows use for the group. The stored group may end up at another id; initialize
// maps 4 to it, and every crop row's group column is rewritten through that map.
constexpr qint64 kGrupoSaoPauloId = 4;

// One seed row of tb_cultura_tabela_interpretacao; cultura is a tb_cultura id written unchanged,
// such as 27 or 28 from version 5.
struct CropTableRow {
    int id;
    const char* uuid;
    int cultura;
    const char* criacao;
    const char* alteracao;
};

// One seed row of tb_nutriente_tabela_interpretacao. culturaTabela holds a CropTableRow id and is
// remapped when written; nutriente, unidade and extrator are written unchanged, because
// referencedTable knows no table for their columns.
struct NutrientTableRow {
    int id;
    const char* uuid;
    int culturaTabela;
    int nutriente;
    int unidade;
    int extrator;
    const char* criacao;
    const char* alteracao;
};

// One class of a nutrient table with its content band; it yields one tb_nivel_solo row and one
// tb_nutriente_solo row.
struct ClassCell {
    const char* nivel;
    double de;
    double ate; // kNull: no upper bound
    // Used for the cell row only; class rows have no uuid and are matched by content.
    const char* cellUuid;
};

// The ids of one nutrient table's rows are consecutive: for nutrient table 64 the range is 215,
// the classes are 312 to 316 and the cells are 1063 to 1067.
struct MatrixRow {
    int nutrientTable;
    int rangeId;
    int firstClassId;
    int firstCellId;
    const char* timestamp; // both timestamps of the cells
    // Exactly five classes; buildLists always reads all five.
    ClassCell classes[5];
};

// Crop tables: id, uuid, crop, created, changed (group 4, no description).
const CropTableRow kCropTables[] = {
    {25, "40af4baf-9b5b-491f-8c92-ee5312534237", 1, "2023-09-08T17:16:11.301126", "2025-03-10T14:39:16.467110"},
    {34, "a4f49cc5-5e78-434f-a2d6-a89c9afa4235", 6, "2025-03-10T10:09:22.491230", "2025-03-10T14:39:16.601405"},
    {35, "4d297a4e-dedb-4a2a-8d1b-7975b476c3bb", 2, "2025-03-10T10:09:22.715503", "2025-03-10T14:39:16.729503"},
    {36, "7862f414-e545-4642-bae1-4f93aac231a5", 3, "2025-03-10T10:09:22.909503", "2025-03-10T14:39:16.870107"},
    {37, "9aedf9ee-5e95-49c2-8303-b4694fd3246e", 7, "2025-03-10T10:09:23.077698", "2025-03-10T14:39:17.009929"},
    {38, "4282a215-43b4-48b6-ad29-73bd41b3dc07", 27, "2025-03-10T10:10:33.327968", "2025-03-10T14:39:17.130511"},
    {39, "e600199e-cf17-490d-bfe6-d438b24fab8d", 28, "2025-03-10T10:18:24.098666", "2025-03-10T14:39:17.268910"},
};

// Nutrient tables: id, uuid, crop table, nutrient, unit, extractor, created, changed.
const NutrientTableRow kNutrientTables[] = {
    {47, "174adf67-9969-4ea2-8fd4-2738bce28132", 25, 2, 3, 3, "2023-09-08T17:16:12.579936", "2025-03-10T14:39:16.469090"},
    {64, "1b1af1c7-aec2-47e9-a04a-f34eaaf3e120", 25, 3, 2, 1, "2025-03-10T10:01:07.208312", "2025-03-10T14:39:16.469235"},
    {65, "fb2c8955-0aea-4ede-9741-eda50be1ef8a", 34, 2, 3, 3, "2023-09-08T17:16:12.579936", "2025-03-10T14:39:16.601600"},
    {66, "b85c5b30-62db-4979-bb59-70ba8c102e91", 34, 3, 2, 1, "2025-03-10T10:01:07.208312", "2025-03-10T14:39:16.601709"},
    {67, "ebf4752d-e3cb-4401-bbd9-fee51145c972", 35, 2, 3, 3, "2023-09-08T17:16:12.579936", "2025-03-10T14:39:16.729666"},
    {68, "02b80f37-70a8-426b-b651-57d40e6b045e", 35, 3, 2, 1, "2025-03-10T10:01:07.208312", "2025-03-10T14:39:16.729738"},
    {69, "124ae415-a6c2-4bba-839a-f09415f4e64a", 36, 2, 3, 3, "2023-09-08T17:16:12.579936", "2025-03-10T14:39:16.870252"},
    {70, "3a256103-d2cd-45f1-b973-7a7d8fcd4b61", 36, 3, 2, 1, "2025-03-10T10:01:07.208312", "2025-03-10T14:39:16.870322"},
    {71, "6ea7d1bc-38ab-4117-a77e-77dc8c562577", 37, 2, 3, 3, "2023-09-08T17:16:12.579936", "2025-03-10T14:39:17.010183"},
    {72, "505c6e5a-217b-4ef2-a09a-db9f9f4fba1f", 37, 3, 2, 1, "2025-03-10T10:01:07.208312", "2025-03-10T14:39:17.010260"},
    {73, "5a2b3158-cf05-44e3-a021-fdb7cd2b5328", 38, 2, 3, 3, "2025-03-10T10:10:37.915725", "2025-03-10T14:39:17.130644"},
    {74, "ae35ee1a-8967-44a2-b9ee-779b11e9da7f", 38, 3, 2, 1, "2025-03-10T10:13:46.318023", "2025-03-10T14:39:17.130715"},
    {75, "6687516e-23a4-4eee-b45b-54b84e0e2df8", 39, 2, 3, 3, "2025-03-10T10:10:37.915725", "2025-03-10T14:39:17.269016"},
    {76, "9a8598ec-a5c0-4e12-b9f0-b6ae42ee2a0c", 39, 3, 2, 1, "2025-03-10T10:13:46.318023", "2025-03-10T14:39:17.269075"},
};

// Each nutrient table's one range, five classes and five cells, potassium before
// phosphorus within a crop table. Range id, first class id, first cell id; then
// per class: name, lower and upper content (kNull: no upper bound), cell uuid.
const MatrixRow kMatrices[] = {
    {64, 215, 312, 1063, "2025-03-10T14:39:16.469235",
     {
         {"Muito baixo", 0.0, 27.400000000000002, "c9e8dc70-5b78-44f5-87cb-bc7d2d9e5ba6"},
         {"Baixo", 27.5, 58.6, "fa3df4a7-f0e5-4222-b884-b2280a6602f2"},
         {"Médio ", 58.7, 117.30000000000001, "98c84e96-144c-42d8-97a5-3bbc0ba11b64"},
         {"Alto", 117.4, 234.60000000000002, "1e4982ba-e43a-43a6-9167-dce32b7903bb"},
         {"Muito alto", 234.60000000000002, kNull, "1b555434-8757-4500-82e8-2e06f9192334"},
     }},
    {47, 214, 307, 1058, "2025-03-10T14:39:16.469090",
     {
         {"Muito baixo", 0.0, 6.0, "388f7909-12fb-4de7-afd2-ab921a834cbf"},
         {"Baixo", 7.0, 15.0, "b6545118-e6ff-4d93-b537-58c8d4177811"},
         {"Médio", 16.0, 40.0, "d33156c4-a391-4c51-a514-3f9605689918"},
         {"Alto", 41.0, 80.0, "ff90a997-36d4-4014-9db5-e2b53d0fca22"},
         {"Muito Alto", 80.0, kNull, "86395a31-bd71-4e50-8327-5ac7bd185a47"},
     }},
    {66, 217, 322, 1073, "2025-03-10T14:39:16.601709",
     {
         {"Muito baixo", 0.0, 27.400000000000002, "07738e84-31ed-4113-8cb3-f49154393b16"},
         {"Baixo", 27.5, 58.6, "8599f45b-3792-49e6-8e2c-94d0dee4f360"},
         {"Médio ", 58.7, 117.30000000000001, "f95e4b80-253e-457d-aa60-6a9d344fe3e5"},
         {"Alto", 117.4, 234.60000000000002, "5d648d06-11da-4e95-a8e7-d4944f0c9172"},
         {"Muito alto", 234.60000000000002, kNull, "f0c17c77-c6ce-4ca9-9fa5-3947057bf6a9"},
     }},
    {65, 216, 317, 1068, "2025-03-10T14:39:16.601600",
     {
         {"Muito baixo", 0.0, 6.0, "8f73dc08-70ae-444f-b3a4-8f930a66bfda"},
         {"Baixo", 7.0, 15.0, "64ef1311-7883-458d-9256-fd977a9ac61a"},
         {"Médio", 16.0, 40.0, "52caf705-a0c0-4701-b693-1520aa17f9e5"},
         {"Alto", 41.0, 80.0, "089d66d7-d9b6-4b7f-831f-533f3573db2c"},
         {"Muito Alto", 80.0, kNull, "d00c1f66-b93d-4097-98b4-54d04a174a54"},
     }},
    {68, 219, 332, 1083, "2025-03-10T14:39:16.729738",
     {
         {"Muito baixo", 0.0, 27.400000000000002, "1eecd353-00d5-4418-84f7-adb4b3cbf607"},
         {"Baixo", 27.5, 58.6, "7d7a25c1-9cdd-4229-b8de-b6cfd21768cb"},
         {"Médio ", 58.7, 117.30000000000001, "46afed02-14d9-4eec-8ccb-b1a4e7833060"},
         {"Alto", 117.4, 234.60000000000002, "4753d643-a9bd-40cb-bb7b-739d3934285a"},
         {"Muito alto", 234.60000000000002, kNull, "48ba7a65-9b08-4f7d-81a9-0cf4ff3de53b"},
     }},
    {67, 218, 327, 1078, "2025-03-10T14:39:16.729666",
     {
         {"Muito baixo", 0.0, 6.0, "7b469a0a-db53-424c-adda-5ba00723b2b5"},
         {"Baixo", 7.0, 15.0, "f2ab4a9f-d6ec-4974-84d9-2653e3a5ba36"},
         {"Médio", 16.0, 40.0, "2b24911d-4319-40cd-b309-8e96b213cf3d"},
         {"Alto", 41.0, 80.0, "12a9e2a3-38b8-4967-ad59-21588d9794df"},
         {"Muito Alto", 80.0, kNull, "87d0e0f6-e329-44f9-bd93-06aceab4465a"},
     }},
    {70, 221, 342, 1093, "2025-03-10T14:39:16.870322",
     {
         {"Muito baixo", 0.0, 27.400000000000002, "cd75a7cb-f4da-48a8-aea6-efbf4d137798"},
         {"Baixo", 27.5, 58.6, "cb357df0-51e1-43ec-8481-52bb770c0ca9"},
         {"Médio ", 58.7, 117.30000000000001, "495edc24-0fbd-4d3c-9bd4-173b74b28a7b"},
         {"Alto", 117.4, 234.60000000000002, "2d62714e-30fe-4e39-b96a-3b5401adfd65"},
         {"Muito alto", 234.60000000000002, kNull, "45e2e775-74ad-4b1e-9459-716f5d8f2af2"},
     }},
    {69, 220, 337, 1088, "2025-03-10T14:39:16.870252",
     {
         {"Muito baixo", 0.0, 6.0, "8d672a41-62a5-4f47-9369-20ef02bf5406"},
         {"Baixo", 7.0, 15.0, "1b1dad5c-021c-4f08-8250-2972c1754576"},
         {"Médio", 16.0, 40.0, "f7b5faf9-f10d-47ed-9d7c-12cf430f5700"},
         {"Alto", 41.0, 80.0, "30ac5d55-7b41-4ad3-baf5-e783f4ebcf50"},
         {"Muito Alto", 80.0, kNull, "56eabfc2-d1a7-4696-bef2-f16f0992744d"},
     }},
    {72, 223, 352, 1103, "2025-03-10T14:39:17.010260",
     {
         {"Muito baixo", 0.0, 27.400000000000002, "75cc0b1b-06f9-42b1-8368-4ce40c41ad83"},
         {"Baixo", 27.5, 58.6, "7d4c9431-daa6-4467-be2c-46637a813dd3"},
         {"Médio ", 58.7, 117.30000000000001, "3ee8619f-946b-49f3-81f2-142e5b75a223"},
         {"Alto", 117.4, 234.60000000000002, "61130f60-f595-44d7-8a0b-85e02135811c"},
         {"Muito alto", 234.60000000000002, kNull, "42d52673-4424-431a-9c8a-91a236b12fa2"},
     }},
    {71, 222, 347, 1098, "2025-03-10T14:39:17.010183",
     {
         {"Muito baixo", 0.0, 6.0, "79e94a1f-2ebb-441f-9a97-ff2ed4f32211"},
         {"Baixo", 7.0, 15.0, "f19633f6-1aa2-44fc-94ac-5ce5c96a9b92"},
         {"Médio", 16.0, 40.0, "7572a9c3-5330-4b84-a735-6dd36a157c73"},
         {"Alto", 41.0, 80.0, "66aab321-72b3-421a-83b5-23cdf56a0d54"},
         {"Muito Alto", 80.0, kNull, "cdf41834-3bf6-4f41-8188-5c7cff7916fc"},
     }},
    {74, 225, 362, 1113, "2025-03-10T14:39:17.130715",
     {
         {"Muito baixo", 0.0, 27.400000000000002, "fe14a217-9bfd-45a4-8078-6128847bba6a"},
         {"Baixo", 27.5, 58.6, "a8b75109-01f8-46ca-8869-a750c8354c31"},
         {"Médio ", 58.7, 117.30000000000001, "2204c433-e732-45d2-b3d1-171217075013"},
         {"Alto", 117.4, 234.60000000000002, "7ecaa7d1-054a-4090-b528-42f4309b93aa"},
         {"Muito alto", 234.7, kNull, "199b3e7f-2802-49de-b980-ae3ae520dd01"},
     }},
    {73, 224, 357, 1108, "2025-03-10T14:39:17.130644",
     {
         {"Muito baixo", 0.0, 10.9, "eec3caed-e5d0-484a-8ff5-f258a89b3f35"},
         {"Baixo", 11.0, 25.9, "e9c92cd0-3e0f-4d27-8384-e5beda024703"},
         {"Médio ", 26.0, 60.9, "6013a978-1a60-477f-89bc-221e961ea914"},
         {"Alto", 61.0, 120.9, "75d3a8de-0f14-4f47-95b9-aa584f69b12c"},
         {"Muito alto", 121.0, kNull, "b01a49a5-f010-4e1b-b6c9-956fc6af5369"},
     }},
    {76, 227, 372, 1123, "2025-03-10T14:39:17.269075",
     {
         {"Muito baixo", 0.0, 27.400000000000002, "a7b5ca4a-ed79-4191-b0b7-c668d3789813"},
         {"Baixo", 27.5, 58.6, "7f2cb124-32a4-4621-b8c8-f227c9c5ff48"},
         {"Médio ", 58.7, 117.30000000000001, "45f5d854-38db-4c07-a8d0-d2b22cae5504"},
         {"Alto", 117.4, 234.60000000000002, "65909441-336c-4fd9-b948-0143aebd29ff"},
         {"Muito alto", 234.7, kNull, "502d5b7d-7f2d-4bcc-8930-9d348d8dadf1"},
     }},
    {75, 226, 367, 1118, "2025-03-10T14:39:17.269016",
     {
         {"Muito baixo", 0.0, 5.9, "d33b525f-1514-47dc-b97c-0053e44c3721"},
         {"Baixo", 6.0, 12.9, "75a89af7-c130-478d-ad9f-4d24c43fa6c2"},
         {"Médio ", 13.0, 30.9, "945a04d5-deb5-488c-ba5f-40a6f79301a1"},
         {"Alto", 31.0, 60.9, "2303b9df-10b2-4409-af4a-c87b08ae3cc9"},
         {"Muito alto", 61.0, kNull, "88b90a3a-d4e1-44ad-8f8b-039b21f4e3eb"},
     }},
};

// The third class of every table is the critical one.
constexpr int kCriticalOrdem = 3;

// NaN becomes a null QVariant and every other value a double, so an open-ended ate is stored as
// NULL, the same form version 10 uses for its last band.
QVariant number(double value)
{
    return qIsNaN(value) ? QVariant() : QVariant(value);
}

// Decodes as UTF-8 so that accented names such as Médio arrive intact.
QString text(const char* value)
{
    return QString::fromUtf8(value);
}

// Each row's values follow its list's columns position by position, with id first, and ListWriter
// relies on both. Reference values here are seed ids; they are only remapped when written.
QList<SeedList> buildLists()
{
    SeedList crop{QStringLiteral("tb_cultura_tabela_interpretacao"),
                  {QStringLiteral("id"), QStringLiteral("uuid"), QStringLiteral("id_grupo_tabela_interpretacao"),
                   QStringLiteral("id_cultura"), QStringLiteral("descricao"), QStringLiteral("data_criacao"),
                   QStringLiteral("data_alteracao")},
                  {}};
    // Every crop row gets the group's seed id 4 and a NULL descricao.
    for (const CropTableRow& r : kCropTables)
        crop.rows.append({r.id, text(r.uuid), kGrupoSaoPauloId, r.cultura, QVariant(), text(r.criacao), text(r.alteracao)});

    SeedList nutrient{QStringLiteral("tb_nutriente_tabela_interpretacao"),
                      {QStringLiteral("id"), QStringLiteral("uuid"), QStringLiteral("id_cultura_tabela_interpretacao"),
                       QStringLiteral("id_nutriente"), QStringLiteral("id_unidade"), QStringLiteral("id_extrator"),
                       QStringLiteral("data_criacao"), QStringLiteral("data_alteracao")},
                      {}};
    for (const NutrientTableRow& r : kNutrientTables)
        nutrient.rows.append({r.id, text(r.uuid), r.culturaTabela, r.nutriente, r.unidade, r.extrator, text(r.criacao),
                              text(r.alteracao)});

    // One range per nutrient table: class 'UNICO' from 0 with NULL max and ordem 1. The list has
    // no uuid column, so its rows are matched by content.
    SeedList ranges{QStringLiteral("tb_teor_solo"),
                    {QStringLiteral("id"), QStringLiteral("id_nutriente_tabela_interpretacao"), QStringLiteral("classe"),
                     QStringLiteral("min"), QStringLiteral("max"), QStringLiteral("ordem")},
                    {}};
    SeedList classes{QStringLiteral("tb_nivel_solo"),
                     {QStringLiteral("id"), QStringLiteral("id_nutriente_tabela_interpretacao"),
                      QStringLiteral("nivel_critico"), QStringLiteral("nivel"), QStringLiteral("ordem")},
                     {}};
    // Cells leave qtd NULL and take both timestamps from the matrix's single timestamp.
    SeedList cells{QStringLiteral("tb_nutriente_solo"),
                   {QStringLiteral("id"), QStringLiteral("uuid"), QStringLiteral("id_nutriente_tabela_interpretacao"),
                    QStringLiteral("id_nivel_solo"), QStringLiteral("id_teor_solo"), QStringLiteral("de"),
                    QStringLiteral("ate"), QStringLiteral("qtd"), QStringLiteral("data_criacao"),
                    QStringLiteral("data_alteracao")},
                   {}};
    // Each matrix adds its range, five classes and five cells, so one nutrient table's rows stay
    // next to each other in every list, as the grouping in writeAll needs.
    for (const MatrixRow& m : kMatrices) {
        ranges.rows.append({m.rangeId, m.nutrientTable, QStringLiteral("UNICO"), 0, QVariant(), 1});
        for (int i = 0; i < 5; ++i) {
            const ClassCell& c = m.classes[i];
            const int ordem = i + 1;
            // For i = 2, ordem is 3 and nivel_critico is 1; the other four classes get 0.
            classes.rows.append({m.firstClassId + i, m.nutrientTable, ordem == kCriticalOrdem ? 1 : 0, text(c.nivel), ordem});
            // The class id is the same firstClassId + i given to the class row just above, so cell
            // and class stay paired after remapping.
            cells.rows.append({m.firstCellId + i, text(c.cellUuid), m.nutrientTable, m.firstClassId + i, m.rangeId,
                               number(c.de), number(c.ate), QVariant(), text(m.timestamp), text(m.timestamp)});
        }
    }
    // The order is the write order: cells reference classes and ranges, which reference nutrient
    // tables, which reference crop tables. A list placed before the list it references would keep
    // seed ids in that column.
    return {crop, nutrient, ranges, classes, cells};
}

// Which earlier list a reference column points into.
QString referencedTable(const QString& column)
{
    // Only these five columns are remapped. For any other column, such as id_cultura or
    // id_nutriente, the empty result makes writeBlock leave the value unchanged.
    if (column == QLatin1String("id_grupo_tabela_interpretacao"))
        return QStringLiteral("tb_grupo_tabela_interpretacao");
    if (column == QLatin1String("id_cultura_tabela_interpretacao"))
        return QStringLiteral("tb_cultura_tabela_interpretacao");
    if (column == QLatin1String("id_nutriente_tabela_interpretacao"))
        return QStringLiteral("tb_nutriente_tabela_interpretacao");
    if (column == QLatin1String("id_nivel_solo"))
        return QStringLiteral("tb_nivel_solo");
    if (column == QLatin1String("id_teor_solo"))
        return QStringLiteral("tb_teor_solo");
    return {};
}

// Three gives '?, ?, ?' and zero gives an empty string.
QString placeholders(int count)
{
    QStringList marks;
    for (int i = 0; i < count; ++i)
        marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// Binds args, steps once, and returns column 0 of the first result row as the id, or nothing when
// there is no row; further rows are ignored. The statement is reset on both sides so it can be
// reused for the next lookup.
std::optional<qint64> firstId(Statement& st, const QVariantList& args)
{
    st.reset();
    st.bindAll(args);
    std::optional<qint64> id;
    if (st.step())
        id = st.column(0).toLongLong();
    st.reset();
    return id;
}

// Steps until step() reports no further row, discarding anything returned, then resets the
// statement for reuse.
void run(Statement& st, const QVariantList& args)
{
    st.reset();
    st.bindAll(args);
    while (st.step()) {
    }
    st.reset();
}

// Writes one list, placing each row and recording where each seed id went.
class ListWriter {
public:
    // Prepares the table's statements once per list. The insert and replace statements name the
    // list's columns in order, so every row must supply exactly one value per column.
    ListWriter(Database& db, const SeedList& list, QHash<QString, QHash<qint64, qint64>>& placed)
        : m_db(db), m_list(list), m_placed(placed),
          m_hasUuid(list.columns.contains(QLatin1String("uuid"))),
          m_exists(db, QStringLiteral("SELECT id FROM %1 WHERE id = ?").arg(list.table)),
          m_insert(db, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(list.table, list.columns.join(QStringLiteral(", ")), placeholders(int(list.columns.size())))),
          m_replace(db, QStringLiteral("INSERT OR REPLACE INTO %1 (%2) VALUES (%3)")
                            .arg(list.table, list.columns.join(QStringLiteral(", ")),
                                 placeholders(int(list.columns.size()))))
    {
        // The highest seed id of the list, used by freeId; for the cells list it is 1127.
        for (const QVariantList& row : list.rows)
            m_highestSeedId = qMax(m_highestSeedId, row.at(0).toLongLong());
        // Crop tables, nutrient tables and cells carry a uuid and are found by it; ranges and
        // classes have none.
        if (m_hasUuid) {
            m_find.emplace(db, QStringLiteral("SELECT id FROM %1 WHERE uuid = ?").arg(list.table));
        } else {
            // A row identical to the seed's in every column but the id, the one at the
            // seed's id first.
            QStringList same;
            // IS rather than = lets NULL match NULL, so a range whose max is NULL can match its
            // stored twin.
            for (qsizetype i = 1; i < list.columns.size(); ++i)
                same << list.columns.at(i) + QStringLiteral(" IS ?");
            // The final placeholder receives the seed id: ORDER BY id = ? DESC ranks the row
            // holding that id first, then the lowest id.
            m_find.emplace(db, QStringLiteral("SELECT id FROM %1 WHERE %2 ORDER BY id = ? DESC, id LIMIT 1")
                                   .arg(list.table, same.join(QStringLiteral(" AND "))));
        }
    }

    // blockColumn is -1 for the crop and nutrient table lists, giving blocks of one row each; it
    // is 1 for ranges and classes and 2 for cells.
    void writeAll()
    {
        // The classes, ranges and cells of one nutrient table are placed as one
        // block, so that they keep their order by id, which is the order readers
        // list them in. Crop tables and nutrient tables are placed one by one.
        const qsizetype blockColumn = m_list.table == QLatin1String("tb_nutriente_tabela_interpretacao")
                                          ? -1
                                          : m_list.columns.indexOf(QStringLiteral("id_nutriente_tabela_interpretacao"));
        qsizetype first = 0;
        while (first < m_list.rows.size()) {
            qsizetype last = first + 1;
            if (blockColumn > 0) {
                const QVariant key = m_list.rows.at(first).at(blockColumn);
                // Extends the block over the following rows with the same nutrient table; in the
                // classes list the five rows of table 64 form one block.
                while (last < m_list.rows.size() && m_list.rows.at(last).at(blockColumn) == key)
                    ++last;
            }
            writeBlock(first, last);
            first = last;
        }
    }

private:
    // Works in two passes. The first rewrites reference columns through the shared map and looks
    // up each row's stored match; the second writes the rows, choosing ids for the whole block at
    // once so the block keeps its internal order.
    void writeBlock(qsizetype first, qsizetype last)
    {
        QList<QVariantList> rows;
        QList<std::optional<qint64>> own;
        for (qsizetype r = first; r < last; ++r) {
            QVariantList row = m_list.rows.at(r);
            for (qsizetype i = 1; i < row.size(); ++i) {
                const QString target = referencedTable(m_list.columns.at(i));
                if (target.isEmpty())
                    continue;
                // operator[] adds an empty map for a table not yet placed, so such a reference
                // keeps its seed value.
                const auto& map = m_placed[target];
                const auto it = map.constFind(row.at(i).toLongLong());
                // For example, a crop row's group 4 becomes the stored group's id, say 9 when a
                // user group already held 4.
                if (it != map.constEnd())
                    row[i] = *it;
            }
            // The lookup runs after remapping, so a content match compares stored references
            // rather than seed ids.
            own.append(ownRow(row));
            rows.append(row);
        }

        // Rows that are not the seed's own keep the seed's ids when every one of
        // those ids is free; otherwise they all move to fresh ids, in order.
        bool idsFree = true;
        // Only rows without a stored match are checked, and the scan stops at the first taken id.
        for (qsizetype i = 0; i < rows.size() && idsFree; ++i)
            if (!own.at(i) && firstId(m_exists, {rows.at(i).at(0)}))
                idsFree = false;

        for (qsizetype i = 0; i < rows.size(); ++i) {
            QVariantList& row = rows[i];
            const qint64 seedId = row.at(0).toLongLong();
            if (own.at(i)) {
                // The seed's own row, written again in place: a row of an earlier
                // seed under the same uuid takes the seed's values.
                row[0] = *own.at(i);
                // A table without uuid has already found an identical row, so nothing needs
                // writing and only its id is recorded.
                if (m_hasUuid)
                    run(m_replace, row);
            } else {
                // Fresh ids come from freeId in row order, which keeps the block's order by id.
                if (!idsFree)
                    row[0] = freeId();
                run(m_insert, row);
            }
            // Every row, matched or new, records its seed id's final id, so lists written later
            // can remap references to it.
            m_placed[m_list.table].insert(seedId, row.at(0).toLongLong());
        }
    }

    // The stored row that is this seed row: the one with its uuid or, in a table
    // without uuid, one identical to it in every column but the id.
    std::optional<qint64> ownRow(const QVariantList& row)
    {
        if (m_hasUuid)
            return firstId(*m_find, {row.at(1)});
        // The arguments for the content match: every column after id in order, then the seed id
        // for the ORDER BY placeholder.
        QVariantList args = row.mid(1);
        args << row.at(0);
        return firstId(*m_find, args);
    }

    // An id above every stored row and every id of this list, so that a moved row
    // never takes an id that a later seed row of the list asks for.
    qint64 freeId()
    {
        // Computed once per writer on first use. If stored ids reach 1200 and the cells list's
        // highest seed id is 1127, ids start at 1201 and rise by one. An empty table yields NULL
        // for max(id), which reads as 0.
        if (m_nextFree == 0) {
            const auto rows = m_db.query(QStringLiteral("SELECT max(id) AS m FROM %1").arg(m_list.table));
            const qint64 stored = rows.isEmpty() ? 0 : rows.first().value(QStringLiteral("m")).toLongLong();
            m_nextFree = qMax(stored, m_highestSeedId) + 1;
        }
        return m_nextFree++;
    }

    Database& m_db;
    // Held by reference, so the list and the map must outlive the writer; seedLists keeps the
    // lists alive for the program's life.
    const SeedList& m_list;
    // Shared by all writers of one initialize call: table name, then seed id, then stored id.
    QHash<QString, QHash<qint64, qint64>>& m_placed;
    bool m_hasUuid;
    Statement m_exists;
    Statement m_insert;
    Statement m_replace;
    // Optional because its SQL depends on m_hasUuid and is built in the constructor body.
    std::optional<Statement> m_find;
    qint64 m_highestSeedId = 0;
    // Zero means freeId has not yet computed its starting id.
    qint64 m_nextFree = 0;
};

} // namespace

const QList<SeedList>& seedLists()
{
    // Built once on the first call; later calls return the same lists.
    static const QList<SeedList> lists = buildLists();
    return lists;
}

QVariantMap grupoSaoPauloMap()
{
    // The group record's column map: no key or code, creation and change now.
    const QString now = IsoDate::nowLocalText();
    // Both timestamps take the same current local time text.
    QVariantMap map;
    map.insert(QStringLiteral("id"), kGrupoSaoPauloId);
    map.insert(QStringLiteral("uuid"), QString::fromLatin1(kGrupoSaoPauloUuid));
    map.insert(QStringLiteral("nome"), QStringLiteral("São Paulo"));
    map.insert(QStringLiteral("descricao"), QStringLiteral("Recomendação para o estado de São Paulo"));
    map.insert(QStringLiteral("is_default"), 0);
    map.insert(QStringLiteral("i18n_key"), QVariant());
    map.insert(QStringLiteral("base_code"), QVariant());
    map.insert(QStringLiteral("data_criacao"), now);
    map.insert(QStringLiteral("data_alteracao"), now);
    return map;
}

// Returns the stored group's id. When a row with the group's uuid exists it is reused, so a second
// run inserts nothing; otherwise a new row is inserted and its id returned.
qint64 criarTabelaGrupoTabelaInterpretacao(Database& db)
{
    const auto found = db.query(QStringLiteral("SELECT id FROM tb_grupo_tabela_interpretacao WHERE uuid = ?"),
                                {QString::fromLatin1(kGrupoSaoPauloUuid)});
    if (!found.isEmpty())
        return found.first().value(QStringLiteral("id")).toLongLong();

    QVariantMap map = grupoSaoPauloMap();
    // A group of the user's under id 4 stays; São Paulo takes the next free id.
    if (!db.query(QStringLiteral("SELECT id FROM tb_grupo_tabela_interpretacao WHERE id = ?"), {kGrupoSaoPauloId}).isEmpty())
        map.insert(QStringLiteral("id"), QVariant());

    // The fixed column order keeps column names and bound values aligned.
    static const QStringList order{QStringLiteral("id"),        QStringLiteral("uuid"),         QStringLiteral("nome"),
                                   QStringLiteral("descricao"), QStringLiteral("is_default"),   QStringLiteral("i18n_key"),
                                   QStringLiteral("base_code"), QStringLiteral("data_criacao"), QStringLiteral("data_alteracao")};
    // A group table from before version 19 has no tag columns; the map's other
    // keys are written all the same.
    QStringList stored;
    for (const QVariantMap& c : db.query(QStringLiteral("PRAGMA table_info(tb_grupo_tabela_interpretacao)")))
        stored << c.value(QStringLiteral("name")).toString();
    QStringList columns;
    QVariantList values;
    // Only columns present both in order and in the table are written; on a table without tag
    // columns that is seven of the nine.
    for (const QString& c : order) {
        if (!stored.contains(c))
            continue;
        columns << c;
        values << map.value(c);
    }
    db.exec(QStringLiteral("INSERT INTO tb_grupo_tabela_interpretacao (%1) VALUES (%2)")
                .arg(columns.join(QStringLiteral(", ")), placeholders(int(columns.size()))),
            values);
    // lastInsertRowId reports the row just inserted, which matters when id was left NULL.
    return db.lastInsertRowId();
}

void initialize(Database& db)
{
    // Seeded with the group mapping so that the first list, the crop tables, gets its group column
    // rewritten.
    QHash<QString, QHash<qint64, qint64>> placed;
    placed[QStringLiteral("tb_grupo_tabela_interpretacao")].insert(kGrupoSaoPauloId, criarTabelaGrupoTabelaInterpretacao(db));
    // Writers run one after another in seedLists order, each reading the mappings the earlier ones
    // recorded.
    for (const SeedList& list : seedLists()) {
        ListWriter writer(db, list, placed);
        writer.writeAll();
    }
    qCDebug(lcDb) << "end";
}

} // namespace ObjetcMigration1

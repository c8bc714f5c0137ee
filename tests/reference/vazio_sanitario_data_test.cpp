#include "common/app_assets.h"
#include "reference/brasil_api.h"
#include "reference/documento_vazio_sanitario.h"
#include "reference/vazio_sanitario_api.h"

#include <QHash>

#include <gtest/gtest.h>

// Walks the data files compiled in, whatever they hold: the ones shipped and
// any real ones dropped in at the same paths.
TEST(VazioSanitarioData, EveryFileReadsAndAgreesWithTheStatesList)
{
    const std::optional<QByteArray> estadosBytes = AppAssets::read(DocumentoVazioSanitario::assetEstados());
    ASSERT_TRUE(estadosBytes);
    const BrasilApi brasil = BrasilApi::fromJson(*estadosBytes);
    ASSERT_FALSE(brasil.estados.isEmpty());
    // Maps each state name to its cities. The region checks below use it both to confirm the state
    // exists and to confirm each city.
    QHash<QString, QStringList> cidades;
    for (const Estado& e : brasil.estados) {
        ASSERT_TRUE(e.nome) << "every state needs a name for the picker";
        cidades.insert(*e.nome, e.cidades);
    }

    for (const DocumentoVazioSanitario& doc : DocumentoVazioSanitario::todos()) {
        const std::optional<QByteArray> bytes = AppAssets::read(doc.asset);
        ASSERT_TRUE(bytes) << doc.asset.toStdString();
        const QList<VazioSanitarioApi> vazios = VazioSanitarioApi::fromJson(*bytes);
        for (const VazioSanitarioApi& v : vazios) {
            const std::string where = doc.titulo.toStdString() + " / " + v.estado.value_or(QString()).toStdString();
            // This is an ASSERT rather than an EXPECT because the city check below dereferences
            // v.estado and indexes the map with it.
            ASSERT_TRUE(v.estado && cidades.contains(*v.estado)) << where << ": not a state of the states file";
            for (const Regiao& r : v.regioes) {
                EXPECT_EQ(r.start.has_value(), r.end.has_value()) << where;
                if (r.start && r.end) {
                    EXPECT_LE(*r.start, *r.end) << where;
                    // Date-only strings parse to local midnight (see DateForms), so any time or
                    // offset here means the file used a date-time form.
                    EXPECT_EQ(r.start->time(), QTime(0, 0)) << where << ": a date carries no time of day";
                    EXPECT_EQ(r.end->time(), QTime(0, 0)) << where;
                    EXPECT_EQ(r.start->timeSpec(), Qt::LocalTime) << where;
                    EXPECT_EQ(r.end->timeSpec(), Qt::LocalTime) << where;
                }
                // A state with two or more regions must list cities in every region, since the
                // city is what picks the region.
                if (v.regioes.size() >= 2)
                    EXPECT_FALSE(r.cidades.isEmpty()) << where << ": a state of several regions lists its cities";
                for (const QString& cidade : r.cidades)
                    EXPECT_TRUE(cidades[*v.estado].contains(cidade)) << where << ": " << cidade.toStdString();
            }
        }
    }
}

/*
 * Moves a simple fertilizer to and from its table row and describes its N, P and K contents.
 * fromColumns reads only the row's own columns. fromMap passes the one row through the
 * repository's fromRows, which also attaches the fertilizer type. toMap writes that type back as
 * its id.
 */
#include "catalogs/adubo_simples_api.h"

#include "catalogs/adubo_simples_repository.h"
#include "common/record_format.h"
#include "common/record_values.h"
#include "db/default_data_i18n_helper.h"
#include "db/record_rows.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

AduboSimplesApi AduboSimplesApi::fromColumns(const QVariantMap& row)
{
    AduboSimplesApi a;
    a.readSeeded(row);
    a.eficiencia = readReal(row, u"eficiencia"_s);
    a.materiaOrganica = readReal(row, u"materia_organica"_s);
    // readSeeded must run first: the name lookup uses the base code it fills in.
    a.nome = DefaultDataI18nHelper::aduboSimplesNome(a.baseCode, readText(row, u"nome"_s));
    a.formula = readText(row, u"formula"_s);
    a.teorN = readReal(row, u"teorN"_s);
    a.teorP = readReal(row, u"teorP"_s);
    a.teorK = readReal(row, u"teorK"_s);
    a.teorCa = readReal(row, u"teorCa"_s);
    a.teorMg = readReal(row, u"teorMg"_s);
    a.teorS = readReal(row, u"teorS"_s);
    return a;
}

AduboSimplesApi AduboSimplesApi::fromMap(const QVariantMap& row)
{
    // One row and no list to leave it out of: a value that cannot be read fails the record.
    return *RecordRows::one([&] { return AduboSimplesRepository().fromRows({row}); });
}

QVariantMap AduboSimplesApi::toMap() const
{
    QVariantMap m;
    writeSeeded(m);
    // A fertilizer without a type writes NULL for id_tipo_adubo.
    m.insert(u"id_tipo_adubo"_s, tipoAdubo ? intValue(tipoAdubo->id) : QVariant());
    m.insert(u"eficiencia"_s, realValue(eficiencia));
    m.insert(u"materia_organica"_s, realValue(materiaOrganica));
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"formula"_s, textValue(formula));
    m.insert(u"teorN"_s, realValue(teorN));
    m.insert(u"teorP"_s, realValue(teorP));
    m.insert(u"teorK"_s, realValue(teorK));
    m.insert(u"teorCa"_s, realValue(teorCa));
    m.insert(u"teorMg"_s, realValue(teorMg));
    m.insert(u"teorS"_s, realValue(teorS));
    return m;
}

QString AduboSimplesApi::descricao() const
{
    // An empty content is shown like a zero one: left out.
    const auto present = [](const std::optional<double>& v) { return v && *v != 0; };
    // Each part that is written keeps its trailing space, with two after K₂O. The text is empty
    // when all three contents are absent or zero.
    QString text;
    if (present(teorN))
        text = RecordFormat::twoDecimals(*teorN) + u"% de N "_s;
    if (present(teorP)) {
        // The separator goes only between parts, so the text never starts with "- ". With no N it
        // starts at the P part.
        if (!text.isEmpty())
            text += u"- "_s;
        text += RecordFormat::twoDecimals(*teorP) + u"% de Pinf(2)Oinf(5) "_s;
    }
    if (present(teorK)) {
        if (!text.isEmpty())
            text += u"- "_s;
        text += RecordFormat::twoDecimals(*teorK) + u"% de Kinf(2)O  "_s;
    }
    return text;
}

/*
 * Converts the professional profile between a column map and its fields, builds the default
 * profile, and copies out the part that reports read. fromMap and toMap cover the same eight
 * columns plus the stored-record ones. A profile that is read and written back therefore keeps the
 * fields the app never edits.
 */
#include "farm/profissional_api.h"

#include "common/record_values.h"
#include "common/uuid_generate.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

ProfissionalApi ProfissionalApi::padrao()
{
    ProfissionalApi p;
    p.id = 1;
    // Each call draws a fresh uuid, so two calls made while the row is missing give profiles with
    // different uuids.
    p.uuid = UuidGenerate::newUuidV4();
    return p;
}

ProfissionalApi ProfissionalApi::fromMap(const QVariantMap& row)
{
    ProfissionalApi p;
    p.readStored(row);
    p.personalizarRelatorio = readFlag(row, u"personalizarRelatorio"_s);
    p.exibirAviso = readFlag(row, u"exibirAviso"_s);
    p.exibirAssinatura = readFlag(row, u"exibirAssinatura"_s);
    p.nome = readText(row, u"nome"_s);
    p.nomeEmpresa = readText(row, u"nomeEmpresa"_s);
    p.cnpj = readText(row, u"cnpj"_s);
    p.formacao = readText(row, u"formacao"_s);
    p.registro = readText(row, u"registro"_s);
    return p;
}

QVariantMap ProfissionalApi::toMap() const
{
    QVariantMap m;
    writeStored(m);
    m.insert(u"personalizarRelatorio"_s, flagValue(personalizarRelatorio));
    m.insert(u"exibirAviso"_s, flagValue(exibirAviso));
    m.insert(u"exibirAssinatura"_s, flagValue(exibirAssinatura));
    m.insert(u"nome"_s, textValue(nome));
    m.insert(u"nomeEmpresa"_s, textValue(nomeEmpresa));
    m.insert(u"cnpj"_s, textValue(cnpj));
    m.insert(u"formacao"_s, textValue(formacao));
    m.insert(u"registro"_s, textValue(registro));
    return m;
}

ReportProfessional ProfissionalApi::paraRelatorio() const
{
    // Only five fields reach the report; exibirAssinatura, nomeEmpresa and cnpj are not carried.
    ReportProfessional out;
    out.personalizarRelatorio = personalizarRelatorio;
    out.exibirAviso = exibirAviso;
    out.nome = nome;
    out.formacao = formacao;
    out.registro = registro;
    return out;
}

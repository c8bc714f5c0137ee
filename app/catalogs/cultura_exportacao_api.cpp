#include "catalogs/cultura_exportacao_api.h"

#include "catalogs/cultura_repository.h"
#include "common/record_values.h"

using namespace Qt::StringLiterals;
using namespace RecordValues;

namespace {

struct Slot {
    const char* name;
    std::optional<double> CulturaExportacaoApi::* value;
    QString CulturaExportacaoApi::* unit;
};

const Slot kSlots[] = {
    {"N", &CulturaExportacaoApi::vN, &CulturaExportacaoApi::uN},
    {"P", &CulturaExportacaoApi::vP, &CulturaExportacaoApi::uP},
    {"K", &CulturaExportacaoApi::vK, &CulturaExportacaoApi::uK},
    {"Ca", &CulturaExportacaoApi::vCa, &CulturaExportacaoApi::uCa},
    {"Mg", &CulturaExportacaoApi::vMg, &CulturaExportacaoApi::uMg},
    {"S", &CulturaExportacaoApi::vS, &CulturaExportacaoApi::uS},
    {"B", &CulturaExportacaoApi::vB, &CulturaExportacaoApi::uB},
    {"Fe", &CulturaExportacaoApi::vFe, &CulturaExportacaoApi::uFe},
    {"Mn", &CulturaExportacaoApi::vMn, &CulturaExportacaoApi::uMn},
    {"Cu", &CulturaExportacaoApi::vCu, &CulturaExportacaoApi::uCu},
    {"Zn", &CulturaExportacaoApi::vZn, &CulturaExportacaoApi::uZn},
    {"Mo", &CulturaExportacaoApi::vMo, &CulturaExportacaoApi::uMo},
};

} // namespace

CulturaExportacaoApi CulturaExportacaoApi::fromMap(const QVariantMap& row)
{
    CulturaExportacaoApi e;
    e.id = readInt(row, u"id"_s);
    e.uuid = readText(row, u"uuid"_s);
    if (const auto idCultura = readInt(row, u"id_cultura"_s))
        e.cultura = CulturaRepository().selectApiById(*idCultura);
    for (const Slot& s : kSlots) {
        const QString name = QString::fromLatin1(s.name);
        e.*s.value = readReal(row, u"v"_s + name);
        e.*s.unit = readText(row, u"u"_s + name);
    }
    e.dataCriacao = readDate(row, u"data_criacao"_s);
    readDate(row, u"data_alteracao"_s);
    return e;
}

QVariantMap CulturaExportacaoApi::toMap() const
{
    QVariantMap m;
    m.insert(u"id"_s, intValue(id));
    m.insert(u"uuid"_s, textValue(uuid));
    m.insert(u"id_cultura"_s, cultura ? intValue(cultura->id) : QVariant());
    for (const Slot& s : kSlots) {
        const QString name = QString::fromLatin1(s.name);
        m.insert(u"v"_s + name, realValue(this->*s.value));
        m.insert(u"u"_s + name, textValue(this->*s.unit));
    }
    m.insert(u"data_criacao"_s, dateOrNow(dataCriacao));
    m.insert(u"data_alteracao"_s, now());
    return m;
}

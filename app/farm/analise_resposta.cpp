/*
 * Turns the AI service's text answer about a laboratory report into an unsaved AnaliseApi. limpa
 * strips the code fences, and ler parses the JSON object and copies only the template's keys, of
 * the right kind and within the form's ranges, into a map for AnaliseApi::fromMap. rotulo names,
 * for the warning, a key that ler left empty. completa then fills the uuid, sodium, phosphorus
 * unit and date before the form opens. ler reads the offered units from the unit repository on
 * each call.
 */
#include "farm/analise_resposta.h"

#include "catalogs/unidade_medida_repository.h"
#include "common/app_error.h"
#include "common/json_text.h"
#include "common/repository_guard.h"
#include "common/uuid_generate.h"
#include "common/value_range.h"
#include "farm/analise_rotulos.h"
#include "l10n/localizations.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// The analysis units a nutrient row offers (as the form lists them).
QSet<QString> unidadesAnalise()
{
    const QList<UnidadeMedida> all = RepositoryGuard::run(u"Erro ao listar unidades"_s, QList<UnidadeMedida>(),
                                                          [] { return UnidadeMedidaRepository().select(); });
    QSet<QString> set;
    for (const UnidadeMedida& u : all)
        if (u.tipo == TipoUnidadeMedida::analise)
            set.insert(u.abreviacao);
    // Only units of the analysis type count; when none are found, cmolc alone is offered, so the
    // nutrient rows can still take a value.
    if (set.isEmpty())
        set.insert(Nutriente::kCmolc);
    return set;
}

// A number, null or absent; anything else is an error.
std::optional<double> numero(const JsonValue& object, const char* key)
{
    // Absent and null both give no value; a quoted number such as "12" is not converted and
    // throws.
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_number())
        throw AppError(u"O valor de \"%1\" não é um número: %2"_s.arg(QString::fromLatin1(key), Json::textForm(*it)));
    const double value = it->get<double>();
    // A NaN or infinite value throws here instead of reaching the range check.
    if (!std::isfinite(value))
        throw AppError(u"O valor de \"%1\" não é um número finito"_s.arg(QString::fromLatin1(key)));
    return value;
}

// Same rules as numero, for texts: absent or null gives no value, and a number or object throws.
std::optional<QString> texto(const JsonValue& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw AppError(u"O valor de \"%1\" não é um texto: %2"_s.arg(QString::fromLatin1(key), Json::textForm(*it)));
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QString AnaliseResposta::limpa(const QString& answer)
{
    QString text = answer;
    // Every fence is removed wherever it stands, so "```json\n{...}\n```" becomes "{...}" after
    // trimming.
    text.remove(u"```json"_s);
    text.remove(u"```"_s);
    return text.trimmed();
}

AnaliseApi AnaliseResposta::ler(const QString& answer, QStringList* foraDaFaixa)
{
    const std::optional<JsonValue> parsed = Json::parse(limpa(answer).toUtf8());
    if (!parsed)
        throw AppError(u"A resposta não é um JSON válido"_s);
    if (!parsed->is_object())
        throw AppError(u"A resposta não é um objeto JSON"_s);
    const JsonValue& object = *parsed;
    const QSet<QString> offered = unidadesAnalise();
    // H+Al accepts only cmolc and mmolc, whatever units the repository lists.
    const QSet<QString> offeredHAl = {Nutriente::kCmolc, Nutriente::kMmolc};

    // Only these keys reach the record's reader, and only numbers a person could
    // have typed: the answer's values pass the same ranges as the form's.
    QVariantMap map;
    // An absent value is skipped silently; an out-of-range one is dropped, and its key is recorded
    // only when the caller passed a list.
    const auto guarda = [&](const char* key, const std::optional<double>& value, const ValueRange& range) {
        if (!value)
            return;
        if (range.contains(*value)) {
            map.insert(QString::fromLatin1(key), *value);
        } else if (foraDaFaixa) {
            foraDaFaixa->append(QString::fromLatin1(key));
        }
    };
    guarda("area", numero(object, "area"), ValueRanges::of(Quantity::analysisArea));
    struct Slot {
        const char* value;
        const char* unit;
        QString defaultUnit;
    };
    // Only Na and P get a unit when the answer names none. For the others the unit stays empty,
    // and the row is kept only if an empty text is among the offered units.
    const Slot campos[] = {{"vHAl", "uHAl", {}}, {"vH", "uH", {}},   {"vAl", "uAl", {}},
                          {"vCa", "uCa", {}},   {"vMg", "uMg", {}}, {"vK", "uK", {}},
                          {"vNa", "uNa", Nutriente::kCmolc},        {"vP", "uP", Nutriente::kMgDm3}};
    for (const Slot& s : campos) {
        const std::optional<double> value = numero(object, s.value);
        QString unit = texto(object, s.unit).value_or(QString());
        if (unit.isEmpty())
            unit = s.defaultUnit;
        const bool hAl = qstrcmp(s.value, "vHAl") == 0;
        // Example: vCa 5 with uCa "kg", not offered, inserts neither the value nor the unit.
        if (!(hAl ? offeredHAl : offered).contains(unit))
            continue; // the row stays empty for the person to type
        // The range depends on the unit. The unit is stored even when the value is absent or out
        // of range, so the row keeps its unit.
        guarda(s.value, value, ValueRanges::soilContent(unit));
        map.insert(QString::fromLatin1(s.unit), unit);
    }
    for (const char* key : {"eK", "eP"}) {
        const std::optional<double> id = numero(object, key);
        // Exact comparison: eK 2.5 or an absent eK becomes 1, while eP 3 stays 3.
        const bool known = id && (*id == 1 || *id == 2 || *id == 3);
        map.insert(QString::fromLatin1(key), known ? qint64(*id) : qint64(1));
    }
    guarda("pH", numero(object, "pH"), ValueRanges::of(Quantity::ph));
    guarda("mo", numero(object, "mo"), ValueRanges::of(Quantity::organicMatter));
    return AnaliseApi::fromMap(map);
}

QString AnaliseResposta::rotulo(const QString& key, const AppLocalizations& texts)
{
    // A key without a caption is returned as it stands.
    if (key == u"area"_s)
        return texts.analiseAreaAnalise();
    if (key == u"vHAl"_s)
        return texts.hidrogenioAluminio();
    if (key == u"vH"_s)
        return texts.hidrogenio();
    if (key == u"vAl"_s)
        return texts.aluminio();
    if (key == u"vCa"_s)
        return texts.calcio();
    if (key == u"vMg"_s)
        return texts.magnesio();
    if (key == u"vK"_s)
        return texts.potassio();
    if (key == u"vNa"_s)
        return texts.sodio();
    if (key == u"vP"_s)
        return texts.adubacaoResultadoFosforo();
    if (key == u"pH"_s)
        return AnaliseRotulos::ph();
    if (key == u"mo"_s)
        return AnaliseRotulos::mo();
    return key;
}

void AnaliseResposta::completa(AnaliseApi& analise)
{
    // The uuid is always replaced, whatever the analysis held.
    analise.uuid = UuidGenerate::newUuidV4();
    if (!analise.sodio)
        analise.sodio = Nutriente(EnNutriente::sodio);
    // Sodium becomes 0 only when it has no value; a read value is kept.
    if (!analise.sodio->valor)
        analise.sodio->valor = 0.0;
    if (analise.sodio->unidade.isEmpty())
        analise.sodio->unidade = Nutriente::kCmolc;
    if (!analise.fosforo)
        analise.fosforo = Nutriente(EnNutriente::fosforo);
    if (analise.fosforo->unidade.isEmpty())
        analise.fosforo->unidade = Nutriente::kMgDm3;
    // The date is always overwritten with the current time.
    analise.data = QDateTime::currentDateTime();
}

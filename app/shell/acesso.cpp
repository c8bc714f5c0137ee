/*
 * Builds the row map: id is null until stored, data goes as UTC text, and the creation and change
 * times share one local reading of the clock.
 */
#include "shell/acesso.h"

#include "common/iso_date.h"
#include "common/uuid_generate.h"

QVariantMap Acesso::toMap() const
{
    const QString now = IsoDate::nowLocalText();
    return {
        {QStringLiteral("id"), id ? QVariant(*id) : QVariant()},
        {QStringLiteral("uuid"), UuidGenerate::newUuidV4()},
        {QStringLiteral("ativo"), 1},
        {QStringLiteral("data"), IsoDate::toUtcText(data)},
        {QStringLiteral("dataCriacao"), now},
        {QStringLiteral("dataAlteracao"), now},
    };
}

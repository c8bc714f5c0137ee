#pragma once

#include "farm/analise_api.h"

#include <QString>
#include <QStringList>

class AppLocalizations;

// The answer of the AI service about a laboratory report, read into an
// unsaved analysis. The answer is outside input (text printed on the report
// can steer it), so only the template's keys are read: the area, each
// nutrient's value and unit, the K and P extractors, pH and organic matter.
// Id, uuid, links, texture, clay and dates never come from it.
class AnaliseResposta {
public:
    // The answer without its code fences, trimmed.
    static QString limpa(const QString& answer);
    // The analysis of the answer. Throws AppError when the answer is not a
    // JSON object or a key holds a value of the wrong kind (or a number that
    // is not finite). A unit the row does not offer drops the value with it;
    // an extractor other than 1 to 3 becomes 1. A number outside the range a
    // typed value must lie in (1e308, a negative organic matter) is left empty
    // and its key ("vCa") added to `foraDaFaixa`, in the template's order.
    static AnaliseApi ler(const QString& answer, QStringList* foraDaFaixa = nullptr);
    // The caption of the form's field for a key of the template ("vCa" -> the
    // calcium row's), as the warning about values left empty names it.
    static QString rotulo(const QString& key, const AppLocalizations& texts);
    // What an imported analysis gets before the form opens: a new uuid, Na 0
    // and cmolc/dm³ when it has none, P in mg/dm³ when it has no unit, and
    // today as its date.
    static void completa(AnaliseApi& analise);
};

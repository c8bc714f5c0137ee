#pragma once

#include "farm/analise_api.h"
#include "farm/profissional_api.h"
#include "fertilization/adubacao_pastagem_acre_resultado.h"

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <qcoro/qcorotask.h>

class AppLocalizations;

// The pasture fertilization report: a flowing first part with the analysis'
// heading, the configuration, the soil data, the sources with their amounts,
// the recommendation per nutrient with its guidance and the warning, then a
// page with the tables of the phase the result belongs to.
class PdfAdubacaoPastagemAcre {
public:
    static QString arquivo() { return QStringLiteral("adubacao_pastagem_acre.pdf"); }

    // Writes the report into the reports folder under its name and the
    // field's; answers the file's path. Throws on failure.
    static QCoro::Task<QString> load(AnaliseApi analise, AdubacaoPastagemAcreResultado resultado);
    // The drawing alone, for a given profile, logo, language and day.
    static QByteArray desenhar(const AnaliseApi& analise, const AdubacaoPastagemAcreResultado& resultado,
                               const ProfissionalApi& profissional, const QImage& logo, const AppLocalizations& texts,
                               const QDateTime& geradoEm);
};

/*
 * Implements the filter value's copy-with-changes and its activity test, plus the identifier and
 * the caption of each period kind. Identifiers are fixed. Captions are read from the localization
 * catalogue in force when doCatalogo is called.
 */
#include "common/filtro_dinamico_modelos.h"

#include "l10n/localizations.h"

using namespace Qt::StringLiterals;

QString identificadorTipoData(TipoFiltroDataDinamico tipo)
{
    switch (tipo) {
    case TipoFiltroDataDinamico::todos:
        return u"todos"_s;
    case TipoFiltroDataDinamico::dia:
        return u"dia"_s;
    case TipoFiltroDataDinamico::semana:
        return u"semana"_s;
    case TipoFiltroDataDinamico::mes:
        return u"mes"_s;
    case TipoFiltroDataDinamico::intervaloPersonalizado:
        return u"intervalo-personalizado"_s;
    }
    // Reached only for a value outside the enum, and it gives an empty identifier.
    return {};
}

ResultadoFiltroDinamico ResultadoFiltroDinamico::copiarCom(const Alteracao& a) const
{
    // Starts from a full copy, so any field the alteration leaves empty keeps its current value.
    ResultadoFiltroDinamico out = *this;
    if (a.tipoData)
        out.tipoData = *a.tipoData;
    if (a.dataReferencia)
        out.dataReferencia = a.dataReferencia;
    if (a.dataInicial)
        out.dataInicial = a.dataInicial;
    if (a.dataFinal)
        out.dataFinal = a.dataFinal;
    if (a.valores)
        out.valores = *a.valores;
    // Clearing runs after assigning, so a flag set together with a date leaves that date empty.
    if (a.limparDataReferencia)
        out.dataReferencia.reset();
    if (a.limparDataInicial)
        out.dataInicial.reset();
    if (a.limparDataFinal)
        out.dataFinal.reset();
    return out;
}

bool ResultadoFiltroDinamico::possuiFiltrosAtivos() const
{
    if (tipoData != TipoFiltroDataDinamico::todos)
        return true;
    for (const QString& valor : valores)
        if (!valor.trimmed().isEmpty())
            return true;
    return false;
}

TextosFiltroDinamico TextosFiltroDinamico::doCatalogo()
{
    const AppLocalizations& texts = t();
    // The brace order must match the member order of TextosFiltroDinamico, because this is
    // aggregate initialisation.
    return {texts.filtroDinamicoTipoData(),   texts.filtroDinamicoTipoTodos(),
            texts.filtroDinamicoTipoDia(),    texts.filtroDinamicoTipoSemana(),
            texts.filtroDinamicoTipoMes(),    texts.filtroDinamicoTipoIntervaloPersonalizado()};
}

QString TextosFiltroDinamico::texto(TipoFiltroDataDinamico tipo) const
{
    switch (tipo) {
    case TipoFiltroDataDinamico::todos:
        return todos;
    case TipoFiltroDataDinamico::dia:
        return dia;
    case TipoFiltroDataDinamico::semana:
        return semana;
    case TipoFiltroDataDinamico::mes:
        return mes;
    case TipoFiltroDataDinamico::intervaloPersonalizado:
        return intervaloPersonalizado;
    }
    return {};
}

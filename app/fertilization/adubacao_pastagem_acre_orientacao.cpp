/*
 * Picks fixed Portuguese guidance texts for the Acre pasture result. The choice goes by phase for
 * each nutrient, by the analysis's CTC for K in renewal, and by the N dose for the N observation,
 * whose thresholds are the literal 50 rather than kDoseNReferencia.
 */
#include "fertilization/adubacao_pastagem_acre_orientacao.h"

using namespace Qt::StringLiterals;

QString AdubacaoPastagemAcreOrientacao::aplicacaoN(bool renovacao)
{
    if (renovacao)
        return u"Renovação com preparo mecanizado: cobertura aos ~45 dias após o plantio (ou quando houver 60% a 70% "
               u"de cobertura do solo). Renovação em plantio direto: aplicar aos ~35 dias após o plantio."_s;
    // Maintenance has one application text for every dose; the split into 50 kg/ha parcels is only
    // mentioned in it.
    return u"Aplicar em cobertura; quando a estratégia for intensificação, fracionar ao longo do período chuvoso em "
           u"parcelas de 50 kg/ha."_s;
}

QString AdubacaoPastagemAcreOrientacao::aplicacaoP(bool renovacao)
{
    if (renovacao)
        return u"Aplicar a lanço antes da grade niveladora ou na semeadura em linha. No plantio direto, priorizar "
               u"fontes solúveis de fósforo."_s;
    return u"Aplicar em cobertura conforme necessidade indicada na análise de solo."_s;
}

QString AdubacaoPastagemAcreOrientacao::aplicacaoK(bool renovacao, const std::optional<AnaliseApi>& analise)
{
    if (!renovacao)
        return u"Aplicar a lanço, em cobertura, no início da estação chuvosa, com reaplicação conforme análise de "
               u"solo."_s;
    // A missing analysis or CTC counts 0, and the test is strictly above 5.0: a CTC of 5.0 gets
    // the cover text, 5.1 the planting one.
    const double ctc = analise ? analise->getCTC().value_or(0.0) : 0.0;
    if (ctc > 5.0)
        return u"Aplicar no plantio, em mistura com o fertilizante fosfatado (solos com CTC a pH 7 acima de 5,0 "
               u"cmolc/dm³)."_s;
    return u"Aplicar em cobertura cerca de 45 dias após o plantio, ou quando houver 60% a 70% de cobertura do solo "
           u"(solos com CTC a pH 7 até 5,0 cmolc/dm³)."_s;
}

QString AdubacaoPastagemAcreOrientacao::observacaoN(bool renovacao, double doseN)
{
    if (renovacao) {
        // In renewal, a dose of 0 or below says no initial N is usually needed; a dose up to 50
        // inclusive cites the 50 kg/ha reference.
        if (doseN <= 0)
            return u"Na renovação com preparo mecanizado, normalmente não há necessidade inicial de adubação "
                   u"nitrogenada; aplicar apenas se houver sintomas de deficiência (crescimento lento ou "
                   u"amarelecimento)."_s;
        if (doseN <= 50)
            return u"Na renovação com preparo mecanizado, quando houver deficiência, recomenda-se 50 kg/ha de N em "
                   u"cobertura. No plantio direto, recomenda-se 50 kg/ha de N para o estabelecimento."_s;
        // A dose above 50 in renewal does not come through setDoseN or setRenovacao, which cap it;
        // it can come from a direct assignment or a stored row.
        return u"Para renovação, o documento recomenda 50 kg/ha de N como referência técnica (com deficiência no "
               u"preparo mecanizado ou no plantio direto). Doses acima disso devem ser avaliadas tecnicamente para o "
               u"sistema específico."_s;
    }
    // In maintenance, any dose up to 50, 0 included, gets the grasses text; above 50 gets the
    // intensification text, matching intensificacao's test.
    if (doseN <= 50)
        return u"Na manutenção de pasto de gramíneas, 50 kg/ha de N por ano é uma estratégia para manter a "
               u"produtividade."_s;
    return u"Na manutenção para intensificação, doses anuais entre 100 e 200 kg/ha de N devem ser fracionadas em "
           u"aplicações de 50 kg/ha."_s;
}

// The P and K observations depend on the phase alone.
QString AdubacaoPastagemAcreOrientacao::observacaoP(bool renovacao)
{
    if (renovacao)
        return u"A dose atende ao estabelecimento da pastagem e é definida pelo P-rem (ou teor de argila estimado) e "
               u"pelo teor de fósforo no solo."_s;
    return u"A dose visa manter a produtividade do pasto e é definida pelo P-rem (ou teor de argila estimado) e pelo "
           u"teor de fósforo no solo."_s;
}

QString AdubacaoPastagemAcreOrientacao::observacaoK(bool renovacao)
{
    if (renovacao)
        return u"A dose é definida pelo teor de potássio no solo e pelo tipo de pasto (gramíneas ou consorciado com "
               u"leguminosas)."_s;
    return u"A dose é definida pelo teor de potássio no solo, tipo de pasto e nível de adubação nitrogenada."_s;
}

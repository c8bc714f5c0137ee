/*
 * Holds the fixed table of the seven liming methods, each with its stored name, title and
 * description. All lookups by member, index and name are answered from it. The table's order must
 * match the enum's declaration order, because info and fromIndex use a member's integer value as
 * its array position. The names are the texts that records store and fromName reads back.
 */
#include "liming/enum_metodo_calagem.h"

#include <array>

namespace EnumMetodoCalagemOps {

namespace {
// Each entry must sit at the position equal to its member's enum value. If an entry moves, info()
// returns another method's texts for that member.
constexpr std::array<EnumMetodoCalagemInfo, 7> kValues{{
    {EnumMetodoCalagem::EQUILIBRIO_BASES, "EQUILIBRIO_BASES", "Equilíbrio das Bases (Albrecht)",
     "Utiliza os teores de Cálcio (Ca) e Magnésio (Mg) para buscar um equilíbrio ideal entre as bases no solo. "
     "Recomendado para correção mais refinada dos nutrientes."},
    {EnumMetodoCalagem::SATURACAO_BASES, "SATURACAO_BASES", "Saturação de Bases (Embrapa)",
     "Considera a saturação por bases (Ca, Mg e K) como critério principal para correção. É amplamente utilizado "
     "nos estados do PR, SP e regiões de Cerrado."},
    {EnumMetodoCalagem::SMP, "SMP", "Índice SMP (Shoemaker, McLean e Pratt)",
     "Baseia-se no índice SMP para estimar a necessidade de calagem conforme o pH do solo. Recomendado para os "
     "estados do RS e SC. Requer o valor de pH SMP informado."},
    {EnumMetodoCalagem::USA_BUFFER_PH, "USA_BUFFER_PH", "Buffer pH (EUA)",
     "Método baseado em índice de pH tampão, amplamente utilizado em laboratórios dos EUA para estimativa da "
     "necessidade de calagem."},
    {EnumMetodoCalagem::ALUMINIO_TROCAVEL, "ALUMINIO_TROCAVEL", "Alumínio Trocável",
     "Utiliza os teores de Alumínio (Al) e a textura do solo para definir a necessidade de calagem. Indicada para "
     "GO, MG, MS e MT. Necessita tipo de solo e teor de Al."},
    {EnumMetodoCalagem::NEUTRALIZACAO_ALUMINIO, "NEUTRALIZACAO_ALUMINIO", "Neutralização do Al – Elevação Ca e Mg",
     "Método focado na neutralização do alumínio trocável com elevação de Ca e Mg, considerando também a textura "
     "do solo. Utilizado em ES, GO, MG, MS e MT."},
    {EnumMetodoCalagem::ACRE_CA_MG, "ACRE_CA_MG", "Acre - Ca e Mg (Pastagens)",
     "Método da Embrapa Acre específico para pastagens, com recomendação de calcário dolomítico conforme os teores "
     "de Ca e Mg no solo, priorizando o suprimento desses nutrientes."},
}};
} // namespace

std::span<const EnumMetodoCalagemInfo> values() { return kValues; }

// Indexes the table by the enum value. For example, SMP, with value 2, reads the third entry.
const EnumMetodoCalagemInfo& info(EnumMetodoCalagem member) { return kValues[static_cast<size_t>(member)]; }

int index(EnumMetodoCalagem member) { return static_cast<int>(member); }
// Names are plain ASCII, so Latin-1 decoding is enough; titles and descriptions carry accented
// letters and are decoded as UTF-8.
QString name(EnumMetodoCalagem member) { return QString::fromLatin1(info(member).name); }
QString titulo(EnumMetodoCalagem member) { return QString::fromUtf8(info(member).titulo); }
QString descricao(EnumMetodoCalagem member) { return QString::fromUtf8(info(member).descricao); }
QString toString(EnumMetodoCalagem member) { return QStringLiteral("EnumMetodoCalagem.") + name(member); }

std::optional<EnumMetodoCalagem> fromName(const QString& text)
{
    // A linear scan over the seven entries, comparing case-sensitively with each stored name.
    for (const auto& v : kValues)
        if (text == QLatin1String(v.name))
            return v.member;
    return std::nullopt;
}

std::optional<EnumMetodoCalagem> fromIndex(int i)
{
    // For example, 7 or -1 give nothing; 0 to 6 map by table position, which matches enum order.
    if (i < 0 || i >= static_cast<int>(kValues.size()))
        return std::nullopt;
    return kValues[static_cast<size_t>(i)].member;
}

} // namespace EnumMetodoCalagemOps

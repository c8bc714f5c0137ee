#pragma once

#include <QString>

#include <optional>
#include <span>

// The eight soil texture classes by clay content. Their texts are Portuguese in every locale.
enum class EnTipoSolo { t, t2, t3, t4, t5, t7, t8, t9 };

struct EnTipoSoloInfo {
    EnTipoSolo member;
    int codigo;
    const char* textura;
    const char* descricao;
    double argilaMin;
    double argilaMax;
};

namespace EnTipoSoloOps {

// In declaration order.
std::span<const EnTipoSoloInfo> all();
const EnTipoSoloInfo& info(EnTipoSolo member);

int codigo(EnTipoSolo member);
QString textura(EnTipoSolo member);
QString descricao(EnTipoSolo member);
// Middle of the clay range, used to pick a clay row of an interpretation table.
double meioFaixaArgila(EnTipoSolo member);

// "3 - Textura média - 15% a 25% de argila": the form an analysis stores.
QString textoArmazenado(EnTipoSolo member);

// The class whose code equals the trimmed text before the first "-".
std::optional<EnTipoSolo> fromTexto(const QString& stored);

// The first class with min <= clay < max (70 <= clay <= 100 for the last one).
std::optional<EnTipoSolo> fromArgila(double clay);

} // namespace EnTipoSoloOps

#pragma once

#include <QString>

#include <optional>
#include <span>

// The seven liming methods, in the order of the method picker. The record
// stores the member's name; the history reopens a record by it.
enum class EnumMetodoCalagem {
    EQUILIBRIO_BASES,
    SATURACAO_BASES,
    SMP,
    USA_BUFFER_PH,
    ALUMINIO_TROCAVEL,
    NEUTRALIZACAO_ALUMINIO,
    ACRE_CA_MG,
};

struct EnumMetodoCalagemInfo {
    EnumMetodoCalagem member;
    const char* name;
    // Fixed Portuguese texts, the same in every locale.
    const char* titulo;
    const char* descricao;
};

namespace EnumMetodoCalagemOps {

// In declaration order; a member's position is its index.
std::span<const EnumMetodoCalagemInfo> values();
const EnumMetodoCalagemInfo& info(EnumMetodoCalagem member);

int index(EnumMetodoCalagem member);
// "SMP", the text the record stores.
QString name(EnumMetodoCalagem member);
QString titulo(EnumMetodoCalagem member);
QString descricao(EnumMetodoCalagem member);
// "EnumMetodoCalagem.SMP".
QString toString(EnumMetodoCalagem member);

// The member whose name equals the text exactly (case included); nothing for
// any other or an empty text.
std::optional<EnumMetodoCalagem> fromName(const QString& name);
// The member at that index, or nothing.
std::optional<EnumMetodoCalagem> fromIndex(int index);

} // namespace EnumMetodoCalagemOps

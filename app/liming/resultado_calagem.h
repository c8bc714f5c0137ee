#pragma once

#include "liming/motivo_sem_dose.h"

#include <optional>
#include <utility>
#include <variant>

// What a liming formula answers: its dose (or doses), always a finite number
// and never below 0, or the reason there is none.
template <typename T>
class ResultadoCalagem {
public:
    ResultadoCalagem(T valor) : m_(std::move(valor)) {}
    ResultadoCalagem(MotivoSemDose motivo) : m_(motivo) {}

    bool temDose() const { return std::holds_alternative<T>(m_); }
    std::optional<T> dose() const
    {
        return temDose() ? std::optional<T>(std::get<T>(m_)) : std::nullopt;
    }
    std::optional<MotivoSemDose> motivo() const
    {
        return temDose() ? std::nullopt : std::optional<MotivoSemDose>(std::get<MotivoSemDose>(m_));
    }

    bool operator==(const ResultadoCalagem&) const = default;

private:
    std::variant<T, MotivoSemDose> m_;
};

// A single lime dose, kg/ha of the lime as applied.
using DoseCalagem = ResultadoCalagem<double>;

#pragma once

#include <QList>
#include <QString>

#include <optional>

// A gypsum method: its number (stored in tb_gessagem.idMetodoGessagem), its
// name and its literature reference.
class MetodoGessagem {
public:
    int idMetodoGessagem = 0;
    QString nome;
    QString referencia;

    // The four methods, in display order.
    static const QList<MetodoGessagem>& metodos();
    // The method with that number, or nothing.
    static std::optional<MetodoGessagem> byId(std::optional<int> id);

    bool operator==(const MetodoGessagem&) const = default;
};

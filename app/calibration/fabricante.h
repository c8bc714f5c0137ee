#pragma once

#include <QString>

// A seeder maker: its name and its city, written "City - UF".
struct Fabricante {
    QString nome;
    QString cidade;
};

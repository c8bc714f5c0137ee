#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <limits>
#include <utility>
#include <vector>

class Database;

// The reference content of the interpretation tables, written out class by
// class and range by range, to check what a file holds.
namespace InterpretationExpectations {

inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN(); // no bound

struct Klass {
    const char* nivel;
    bool critico;
    std::vector<std::pair<double, double>> cells; // de, ate; one per range
};

struct Matrix {
    const char* classe;
    std::vector<std::pair<double, double>> ranges; // min, max
    std::vector<Klass> classes;
};

struct CropTable {
    int id;
    int grupo;
    int cultura;
    const char* descricao; // nullptr: NULL
    int fosforo;
    int potassio; // 0: none
};

// Crop tables 1 and 3 to 39.
const std::vector<CropTable>& cropTables();

// The matrix that a nutrient table of a new file holds (nullptr: none).
const Matrix* matrixOf(int nutrientTable);

// Unit and extractor of a nutrient table of a new file (0: NULL).
std::pair<int, int> unitAndExtractorOf(int nutrientTable);

// Checks, with gtest expectations, that the nutrient table stored under `id`
// holds the matrix: its classes, ranges and cells listed in id order, each cell
// at its class and range. `where` names the case in failure messages.
void expectMatrix(Database& db, qint64 id, const Matrix& m, const QString& where);

// True when the stored value is the bound (NULL for kNone), compared exactly.
bool sameBound(const QVariant& stored, double expected);

} // namespace InterpretationExpectations

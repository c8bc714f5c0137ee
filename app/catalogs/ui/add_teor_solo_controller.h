#pragma once

#include "catalogs/nutriente_tabela_interpretacao_api.h"
#include "common/text_editing_controller.h"

#include <QList>
#include <QObject>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class AppLocalizations;
class QWidget;

// One range row of the range editor: the typed bounds and what they read as
// (empty for an empty or unreadable field).
struct TeorSoloInput {
    std::optional<qint64> id;
    std::shared_ptr<TextEditingController> minText = std::make_shared<TextEditingController>();
    std::shared_ptr<TextEditingController> maxText = std::make_shared<TextEditingController>();
    std::optional<double> min;
    std::optional<double> max;
};

// The range editor's state: the kind of soil variable and its ranges.
class AddTeorSoloController : public QObject {
    Q_OBJECT
public:
    static inline const QString kCtc = QStringLiteral("CTC");
    static inline const QString kArgila = QStringLiteral("ARGILA");
    static inline const QString kUnico = QStringLiteral("UNICO");

    explicit AddTeorSoloController(QObject* parent = nullptr);

    NutrienteTabelaInterpretacaoApi nutrienteTabela;
    QString tipo; // empty while no kind is chosen
    QList<TeorSoloInput> teores;

    void initController(const NutrienteTabelaInterpretacaoApi& tabela);
    // A kind chosen (even the current one) empties the list; the stored
    // ranges are only replaced by a save.
    void setTipo(const QString& kind);

    // The message of the first check that refuses a new row.
    std::optional<QString> addFailure(const AppLocalizations& texts) const;
    // A new row from 0, or 0.1 above the last max; nothing for "UNICO" or
    // without a kind.
    void addNivel(QWidget* page);
    void setMin(qsizetype index, const QString& text);
    void setMax(qsizetype index, const QString& text);
    // A stored range is deleted from the store at once, once the person
    // confirms; a failed delete says so and keeps its row. A new row just goes.
    QCoro::Task<> deleteTipo(QWidget* page, qsizetype index);
    // The bound a typed text stands for: empty when empty or unreadable.
    static std::optional<double> ler(const QString& text);

    // Besides the last row's open end: every bound within the variable's range
    // (clay 0 to 100 %, CTC 0 to 1,000), no row whose max lies below its min, no
    // two rows that overlap.
    std::optional<QString> saveFailure(const AppLocalizations& texts) const;
    // Those checks alone, also run before a row is added.
    std::optional<QString> rangesFailure(const AppLocalizations& texts) const;
    // "0,00 - 15,00", or ">60,00" for an open row, as the matrix heads a range.
    static QString faixaTexto(const TeorSoloInput& row);
    QCoro::Task<> salvar(QWidget* page);

signals:
    void changed();
};

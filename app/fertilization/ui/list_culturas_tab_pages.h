#pragma once

#include "catalogs/cultura_api.h"
#include "db/record_list.h"

#include <QList>
#include <QScrollArea>

#include <functional>
#include <optional>

class TapTarget;

// The culture tab: one row per crop, the chosen one on a light green ground,
// a thin green line under each; a tap anywhere on a row chooses its crop.
class ListCulturasTabPages : public QScrollArea {
    Q_OBJECT
public:
    ListCulturasTabPages(std::function<void(const CulturaApi&)> onTap, QWidget* parent = nullptr);

    // Shows the crops, marking the chosen one (rebuilt only when either
    // changed), under the line saying how many crops could not be read.
    void setCulturas(const RecordList<CulturaApi>& culturas, const std::optional<CulturaApi>& escolhida);

    // The chosen crop is this one: both ids when both have one, else both
    // uuids, else the names.
    static bool isEscolhida(const CulturaApi& cultura, const std::optional<CulturaApi>& escolhida);

    QList<TapTarget*> rows() const { return m_rows; }

private:
    std::function<void(const CulturaApi&)> m_onTap;
    RecordList<CulturaApi> m_culturas;
    std::optional<CulturaApi> m_escolhida;
    bool m_built = false;
    QList<TapTarget*> m_rows;
};

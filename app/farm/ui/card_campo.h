#pragma once

#include "farm/campo_api.h"
#include "kit/tap_target.h"

#include <functional>

// One row of the field list: the perimeter's thumbnail (or a landscape
// picture) over the area, the name, the property and a chevron. A tap runs
// the given action.
class CardCampo : public TapTarget {
    Q_OBJECT
public:
    CardCampo(CampoApi campo, std::function<void()> onTap, QWidget* parent = nullptr);

    const CampoApi& campo() const { return m_campo; }
    // "#,##0.00 ha", or "- ha" without an area.
    static QString areaText(const std::optional<double>& area);

private:
    CampoApi m_campo;
};

#include "farm/poligono_simples.h"

#include <algorithm>
#include <cmath>

namespace PoligonoSimples {

namespace {

struct P {
    double x;
    double y;
};

P plano(const GeoPos& g) { return {g.lng, g.lat}; }

// The sign of the turn a -> b -> c: 1 left, -1 right, 0 in line.
int orientacao(const P& a, const P& b, const P& c)
{
    const double v = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

// c in line with a-b lies within the box of a-b.
bool dentro(const P& a, const P& b, const P& c)
{
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

// Segments a-b and c-d share at least one point.
bool seTocam(const P& a, const P& b, const P& c, const P& d)
{
    const int o1 = orientacao(a, b, c), o2 = orientacao(a, b, d);
    const int o3 = orientacao(c, d, a), o4 = orientacao(c, d, b);
    if (o1 != o2 && o3 != o4)
        return true;
    return (o1 == 0 && dentro(a, b, c)) || (o2 == 0 && dentro(a, b, d)) || (o3 == 0 && dentro(c, d, a)) ||
           (o4 == 0 && dentro(c, d, b));
}

// Two edges meeting at s turn back on each other: a and b lie in line with s,
// on the same side of it.
bool dobraSobre(const P& a, const P& s, const P& b)
{
    if (orientacao(a, s, b) != 0)
        return false;
    return (a.x - s.x) * (b.x - s.x) + (a.y - s.y) * (b.y - s.y) > 0;
}

double distancia(const GeoPos& a, const GeoPos& b) { return std::hypot(a.lng - b.lng, a.lat - b.lat); }

} // namespace

bool eSimples(const QList<GeoPos>& vertices)
{
    const qsizetype n = vertices.size();
    if (n < 3)
        return true;
    QList<P> v;
    v.reserve(n);
    for (const GeoPos& g : vertices) {
        if (!std::isfinite(g.lat) || !std::isfinite(g.lng))
            return false;
        v.append(plano(g));
    }
    for (qsizetype i = 0; i < n; ++i) {
        const P& a = v[i];
        const P& b = v[(i + 1) % n];
        // The next edge shares b.
        if (dobraSobre(a, b, v[(i + 2) % n]))
            return false;
        for (qsizetype j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue; // the closing edge shares the first vertex
            if (seTocam(a, b, v[j], v[(j + 1) % n]))
                return false;
        }
    }
    return true;
}

std::optional<int> posicaoSimples(const QList<GeoPos>& vertices, const GeoPos& novo)
{
    const int n = int(vertices.size());
    const auto com = [&](int depois) {
        QList<GeoPos> anel = vertices;
        anel.insert(depois + 1, novo);
        return anel;
    };
    if (n < 2 || eSimples(com(n - 1)))
        return n - 1;
    QList<int> lugares;
    for (int i = 0; i < n - 1; ++i)
        lugares.append(i);
    const auto acrescimo = [&](int i) {
        const GeoPos& a = vertices[i];
        const GeoPos& b = vertices[(i + 1) % n];
        return distancia(a, novo) + distancia(novo, b) - distancia(a, b);
    };
    std::stable_sort(lugares.begin(), lugares.end(), [&](int x, int y) { return acrescimo(x) < acrescimo(y); });
    for (int i : lugares)
        if (eSimples(com(i)))
            return i;
    return std::nullopt;
}

} // namespace PoligonoSimples

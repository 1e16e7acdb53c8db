#pragma once
// The fixed generator of the generated faces (splitmix64): the same
// sequence from a seed on every build.

#include <QtGlobal>
#include <cmath>

class CFaceRng
{
public:
    explicit CFaceRng(quint64 seed) : m_state(seed) {}

    quint64 Next()
    {
        quint64 z = (m_state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // [0, 1) and (0, 1).
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    double OpenUnit() { return (static_cast<double>(Next() >> 11) + 0.5) / 9007199254740992.0; }
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Pick(int n) { return static_cast<int>(Next() % static_cast<quint64>(n)); }
    bool Chance(double p) { return Unit() < p; }
    // Standard normal (Box-Muller).
    double Normal()
    {
        const double u1 = OpenUnit();
        const double u2 = OpenUnit();
        return std::sqrt(-2.0 * std::log(u1)) * std::cos(6.283185307179586 * u2);
    }

    // One step from x: a well-mixed value.
    static quint64 Mix(quint64 x) { return CFaceRng(x).Next(); }

private:
    quint64 m_state;
};

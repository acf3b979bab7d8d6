#include "services/random.h"

#include <cmath>

namespace ui
{

void StandardRandom::reseed(quint64 seed)
{
    engine_.seed(seed);
}

float StandardRandom::next()
{
    // 24 random bits give every float of the form k / 2^24, all below 1.
    const auto bits = engine_() >> 40;
    const float r = float(bits) / 16777216.0f;
    return r < 1.0f ? r : std::nextafter(1.0f, 0.0f);
}

} // namespace ui

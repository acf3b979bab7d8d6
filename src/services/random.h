/*
 * Offers random numbers through an interface, with a Mersenne Twister behind it.
 */
#pragma once

#include <QtGlobal>
#include <random>

namespace ui
{

// Uniform single-precision numbers in [0, 1).
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual void reseed(quint64 seed) = 0;
    virtual float next() = 0;
};

class StandardRandom : public RandomSource
{
public:
    void reseed(quint64 seed) override;
    float next() override;

private:
    // The fixed seed makes every new object give the same sequence until reseed is called.
    std::mt19937_64 engine_ { 0x6d6f6a69u };
};

} // namespace ui

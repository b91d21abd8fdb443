#pragma once

#include <QRandomGenerator>

// Uniform whole numbers for the custom redraw: one generator seeded once per
// run; tests install a seeded or scripted source.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A number drawn uniformly from lowest..highest, both included.
    virtual int between(int lowest, int highest) = 0;

    static RandomSource& current();
    static void install(RandomSource* source);  // not owned; nullptr restores the run's generator
};

class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(quint32 seed) : m_generator(seed) {}
    int between(int lowest, int highest) override { return m_generator.bounded(lowest, highest + 1); }

private:
    QRandomGenerator m_generator;
};

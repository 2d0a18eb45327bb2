#pragma once
// For tests: while it lives, Random::Range(int, int) returns the queued ints and Random::Range(float, float)
// and Random::value() the queued floats, in queue order; once a queue is empty they draw as usual.
#include <deque>
#include <initializer_list>
#include <optional>

namespace engine {

class FixedRandom {
public:
    explicit FixedRandom(std::initializer_list<int> ints = {}, std::initializer_list<float> floats = {});
    ~FixedRandom();
    FixedRandom(const FixedRandom&) = delete;
    FixedRandom& operator=(const FixedRandom&) = delete;

    void QueueInt(int value) { _ints.push_back(value); }
    void QueueFloat(float value) { _floats.push_back(value); }
    std::optional<int> TakeInt();
    std::optional<float> TakeFloat();

private:
    std::deque<int> _ints;
    std::deque<float> _floats;
    FixedRandom* _outer;
};

} // namespace engine

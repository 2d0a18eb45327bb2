/*
 * Overrides Random through its _fixed pointer, which the constructor saves and the destructor puts
 * back, so nested instances must end in reverse order of creation.
 */
#include "engine/core/FixedRandom.h"

#include "engine/core/Random.h"

namespace engine {

namespace {
template <class T> std::optional<T> PopFront(std::deque<T>& queue) {
    // An empty queue gives nullopt, which keeps 0 usable as a queued value.
    if (queue.empty())
        return std::nullopt;
    const T value = queue.front();
    queue.pop_front();
    return value;
}
} // namespace

FixedRandom::FixedRandom(std::initializer_list<int> ints, std::initializer_list<float> floats)
    : _ints(ints), _floats(floats), _outer(Random::_fixed) {
    Random::_fixed = this;
}

FixedRandom::~FixedRandom() {
    Random::_fixed = _outer;
}

std::optional<int> FixedRandom::TakeInt() {
    return PopFront(_ints);
}

std::optional<float> FixedRandom::TakeFloat() {
    return PopFront(_floats);
}

} // namespace engine

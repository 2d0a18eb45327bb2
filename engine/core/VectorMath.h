#pragma once
// Length-based helpers shared by Vector2 and Vector3, so both behave the same at the edges.

namespace engine::detail {

// Unit length, or zero for a vector no longer than 0.00001.
template <class V> V NormalizeOrZero(V v) {
    float m = v.magnitude();
    return m > 0.00001f ? v / m : V{};
}

// Steps at most maxDelta towards target and lands on it exactly.
template <class V> V MoveTowards(V current, V target, float maxDelta) {
    V to = target - current;
    float dist = to.magnitude();
    if (dist == 0.0f || dist <= maxDelta) {
        return target;
    }
    return current + to / dist * maxDelta;
}

// Shortens v to maxLength; a vector no longer than 0.00001 becomes zero.
template <class V> V ClampMagnitude(V v, float maxLength) {
    float m = v.magnitude();
    if (m <= 0.00001f) {
        return V{};
    }
    return m > maxLength ? v / m * maxLength : v;
}

} // namespace engine::detail

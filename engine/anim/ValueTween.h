#pragma once
// A tween of one value (float, Vector2, Vector3) from where it is when the tween begins to a fixed end,
// read and written through a getter and a setter.
#include "engine/anim/TweenCore.h"

#include <functional>
#include <utility>

namespace engine::detail {

template <class T> class ValueTween final : public TweenCore {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T to)
        : _getter(std::move(getter)), _setter(std::move(setter)), _to(to) {}

protected:
    void Begin() override { _from = _getter(); }
    void Apply(float eased) override { _setter(_from + (_to - _from) * eased); }
    void Finish() override { _setter(_to); }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _from{};
    T _to;
};

} // namespace engine::detail

/*
 * Stores sorted keys and a setter, and turns a time into a value that the setter writes to the
 * target. Every kind of track is kept as Vector3 keys, so sampling and blending need one code
 * path; float tracks travel in x. The factories for transform properties and the active flag also
 * tag the track with its property, which BlendsWith compares.
 */
#include "engine/anim/AnimationTrack.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

AnimationTrack::AnimationTrack(std::string path, std::vector<Keyframe<Vector3>> keys, VectorSetter setter,
                               bool stepped)
    : _path(std::move(path)), _keys(std::move(keys)), _setter(std::move(setter)), _stepped(stepped) {
    // ValueAt relies on this order. Being stable, it lets two keys at one time make a jump: with
    // 0:0, 1:5, 1:9, 2:9 the value nears 5 just before 1 and is 9 at 1.
    std::stable_sort(_keys.begin(), _keys.end(),
                     [](const auto& a, const auto& b) { return a.time < b.time; });
}

AnimationTrack AnimationTrack::Float(std::string path, std::vector<Keyframe<float>> keys, FloatSetter setter,
                                     bool stepped) {
    std::vector<Keyframe<Vector3>> wide;
    wide.reserve(keys.size());
    for (const auto& k : keys)
        wide.push_back({k.time, {k.value, 0, 0}});
    // Stays empty when no setter was given, so the checks in Sample and Write still catch it.
    VectorSetter write;
    if (setter)
        write = [setter = std::move(setter)](GameObject& go, Vector3 v) {
            setter(go, v.x);
        };
    return AnimationTrack(std::move(path), std::move(wide), std::move(write), stepped);
}

AnimationTrack AnimationTrack::Vector(std::string path, std::vector<Keyframe<Vector3>> keys,
                                      VectorSetter setter, bool stepped) {
    return AnimationTrack(std::move(path), std::move(keys), std::move(setter), stepped);
}

AnimationTrack AnimationTrack::LocalPosition(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Vector(std::move(path), std::move(keys),
                  [](GameObject& go, Vector3 v) { go.transform().SetLocalPosition(v); })
        .As(Property::LocalPosition);
}

AnimationTrack AnimationTrack::LocalScale(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Vector(std::move(path), std::move(keys),
                  [](GameObject& go, Vector3 v) { go.transform().SetLocalScale(v); })
        .As(Property::LocalScale);
}

// Angles are interpolated as plain numbers: from 350 to 10 the halfway value is 180, not 0.
AnimationTrack AnimationTrack::LocalEulerAngles(std::string path, std::vector<Keyframe<Vector3>> keys) {
    return Vector(std::move(path), std::move(keys),
                  [](GameObject& go, Vector3 v) { go.transform().SetLocalEulerAngles(v); })
        .As(Property::LocalEulerAngles);
}

AnimationTrack AnimationTrack::Active(std::string path, std::vector<Keyframe<float>> keys) {
    return Float(
               std::move(path), std::move(keys), [](GameObject& go, float v) { go.SetActive(v >= 0.5f); },
               true)
        .As(Property::Active);
}

float AnimationTrack::length() const {
    return _keys.empty() ? 0.0f : _keys.back().time;
}

Vector3 AnimationTrack::ValueAt(float time) const {
    if (_keys.empty())
        return Vector3::zero();
    if (time <= _keys.front().time)
        return _keys.front().value;
    if (time >= _keys.back().time)
        return _keys.back().value;
    // Finds the first key later than `time`. The two checks above rule out both ends, so `next`
    // and the key before it exist.
    auto next = std::upper_bound(_keys.begin(), _keys.end(), time,
                                 [](float t, const auto& key) { return t < key.time; });
    auto prev = next - 1;
    if (_stepped)
        return prev->value;
    float span = next->time - prev->time;
    // With keys at 1 and 3, time 1.5 gives t = 0.25, so values 10 and 20 yield 12.5.
    float t = span > 0 ? (time - prev->time) / span : 1.0f;
    return Vector3::LerpUnclamped(prev->value, next->value, t);
}

// A track without keys writes nothing, rather than the zero ValueAt would return.
void AnimationTrack::Sample(GameObject& target, float time) const {
    if (_setter && !_keys.empty())
        _setter(target, ValueAt(time));
}

void AnimationTrack::Write(GameObject& target, Vector3 value) const {
    if (_setter)
        _setter(target, value);
}

} // namespace engine

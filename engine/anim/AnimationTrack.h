#pragma once
// One animated property of a clip: keyframes over time and the setter that writes the sampled value
// to an object found by a path below the animated object ("" is the object itself, "Panel/Title" a
// grandchild). Values between keys are interpolated linearly, or held with a stepped track.
#include "engine/core/Vector3.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

template <class T> struct Keyframe {
    float time; // seconds from the clip's start
    T value;
};

class AnimationTrack {
public:
    // What a track writes, so a cross-fade can ease one state's track into another's of the same kind on
    // the same object; custom tracks never blend.
    enum class Property { Custom, LocalPosition, LocalScale, LocalEulerAngles, Active };

    using FloatSetter = std::function<void(GameObject&, float)>;
    using VectorSetter = std::function<void(GameObject&, Vector3)>;

    // Any float property, e.g. a colour's alpha: the setter finds the component it writes.
    static AnimationTrack Float(std::string path, std::vector<Keyframe<float>> keys, FloatSetter setter,
                                bool stepped = false);
    static AnimationTrack Vector(std::string path, std::vector<Keyframe<Vector3>> keys, VectorSetter setter,
                                 bool stepped = false);
    static AnimationTrack LocalPosition(std::string path, std::vector<Keyframe<Vector3>> keys);
    static AnimationTrack LocalScale(std::string path, std::vector<Keyframe<Vector3>> keys);
    static AnimationTrack LocalEulerAngles(std::string path, std::vector<Keyframe<Vector3>> keys);
    // Active flag keyed as 0 / 1 (held between keys).
    static AnimationTrack Active(std::string path, std::vector<Keyframe<float>> keys);

    const std::string& path() const { return _path; }
    Property property() const { return _property; }
    // Same object and a blendable property.
    bool BlendsWith(const AnimationTrack& other) const {
        return _property != Property::Custom && _property != Property::Active &&
               _property == other._property && _path == other._path;
    }
    // Time of the last key.
    float length() const;
    Vector3 ValueAt(float time) const;
    void Sample(GameObject& target, float time) const;
    // Writes `value` as a sampled value would be written.
    void Write(GameObject& target, Vector3 value) const;

private:
    AnimationTrack(std::string path, std::vector<Keyframe<Vector3>> keys, VectorSetter setter, bool stepped);
    AnimationTrack&& As(Property property) && {
        _property = property;
        return std::move(*this);
    }
    std::string _path;
    Property _property = Property::Custom;
    std::vector<Keyframe<Vector3>> _keys; // sorted by time; float tracks use x
    VectorSetter _setter;
    bool _stepped;
};

} // namespace engine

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
    // Time of the last key.
    float length() const;
    Vector3 ValueAt(float time) const;
    void Sample(GameObject& target, float time) const;

private:
    AnimationTrack(std::string path, std::vector<Keyframe<Vector3>> keys, VectorSetter setter, bool stepped);
    std::string _path;
    std::vector<Keyframe<Vector3>> _keys; // sorted by time; float tracks use x
    VectorSetter _setter;
    bool _stepped;
};

} // namespace engine

#pragma once
// A clip written in code: keyframe tracks plus named events at set times. An event calls the method
// registered under its name on the player (AnimationEvents).
#include "engine/anim/AnimationTrack.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class AnimationClip {
public:
    struct Event {
        float time; // seconds; a negative time stands for the clip's end
        std::string method;
    };

    explicit AnimationClip(std::string name = "") : name(std::move(name)) {}

    std::string name;
    bool loop = false;
    // Length in seconds; when not set (negative) the clip ends at its last key or event.
    float explicitLength = -1;

    AnimationClip& Add(AnimationTrack track);
    AnimationClip& AddEvent(float time, std::string method);
    AnimationClip& AddEndEvent(std::string method) { return AddEvent(-1, std::move(method)); }

    float length() const;
    const std::vector<AnimationTrack>& tracks() const { return _tracks; }
    const std::vector<Event>& events() const { return _events; }
    float EventTime(const Event& e) const { return e.time < 0 ? length() : e.time; }

    // Writes every track's value at `time` to the objects below `root`; missing paths are skipped.
    void Sample(GameObject& root, float time) const;
    // The same, with each track that has a `from` value (one per track, or none) eased from it by
    // `weight` (0: from, 1: the clip's own value).
    void SampleBlended(GameObject& root, float time, const std::vector<std::optional<Vector3>>& from,
                       float weight) const;
    // The first track path that names no object below `root`, or "" when all resolve.
    std::string MissingPath(GameObject& root) const;

private:
    std::vector<AnimationTrack> _tracks;
    std::vector<Event> _events;
};

} // namespace engine

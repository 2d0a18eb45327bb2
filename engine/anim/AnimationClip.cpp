/*
 * Holds a clip's tracks and events and writes its pose for a given time. Each sampling call looks
 * its targets up again by path from the root passed in, so the clip keeps no object pointers and a
 * renamed or missing child just drops out.
 */
#include "engine/anim/AnimationClip.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {
namespace {

// Walks one name per step: "Panel/Title" looks up "Panel", then "Title" below it. An empty path
// skips the loop and gives the root.
GameObject* Resolve(GameObject& root, const std::string& path) {
    Transform* at = &root.transform();
    size_t begin = 0;
    while (at && begin < path.size()) {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        at = at->Find(std::string_view(path).substr(begin, end - begin));
        begin = end + 1;
    }
    return at ? &at->gameObject() : nullptr;
}

} // namespace

AnimationClip& AnimationClip::Add(AnimationTrack track) {
    _tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::AddEvent(float time, std::string method) {
    _events.push_back({time, std::move(method)});
    return *this;
}

float AnimationClip::length() const {
    if (explicitLength >= 0)
        return explicitLength;
    float end = 0;
    for (const auto& t : _tracks)
        end = std::max(end, t.length());
    // Uses the raw time, since EventTime calls length() for end events and would recurse without
    // end. Their -1 never raises the maximum, which starts at 0.
    for (const auto& e : _events)
        end = std::max(end, e.time);
    return end;
}

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const auto& track : _tracks)
        if (GameObject* target = Resolve(root, track.path()))
            track.Sample(*target, time);
}

void AnimationClip::SampleBlended(GameObject& root, float time,
                                  const std::vector<std::optional<Vector3>>& from, float weight) const {
    for (size_t i = 0; i < _tracks.size(); ++i) {
        const AnimationTrack& track = _tracks[i];
        GameObject* target = Resolve(root, track.path());
        if (!target)
            continue;
        if (i < from.size() && from[i])
            track.Write(*target, Vector3::Lerp(*from[i], track.ValueAt(time), weight));
        else
            track.Sample(*target, time);
    }
}

std::string AnimationClip::MissingPath(GameObject& root) const {
    for (const auto& track : _tracks)
        if (!Resolve(root, track.path()))
            return track.path();
    return {};
}

} // namespace engine

#pragma once
// Starting, killing and querying tweens on the current Engine. Tweens run on scaled time unless marked
// unscaled, start on the next frame from the value the target has then, and end silently when their
// target's object is destroyed. Without a current Engine they log and return an empty handle.
#include "engine/anim/Tween.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <functional>

namespace engine {

class Transform;
class GameObject;

struct Tweens {
    // Local scale to `to` (uniform or per axis) over `seconds`.
    static Tween Scale(Transform& transform, float to, float seconds);
    static Tween Scale(Transform& transform, Vector3 to, float seconds);
    static Tween LocalMove(Transform& transform, Vector3 to, float seconds);

    // Any value through a getter and a setter; SetTarget binds it to a component for Kill and safety.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float seconds);
    static Tween To(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                    float seconds);
    static Tween To(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 to,
                    float seconds);

    // Shakes around the value at the start and ends exactly on it. `strength` is the largest offset,
    // `vibrato` the offsets per second, `randomness` (0..180 degrees) how far each new direction may turn
    // from the reverse of the last; with fadeOut the offsets shrink towards the end.
    static Tween ShakeScale(Transform& transform, float seconds, float strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween ShakePosition(Transform& transform, float seconds, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    static Tween Shake(std::function<Vector3()> getter, std::function<void(Vector3)> setter, float seconds,
                       float strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

    // Kills every tween on the target: stopped where it is, or (complete) set to its end with its callback.
    // Returns how many were killed.
    static int Kill(const Transform& target, bool complete = false);
    static int Kill(const GameObject& target, bool complete = false); // its transform's tweens
    static int Kill(const Component& target, bool complete = false);  // tweens bound with SetTarget
    static bool IsTweening(const Transform& target);
    static bool IsTweening(const GameObject& target);
    static bool IsTweening(const Component& target);
};

} // namespace engine

#pragma once
// A behaviour that writes each lifecycle reaction it gets as "<label>.<Reaction>" into `calls`, for tests
// that check the order of reactions.
#include "engine/core/Behaviour.h"

#include <string>
#include <vector>

namespace engine::test {

inline std::vector<std::string> calls;
inline std::string nextLabel = "r"; // the label of the next Recorder, so Awake inside AddComponent has it

struct Recorder : Behaviour {
    std::string label = nextLabel;
    void Awake() override { calls.push_back(label + ".Awake"); }
    void OnEnable() override { calls.push_back(label + ".OnEnable"); }
    void Start() override { calls.push_back(label + ".Start"); }
    void Update() override { calls.push_back(label + ".Update"); }
    void OnDisable() override { calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

} // namespace engine::test

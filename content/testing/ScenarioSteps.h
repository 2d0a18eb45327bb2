#pragma once
// Script steps for scenario tests that set a situation up and read what came of it (see README.md).
namespace content {

void InstallScenarioSteps();

} // namespace content

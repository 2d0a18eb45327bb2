#pragma once
// The builders of the mission and daily level templates (one function per level), and the registration of
// them all.
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace content::levels {

void RaceSprint(engine::GameObject& root);
void RaceSlalom(engine::GameObject& root);
void RaceRamps(engine::GameObject& root);
void RaceRoad(engine::GameObject& root);

void CollectFirstCrates(engine::GameObject& root);
void CollectCourtyard(engine::GameObject& root);
void CollectUpTheSteps(engine::GameObject& root);
void CollectBehindWalls(engine::GameObject& root);

void ShootFirstZombies(engine::GameObject& root);
void ShootCrossroads(engine::GameObject& root);
void ShootYard(engine::GameObject& root);
void ShootSiege(engine::GameObject& root);

void DailyDash(engine::GameObject& root);
void DailyDelivery(engine::GameObject& root);
void DailyHorde(engine::GameObject& root);

} // namespace content::levels

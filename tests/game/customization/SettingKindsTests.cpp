/*
 * Drives the setting objects through their change methods and checks the limits each keeps.
 * Ranges, colours and teams stop at their ends instead of wrapping round, a lever flips between
 * two states, and a weapon setting remembers the id it had before.
 */
#include "game/customization/InsertWeaponSetting.h"
#include "game/customization/LeverSetting.h"
#include "game/customization/SetColorWithRangeSetting.h"
#include "game/customization/SetTurretTargetSetting.h"
#include "game/customization/SetValueWithRangeSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace ObjectCustomSystem;

TEST(SettingKinds, RangesStepAndStopAtTheirBoundsWithoutRounding) {
    struct Case {
        const char* what;
        float start, min, max, step;
        std::string steps; // '+' increase, '-' decrease
        float expected;
    };
    // With step 3 in the range 1 to 6, going down from 6 gives 3, then 0, which is raised to 1;
    // going up from 4 gives 7, which is cut to 6. Adding 0.1f thirty times ends slightly under 6,
    // so only the thirty-first step reaches the bound.
    const Case cases[] = {
        {"engine force at its top", 50, 15, 50, 1, "+", 50},
        {"engine force at its bottom", 15, 15, 50, 1, "-", 15},
        {"damage up twice", 3, 1, 6, 3, "++", 6},
        {"damage down twice", 6, 1, 6, 3, "--", 1},
        {"damage up from the bottom", 1, 1, 6, 3, "+", 4},
        {"damage up from 4", 4, 1, 6, 3, "+", 6},
        {"rate up thirty times", 3, 1, 6, 0.1f, std::string(30, '+'), 5.999997f},
        {"rate up thirty-one times", 3, 1, 6, 0.1f, std::string(31, '+'), 6},
        {"rate down twenty times", 3, 1, 6, 0.1f, std::string(20, '-'), 1.0000007f},
        {"rate down twenty-one times", 3, 1, 6, 0.1f, std::string(21, '-'), 1},
        {"a start outside the range is kept", 9, 1, 6, 1, "", 9},
    };
    for (const auto& c : cases) {
        SetValueWithRangeSetting setting(c.start, c.min, c.max, c.step, "Value");
        for (char s : c.steps)
            s == '+' ? setting.Increase() : setting.Decrease();
        // The comparison allows four float steps, about 0.000002 near 6, so it still tells
        // 5.999997 from 6.
        EXPECT_FLOAT_EQ(setting.value(), c.expected) << c.what;
        EXPECT_EQ(setting.type(), SettingType::Range);
    }
}

TEST(SettingKinds, ColoursTeamsLeversAndWeaponsKeepTheirOwnRules) {
    const std::vector<engine::Color> colours = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    SetColorWithRangeSetting colour(0, colours, "Neon Color");
    colour.Decrease();
    EXPECT_EQ(colour.currentColor(), 0);
    colour.Increase();
    colour.Increase();
    // The third increase has no colour left to go to and stays on index 2.
    colour.Increase();
    EXPECT_EQ(colour.currentColor(), 2);
    EXPECT_EQ(colour.color(), colours[2]);
    EXPECT_EQ(SetColorWithRangeSetting(7, colours, "Neon Color").currentColor(), 2) << "start past the end";

    SetTurretTargetSetting team("Team", 0);
    team.ChangeBack();
    EXPECT_EQ(team.targetId(), 0);
    for (int i = 0; i < 5; ++i)
        team.ChangeForward();
    // Five steps from 0 end at 3, the last team.
    EXPECT_EQ(team.targetId(), 3);

    LeverSetting lever(false, "ON/OFF");
    lever.ChangeState();
    EXPECT_TRUE(lever.state());
    lever.ChangeState();
    EXPECT_FALSE(lever.state());

    InsertWeaponSetting weapon("Insert weapon", 4);
    EXPECT_EQ(weapon.weaponId(), 4);
    EXPECT_EQ(weapon.oldWeaponId(), -1);
    EXPECT_EQ(weapon.weaponInventoryId, -1);
    // Setting a weapon moves the current id, 4, into the old one, which was -1 while there was no
    // earlier weapon.
    weapon.SetWeaponId(7);
    EXPECT_EQ(weapon.oldWeaponId(), 4);
}

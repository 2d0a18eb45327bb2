/*
 * Drives one slider, 1000 units wide, through its setters and through queued pointer events. The
 * fixture's listener appends every reported value to a vector, so a test can check both the value
 * the slider holds and the exact list of reports that led there.
 */
#include "UiFixture.h"

#include "engine/ui/Slider.h"

#include <cmath>
#include <vector>

using engine::Slider;

struct SliderTest : UiFixture {
    SliderTest() {
        auto& rt = Panel("SensitivitySlider", {100, 100}, {1000, 40});
        slider = &rt.gameObject().AddComponent<Slider>();
        slider->onValueChanged.Add(this, "record", [this](float v) { changes.push_back(v); });
        fill = &engine::RectTransform::Create("Fill", &rt);
        slider->fillRect = fill;
    }
    Slider* slider = nullptr;
    engine::RectTransform* fill = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, ValuesAreClampedToTheRangeAndRoundedForWholeNumbers) {
    struct ValueCase {
        float min, max;
        bool whole;
        float set, expected;
    };
    // Input that is not finite falls back to the minimum, positive infinity included. With whole
    // numbers in 0..0.8, 0.7 would round to 1, outside the range, so 0 is expected; 0.2..0.8 holds
    // no whole number at all, and 0.5 stays as it is.
    const std::vector<ValueCase> cases{
        {0, 1, false, 0.25f, 0.25f},    {0, 1, false, 2, 1},          {0, 1, false, -3, 0},
        {1, 10, true, 4.4f, 4},         {1, 10, true, 4.6f, 5},       {1, 10, true, 0, 1},
        {-5, 5, false, NAN, -5},        {0, 100, false, INFINITY, 0}, {0, 0.8f, true, 0.7f, 0},
        {0.2f, 0.8f, true, 0.5f, 0.5f},
    };
    for (const auto& c : cases) {
        slider->minValue = c.min;
        slider->maxValue = c.max;
        slider->wholeNumbers = c.whole;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
}

TEST_F(SliderTest, ChangesAreReportedOnlyWhenTheValueChanges) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->SetValue(4);
    slider->SetValue(4);
    slider->SetValue(50); // clamps to 10
    slider->SetValue(12); // still 10
    // Moves the value and the fill but reports nothing, so 2 is absent from the list below.
    slider->SetValueWithoutNotify(2);
    EXPECT_EQ(changes, (std::vector<float>{4, 10}));
    EXPECT_FLOAT_EQ(slider->value(), 2);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.2f);
    EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.2f);

    slider->maxValue = 1; // a narrower range clamps what is read
    EXPECT_FLOAT_EQ(slider->value(), 1);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheSlider) {
    slider->minValue = 0;
    slider->maxValue = 100;
    slider->wholeNumbers = true;
    // The slider spans x 100 to 1100, so 350 gives (350 - 100) / 1000 = 0.25, which is 25 of 100.
    engine::Input::Push(engine::InputEvent::PointerDown(0, {350, 120})); // a quarter along
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 25);
    engine::Input::Push(engine::InputEvent::PointerMove(0, {2000, 300})); // past the end
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 100);
    engine::Input::Push(engine::InputEvent::PointerUp(0, {2000, 300}));
    Step();

    slider->interactable = false;
    // A press at the left end would set 0 if the slider still took input.
    engine::Input::Push(engine::InputEvent::PointerDown(0, {100, 120}));
    Step();
    EXPECT_FLOAT_EQ(slider->value(), 100);
    EXPECT_EQ(changes, (std::vector<float>{25, 100}));
}

/*
 * Checks Random by replacing the 32-bit words it draws from, by seeding its default generator, and
 * by queueing finished results with FixedRandom. The source belongs to Random as a whole and not
 * to an instance, so QueuedWords restores it when its scope ends. Words 0 and 0xFFFFFFFF make a
 * range give its lowest and highest results, which lets its ends be tested exactly. The seeded
 * tests instead check bounds, spread and repeatability over many draws.
 */
#include "engine/core/FixedRandom.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

using namespace engine;

namespace {
// Installs a source that hands out the given words in turn, for the scope of a test.
class QueuedWords {
public:
    explicit QueuedWords(std::vector<uint32_t> words) : _words(std::move(words)) {
        // Captures this, so the object must stay in place for as long as the source is installed.
        // The list must not be empty, because the index is taken modulo its size; it starts over
        // when used up.
        Random::SetSource([this] { return _words[_next++ % _words.size()]; });
    }
    ~QueuedWords() { Random::ResetSource(); }

private:
    std::vector<uint32_t> _words;
    size_t _next = 0;
};
} // namespace

TEST(Random, IntRangeExcludesMaxAndGivesMinForAnEmptyRange) {
    // Word 0 gives 3 and the largest word gives 6, one below max. Equal or reversed bounds give
    // min.
    QueuedWords words({0u, 0xFFFFFFFFu});
    EXPECT_EQ(Random::Range(3, 7), 3);
    EXPECT_EQ(Random::Range(3, 7), 6);
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
}

// The width of this range is 4294967295, which does not fit in an int.
TEST(Random, IntRangeSpanningTheWholeIntTypeDoesNotOverflow) {
    QueuedWords words({0u, 0xFFFFFFFFu});
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MIN);
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
}

TEST(Random, FloatRangeAndValueIncludeBothEnds) {
    // Five draws use three words, so the last two start the list again and give 0 and 1.
    QueuedWords words({0u, 0xFFFFFFFFu, 0x80000000u});
    EXPECT_EQ(Random::Range(-2.0f, 3.0f), -2.0f);
    EXPECT_EQ(Random::Range(-2.0f, 3.0f), 3.0f);
    EXPECT_NEAR(Random::value(), 0.5f, 1e-6f);
    EXPECT_EQ(Random::value(), 0.0f);
    EXPECT_EQ(Random::value(), 1.0f);
}

TEST(Random, DefaultGeneratorStaysInRangeAndRepeatsAfterTheSameSeed) {
    Random::InitState(1234);
    std::vector<int> first;
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int n = Random::Range(0, 10);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 10);
        first.push_back(n);
        seen.insert(n);
        const float f = Random::Range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_EQ(seen.size(), 10u);
    Random::InitState(1234);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(Random::Range(0, 10), first[static_cast<size_t>(i)]);
        // Drawn and dropped so that the order of calls matches the first loop; without it the
        // integers would fall out of step.
        Random::Range(1.5f, 2.5f);
    }
}

TEST(Random, FixedRandomReturnsQueuedNumbersThenFallsBackToTheSource) {
    QueuedWords words({0u});
    {
        FixedRandom fixed({4, 9}, {0.25f});
        fixed.QueueFloat(0.75f);
        EXPECT_EQ(Random::Range(0, 100), 4);
        EXPECT_EQ(Random::Range(0, 100), 9);
        // Queued numbers are returned as they are: 0.25 is not scaled to the range 0 to 10.
        EXPECT_EQ(Random::Range(0.0f, 10.0f), 0.25f);
        EXPECT_EQ(Random::value(), 0.75f);
        EXPECT_EQ(Random::Range(20, 30), 20); // queue empty: the source's word 0
        {
            // A nested instance answers first while it lives, and its end hands over to the outer
            // one, whose queue can still be filled.
            FixedRandom inner({1});
            EXPECT_EQ(Random::Range(0, 100), 1);
        }
        fixed.QueueInt(8);
        EXPECT_EQ(Random::Range(0, 100), 8);
    }
    EXPECT_EQ(Random::Range(40, 50), 40);
}

TEST(Random, PointsInsideTheUnitSphereAndCircleStayInsideAndFillThem) {
    Random::InitState(99);
    float largestSphere = 0.0f, largestCircle = 0.0f;
    int sphereInnerHalf = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const Vector3 p = Random::insideUnitSphere();
        const Vector2 q = Random::insideUnitCircle();
        // The small allowance covers rounding for points right at the edge.
        ASSERT_LE(p.magnitude(), 1.0f + 1e-6f);
        ASSERT_LE(q.magnitude(), 1.0f + 1e-6f);
        largestSphere = std::max(largestSphere, p.magnitude());
        largestCircle = std::max(largestCircle, q.magnitude());
        sphereInnerHalf += p.magnitude() < 0.5f ? 1 : 0;
    }
    EXPECT_GT(largestSphere, 0.95f);
    EXPECT_GT(largestCircle, 0.95f);
    // Even density: an eighth of the volume lies within half the radius (not a half, as a naive radius
    // gives).
    EXPECT_NEAR(static_cast<double>(sphereInnerHalf) / draws, 0.125, 0.03);
}

TEST(Random, UnitShapesEndEvenWithAConstantSource) {
    // A sampler that redraws until a point falls inside would be given the same point again and
    // again, so it needs a limit to return at all.
    QueuedWords words({0xFFFFFFFFu});
    EXPECT_LE(Random::insideUnitSphere().magnitude(), 1.0f + 1e-6f);
    EXPECT_LE(Random::insideUnitCircle().magnitude(), 1.0f + 1e-6f);
}

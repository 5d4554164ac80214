/*
 * Holds the seeded random stream to exact numbers, and its users to an exact count of draws.
 * Everything made from a seed depends on both: one sample more or less shifts all that follow. The
 * tests start a stream at seed 42, let a draw, a shuffle or a bag use it, and then ask HasGiven
 * whether a fresh stream, moved on by the expected count, goes on with the same sample.
 */
#include <functional>
#include <limits>
#include <vector>

#include <gmock/gmock.h>

#include "core/math/qv_random.h"
#include "core/math/shuffle_bag.h"

namespace gulpo::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

std::vector<int> FirstSamples(int seed) {
    QVSeededRandom random(seed);
    return {random.Int(), random.Int(), random.Int()}; // braces do fix the order
}

/// Whether the stream, seeded with 42, has given that many samples.
bool HasGiven(QVSeededRandom random, int samples) {
    QVSeededRandom reference(42);
    for (int i = 0; i < samples; ++i) {
        reference.Int();
    }
    return random.Int() == reference.Int();
}

TEST(QVSeededRandom, SeedsGiveTheirKnownSequences) {
    EXPECT_THAT(FirstSamples(0), ElementsAre(1559595546, 1755192844, 1649316166));
    EXPECT_THAT(FirstSamples(42), ElementsAre(1434747710, 302596119, 269548474));
    // These two depend on the table's arithmetic wrapping around.
    EXPECT_THAT(FirstSamples(2000000000), ElementsAre(224431583, 2141996799, 1553033465));
    EXPECT_THAT(FirstSamples(1234567890), ElementsAre(1175335310, 906672726, 659861013));

    // The sign of a seed is dropped. The smallest int has no positive counterpart, so it shares
    // the sequence of the largest.
    EXPECT_EQ(FirstSamples(-5), FirstSamples(5));
    EXPECT_EQ(FirstSamples(std::numeric_limits<int>::min()), FirstSamples(std::numeric_limits<int>::max()));
}

// Range and Int treat whole numbers differently. Range(-40, 60) takes the remainder, 1434747710 %
// 100 = 10, and gives -30; Int(-40, 60) scales, 0.668 * 100 = 66.8, and gives 26. With a width of
// 0, Range takes no remainder and adds the raw sample. In the last row the width of 4000000000
// wraps to -294967296; the remainder is 254878526, and adding -2000000000 gives the result.
TEST(QVSeededRandom, EachDrawAppliesItsFormulaToOneSample) {
    constexpr int SAMPLE = 1434747710;
    constexpr double UNIT = SAMPLE * (1.0 / 2147483647);
    constexpr auto UNIT_FLOAT = static_cast<float>(UNIT);
    const std::vector<std::pair<std::function<double(QVSeededRandom&)>, double>> draws{
        {[](auto& r) { return r.Double(); }, UNIT},
        {[](auto& r) { return r.Float(); }, UNIT_FLOAT},
        {[](auto& r) { return r.Float(0.4f); }, UNIT_FLOAT * 0.4f},
        {[](auto& r) { return r.Range(0.3f, 0.5f); }, (0.5f - 0.3f) * UNIT_FLOAT + 0.3f},
        {[](auto& r) { return r.Neg(); }, UNIT_FLOAT * 2 - 1},
        {[](auto& r) { return r.PlusMin(); }, 1},
        {[](auto& r) { return r.Int(100); }, 10},
        {[](auto& r) { return r.Range(-40, 60); }, -30},
        {[](auto& r) { return r.Int(-40, 60); }, 26},
        {[](auto& r) { return r.Int(-1); }, 0},
        {[](auto& r) { return r.Int(0); }, SAMPLE},
        {[](auto& r) { return r.Range(7, 7); }, SAMPLE + 7},
        {[](auto& r) { return r.Int(7, 7); }, 7},
        // Ends too far apart for an int: the width wraps around, as the table's arithmetic does.
        {[](auto& r) { return r.Range(-2000000000, 2000000000); }, -1745121474},
    };
    for (std::size_t i = 0; i < draws.size(); ++i) {
        QVSeededRandom random(42);
        EXPECT_EQ(draws[i].first(random), draws[i].second) << "row " << i;
        // Even draws with a foregone result, such as Int(7, 7), must use up their sample.
        EXPECT_TRUE(HasGiven(random, 1)) << "row " << i;
    }
    // Int with two ends refuses ends in the wrong order and a width too large for an int, where
    // Range wraps around.
    EXPECT_THROW(QVSeededRandom(42).Int(3, 2), std::out_of_range);
    EXPECT_THROW(QVSeededRandom(42).Int(-2000000000, 2000000000), std::out_of_range);
}

// The first draw picks index 2, which swaps 0 and 2; the next two pick their own place and change
// nothing. The last entry has no choice left but still costs a sample.
TEST(Shuffle, SwapsEachEntryWithALaterOneAndDrawsForTheLastToo) {
    QVSeededRandom random(42); // 0.668, 0.141, 0.126, ...
    std::vector list{0, 1, 2, 3};
    ListExtensions::Shuffle(list, random);
    EXPECT_THAT(list, ElementsAre(2, 1, 0, 3));
    EXPECT_TRUE(HasGiven(random, 4));

    ArrayExtensions::Shuffle(list);
    EXPECT_THAT(list, UnorderedElementsAre(0, 1, 2, 3));
}

TEST(ShuffleBag, HandsOutEverythingOnceARoundAndTheLastWithoutADraw) {
    QVSeededRandom random(42);
    ShuffleBag<int> bag(random);
    ShuffleBagExtensions::AddSequence(bag, 3, 1);
    for (int round = 1; round <= 3; ++round) {
        const std::vector drawn{bag.Next(), bag.Next(), bag.Next()};
        EXPECT_THAT(drawn, UnorderedElementsAre(0, 1, 2));
        // Three entries cost two draws a round, so the count goes 2, 4, 6.
        EXPECT_TRUE(HasGiven(random, 2 * round));
    }
}

TEST(ShuffleBag, RefusesToAddNothingOrToDrawFromNothing) {
    ShuffleBag<int> bag;
    EXPECT_THROW(bag.Add(5, 0), std::invalid_argument);
    // The refused Add has left nothing behind, so the bag is still empty.
    EXPECT_THROW(bag.Next(), std::out_of_range);
    ShuffleBagExtensions::AddRange(bag, 4, 6, 2);
    // Both ends belong to the range: 4, 5 and 6, twice each.
    EXPECT_EQ(bag.Size(), 6);
}

} // namespace
} // namespace gulpo::test

/*
 * A pool keeps its live objects in one list and its free ones in another, and the tests follow
 * objects between the two by value or by address.
 */
#include <gmock/gmock.h>

#include "core/utility/object_pool.h"

namespace gulpo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ObjectPool, MakesObjectsOnlyWhenNoneIsFree) {
    int made = 0;
    // Two objects are made in advance. The free ones form a stack, so number 2 comes out before
    // number 1.
    ObjectPool<int> pool([&made] { return std::make_shared<int>(++made); }, 2);
    EXPECT_EQ(pool.GetObject(), 2);
    EXPECT_EQ(pool.GetObject(), 1);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(pool.GetObject(), 3);

    // A missing factory is refused at once, even when nothing is to be made yet.
    EXPECT_THROW(ObjectPool<int>(nullptr, 0), std::invalid_argument);
}

TEST(ObjectPool, ReusesTheLastReturnedFirstAndKeepsTheLiveOnesInOrder) {
    ObjectPool<int> pool;
    int& first = pool.GetObject();
    int& second = pool.GetObject();
    int& third = pool.GetObject();
    int& fourth = pool.GetObject();
    pool.PutObject(first);
    pool.PutObject(third);
    // First and third were returned in that order, so third comes back before first, and both join
    // the end of the live list.
    pool.GetObject();
    pool.GetObject();
    EXPECT_THAT(pool.objects(), ElementsAre(&second, &fourth, &third, &first));

    pool.Reset();
    EXPECT_THAT(pool.objects(), IsEmpty());
    EXPECT_THAT(pool.objectPool(), ElementsAre(&second, &fourth, &third, &first));
}

} // namespace
} // namespace gulpo::test

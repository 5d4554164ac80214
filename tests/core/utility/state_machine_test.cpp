/*
 * Actions are registered per pair of event and state, and a string collects which of them ran as a
 * fixed series of events is handled.
 */
#include <string>

#include <gtest/gtest.h>

#include "core/utility/state_machine.h"

namespace gulpo::test {
namespace {

enum class Door { Closed, Open };
enum class Hand { Knock, Pull, Push };

TEST(StateMachine, RunsOnlyTheLatestActionOfTheCurrentStateAndEvent) {
    std::string heard;
    // The sizes match the numbers of states and events.
    StateMachine<Door, Hand> door(2, 3);
    door.AddEventHandler(Hand::Knock, Door::Closed, [&] { heard += "replaced "; });
    door.AddEventHandler(Hand::Knock, Door::Closed, [&] { heard += "knock "; });
    door.AddEventHandler(Hand::Push, Door::Closed, [&] { door.SetState(Door::Open); });
    door.AddEventHandler(Hand::Pull, Door::Open, [&] { heard += "creak"; });

    // Pull does nothing while closed, Knock is heard, Push opens the door from inside its own
    // action, the second Knock finds no action, and Pull now creaks.
    for (const Hand event : {Hand::Pull, Hand::Knock, Hand::Push, Hand::Knock, Hand::Pull}) {
        door.HandleEvent(event);
    }
    EXPECT_EQ(heard, "knock creak");
    EXPECT_EQ(door.state(), Door::Open);
}

} // namespace
} // namespace gulpo::test

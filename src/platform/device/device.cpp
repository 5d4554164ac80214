/*
 * Reaches the current `Device` through `Singleton`, because the class itself is abstract.
 */
#include "platform/device/device.h"

#include "platform/runtime/process_state.h"

namespace engine {

Device& Device::instance() {
    return Singleton<Device>::Get();
}

} // namespace engine

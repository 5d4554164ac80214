#pragma once

#include "platform/runtime/component.h"

namespace gulpo {

/// For where a type is wanted and no content.
struct EmptyClass {};

/// The place in a scene for an advertising test suite, which this platform does not have.
class ShowTestSuite final : public engine::Component {};

} // namespace gulpo

#pragma once

namespace gulpo {

enum class PageTypes { None, LoadingPage, GamePage };

} // namespace gulpo

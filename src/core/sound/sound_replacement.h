#pragma once

#include <filesystem>

namespace gulpo {

/// Puts each sound file of the folder in the place of the clip that it is named after, and logs how that went.
///
/// "Hit.ogg" and "Dialog_Open.ogg" are those items' first clips, "Nomf_1.wav" and "Dialog_Open_1.ogg" their second. Of
/// a name with three or more parts, the two before the last make the id.
void ReplaceSoundsFrom(const std::filesystem::path& folder);

} // namespace gulpo

#pragma once

#include <filesystem>

namespace greenmoot::artgen {

// Review pictures for the nursery visitors, built from the pictures in `folder` exactly as
// the crowd stacks them (shadow, body, head at their offsets; feet on y + 42): for a few
// men and women every facing's walk frames, every action pose, the hop and the extra head
// turns, over a light ground with the feet line drawn in. Writes `file` at full size and,
// beside it enlargements of each person: FILE-<n>-walk01, -walk23, -poses and -extras.
// False when a picture is missing.
bool drawVisitorProof(const std::filesystem::path& folder, const std::filesystem::path& file);

}  // namespace greenmoot::artgen

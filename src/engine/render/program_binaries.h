#pragma once

#include <filesystem>

namespace engine {

/// The program linked from the binary that `KeepProgramBinary` kept in `file`, in the context current here,
/// or 0 if there is none or the driver no longer takes it, as after an update. Loading a program this way
/// never runs the driver's compiler, which Mesa's keeps about 6.5 MiB of built-in functions for, from its
/// first use until the process ends.
unsigned LoadProgramBinary(const std::filesystem::path& file);

/// Keeps the binary of `program`, linked, in `file`, where the driver gives binaries. A file that cannot be
/// written is left out: it only saves a later run some work.
void KeepProgramBinary(unsigned program, const std::filesystem::path& file);

}  // namespace engine

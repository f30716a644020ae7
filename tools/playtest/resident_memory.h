#pragma once

namespace playtest {

/// What the process holds in memory now, by the kernel's record.
double ResidentMebibytes();

}  // namespace playtest

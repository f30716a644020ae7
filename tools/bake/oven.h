#pragma once

#include "tools/bake/step.h"

namespace bake {

struct Folders {
  std::filesystem::path project;  ///< What the steps' `depends_on` start from.
  std::filesystem::path content, output, cache;
};

struct Report {
  int baked = 0;    ///< Sources that were in no cache.
  int written = 0;  ///< Output files that changed.
  std::vector<std::string> errors;
};

/// Brings the output folder up to date with the content, doing only the work that no earlier run has done,
/// and removes the output of sources that are gone. A faulty source does not hold up the others.
Report Bake(const Folders& folders, std::span<const Step> steps);

}  // namespace bake

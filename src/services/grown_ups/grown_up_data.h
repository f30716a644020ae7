#pragma once

#include "engine/data/describe.h"
#include "services/services.h"

namespace services {

/// The grown-ups area's texts in one language, as a server would send them.
struct GrownUpLanguage {
  DECLARE_TYPE(GrownUpLanguage);

  std::string Language, Title, Content, Content2, HowToPlay1, HowToPlay2, HowToPlay3, HowToPlay4, Footer,
      Instructions;
};

/// Those texts in every language.
struct GrownUpData {
  DECLARE_TYPE(GrownUpData);

  std::string CacheVersion;
  std::vector<GrownUpLanguage> GrownUpStuff;
};

}  // namespace services

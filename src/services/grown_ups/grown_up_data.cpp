/*
 * Lists the fields of both text types for the engine's type description; GrownUpStuff holds one
 * GrownUpLanguage per entry.
 */
#include "services/grown_ups/grown_up_data.h"

namespace services {

DEFINE_TYPE(GrownUpLanguage) {
  FIELD(Language);
  FIELD(Title);
  FIELD(Content);
  FIELD(Content2);
  FIELD(HowToPlay1);
  FIELD(HowToPlay2);
  FIELD(HowToPlay3);
  FIELD(HowToPlay4);
  FIELD(Footer);
  FIELD(Instructions);
}

DEFINE_TYPE(GrownUpData) {
  FIELD(CacheVersion);
  FIELD(GrownUpStuff);
}

}  // namespace services

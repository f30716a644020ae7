#include "services/covers/loader.h"

namespace services {

DEFINE_TYPE(Loader) {
  FIELD(m_Root);
}

}  // namespace services

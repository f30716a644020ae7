/*
 * Names the product; the version text comes from the HOSPITAL_VERSION macro.
 */
#include "engine/platform/product.h"

namespace engine::Product {

std::string Name() {
  return "Buttercup Hospital";
}

std::string Version() {
  return HOSPITAL_VERSION;
}

}  // namespace engine::Product

#pragma once

#include <string>

namespace engine::Product {

std::string Name();
/// As in "1.2.0".
std::string Version();

}  // namespace engine::Product

#include "app/Packages.h"

namespace App {

void RegisterPackages([[maybe_unused]] Kelvo::Registry& registry) {}

} // namespace App

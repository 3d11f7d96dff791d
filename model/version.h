#pragma once

namespace Havrel {
// Shown by "--version" and the About page.
inline constexpr const char *kVersion = "1.0.0";
}

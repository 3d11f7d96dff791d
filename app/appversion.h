#pragma once

namespace Havrel {
// The installer's version text, printed by "--version" and shown on the About page.
inline constexpr const char *kInstallerVersion = "v4.9.0";
// The maker's web domain and site, linked from the About page.
inline constexpr const char *kMakerDomain = "havrel.com";
inline constexpr const char *kMakerSite = "https://www.havrel.com";
}

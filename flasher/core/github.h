#pragma once

#include <QString>

// GitHub as the flasher reaches it.
namespace GitHub {

// The REST API's base address without a trailing "/" (overridable for a deployment).
QString apiBase();
// The web host the board list's repository addresses live on.
QString webHost();

} // namespace GitHub

#pragma once

#include "model/params.h"

class HomePage;

namespace Havrel {
class IOBase;
}

// The room checks of every command that creates in the current room: false,
// after the warning, when the page has no current room ("You need to add one
// room at least!" with no room in the project, else "You must select a room
// prior adding elements!").
bool checkCurrentRoom(HomePage &page);

// Creates one IO in the current room from a map naming its "type" and its
// direction "io_type" ("input", anything else an output), after the user filled
// it in the IO properties dialog. The map receives "name" (when it had none) and
// a fresh "id". The IO, or null when nothing was created.
Havrel::IOBase *addIOFromParams(HomePage &page, Params &params);

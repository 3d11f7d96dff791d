#pragma once

#include <QString>

#include <string>

// Picture of a room by its type text (compared exactly); the various-rooms picture
// for any other type.
QString roomIconPath(const std::string &roomType);

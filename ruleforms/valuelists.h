#pragma once

#include <string>
#include <vector>

// One entry of a value menu: a fixed title, a description to translate (its
// context is the form's) and the value inserted when it is picked.
struct ValueEntry
{
    const char *title;
    const char *description;
    const char *value;
};

// Entries of the standard condition form for an IO's GUI type (exact), or null
// for a type without a list.
const std::vector<ValueEntry> *conditionValueList(const std::string &guiType);
// The built-in entries of the standard action form for a GUI type (exact), or null.
// "avreceiver" has its own list, built by the form with the receiver's sources.
const std::vector<ValueEntry> *actionValueList(const std::string &guiType);
// The A/V receiver's entries; "source X" is to carry the sources submenu.
const std::vector<ValueEntry> &avReceiverValueList();

#pragma once

#include <string>

class QComboBox;
class QGridLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace RuleFormHelpers {

// Runs the script editor on the script; stores its text only when accepted.
void editScript(std::string &script);
// Runs the message dialog on the message; stores its text only when accepted.
void editMessage(std::string &message);
// "<None>" then every camera output of the project in room order; the entry of
// the stored camera id, else "<None>", is current.
void fillCameraList(QComboBox *combo, const std::string &storedId);
// A label and a styled button side by side in a grid row.
QPushButton *addButtonRow(QGridLayout *grid, int row, QWidget *parent, QLabel *&label, const char *labelName,
                          const char *buttonName);

} // namespace RuleFormHelpers

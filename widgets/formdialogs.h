#pragma once

// The dialogs that the rule forms and the script editor open but cannot link: the
// editor page owns them and plugs its openers in here. Without an opener a call
// ends as cancelled.

#include <functional>

class QWidget;

namespace Havrel {
class IOBase;
}

namespace FormDialogs {

// Runs the IO chooser for a variable value: given an input, the inputs that may
// stand for it; given only an output, the outputs. The chosen IO, or null.
using IOChooser = std::function<Havrel::IOBase *(Havrel::IOBase *input, Havrel::IOBase *output, QWidget *parent)>;
// Shows the properties of an IO; editable false shows them read-only. True when
// the dialog was accepted.
using IOPropertiesViewer = std::function<bool(Havrel::IOBase *io, bool editable, QWidget *parent)>;

void setIOChooser(IOChooser chooser);
void setIOPropertiesViewer(IOPropertiesViewer viewer);

Havrel::IOBase *chooseIO(Havrel::IOBase *input, Havrel::IOBase *output, QWidget *parent = nullptr);
bool showIOProperties(Havrel::IOBase *io, bool editable, QWidget *parent = nullptr);

} // namespace FormDialogs

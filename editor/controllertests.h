#pragma once

#include <QStringList>

class QTreeWidgetItem;

namespace Havrel {
class IOBase;
}

// The light and shutter tests of the home tree: command texts of the
// controller's UDP protocol built from an output's parameters and handed to the
// process-wide controller link, without waiting for an answer.
namespace ControllerTests {

enum Test { LightOn, LightOff, ShutterUp, ShutterDown, ShutterStop };

// The texts the test sends for the IO, in sending order; empty for a type the
// test does not act on.
QStringList commands(Test test, const Havrel::IOBase *io);

// Sends them for the IO of an output item (a device item has none of the types
// acted on); nothing for any other item.
void run(Test test, QTreeWidgetItem *item);

} // namespace ControllerTests

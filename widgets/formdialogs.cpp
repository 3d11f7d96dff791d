/*
 * Keeps two replaceable callbacks in function-local statics and forwards dialog requests to them,
 * answering null or false while none is set.
 */
#include "widgets/formdialogs.h"

namespace FormDialogs {
namespace {
IOChooser &chooserSlot()
{
    // Built on first use, so an opener can be set even during static initialisation.
    static IOChooser chooser;
    return chooser;
}

IOPropertiesViewer &viewerSlot()
{
    static IOPropertiesViewer viewer;
    return viewer;
}
} // namespace

void setIOChooser(IOChooser chooser)
{
    chooserSlot() = std::move(chooser);
}

void setIOPropertiesViewer(IOPropertiesViewer viewer)
{
    viewerSlot() = std::move(viewer);
}

Havrel::IOBase *chooseIO(Havrel::IOBase *input, Havrel::IOBase *output, QWidget *parent)
{
    const IOChooser &chooser = chooserSlot();
    return chooser ? chooser(input, output, parent) : nullptr;
}

bool showIOProperties(Havrel::IOBase *io, bool editable, QWidget *parent)
{
    const IOPropertiesViewer &viewer = viewerSlot();
    // A null IO never reaches the viewer.
    return viewer && io ? viewer(io, editable, parent) : false;
}

} // namespace FormDialogs

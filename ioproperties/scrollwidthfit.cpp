#include "ioproperties/scrollwidthfit.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

ScrollWidthFit::ScrollWidthFit(QScrollArea *area)
    : QObject(area)
    , m_area(area)
{
}

void ScrollWidthFit::install(QScrollArea *area)
{
    if (!area || !area->widget())
        return;
    auto *fit = new ScrollWidthFit(area);
    area->widget()->installEventFilter(fit);
    fit->fit();
}

bool ScrollWidthFit::eventFilter(QObject *watched, QEvent *event)
{
    // The rows have their widths once shown, and change them with their texts;
    // either asks the page for a new layout.
    if (event->type() == QEvent::LayoutRequest && watched == m_area->widget())
        fit();
    return QObject::eventFilter(watched, event);
}

void ScrollWidthFit::fit()
{
    // The scroll areas around this one (a tool box puts each page in one) widen
    // too; only this one scrolls the rows, so only it keeps room for a bar.
    for (QWidget *widget = m_area; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        auto *area = qobject_cast<QScrollArea *>(widget);
        if (!area || !area->widget() || !area->widgetResizable())
            continue;
        const QWidget *content = area->widget();
        int width = content->minimumSizeHint().expandedTo(content->minimumSize()).width() + 2 * area->frameWidth();
        if (area == m_area)
            width += area->verticalScrollBar()->sizeHint().width();
        // On a small screen the width scrolls after all: the window's frame and margins need room too.
        if (const QScreen *screen = area->screen())
            width = qMin(width, screen->availableGeometry().width() * 9 / 10);
        area->setMinimumWidth(width);
    }
}

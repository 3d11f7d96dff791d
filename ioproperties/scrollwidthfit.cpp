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
    const QWidget *content = m_area->widget();
    if (!content)
        return;
    int width = content->minimumSizeHint().expandedTo(content->minimumSize()).width() + 2 * m_area->frameWidth()
        + m_area->verticalScrollBar()->sizeHint().width();
    // On a small screen the width scrolls after all: the window's frame and margins need room too.
    if (const QScreen *screen = m_area->screen())
        width = qMin(width, screen->availableGeometry().width() * 9 / 10);
    m_area->setMinimumWidth(width);
}

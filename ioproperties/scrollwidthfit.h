#pragma once

#include <QObject>

class QScrollArea;

// Keeps a widget-resizable scroll area as wide as its content's widest row, so
// that only the height scrolls: the window widens with the rows (longer texts in
// another language, a label turned bold) as far as the screen allows. Room is
// kept for the vertical bar, which comes and goes with the window's height.
class ScrollWidthFit : public QObject
{
    Q_OBJECT
public:
    // A fit of its own, child of the area, watching the area's content.
    static void install(QScrollArea *area);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ScrollWidthFit(QScrollArea *area);
    void fit();

    QScrollArea *m_area;
};

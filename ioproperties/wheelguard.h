#pragma once

#include <QObject>

class QWidget;

// Keeps the mouse wheel from changing an unfocused editor inside a scrolled page:
// the wheel event is refused, so it goes on to the parents and the page scrolls.
// Once the user clicked or tabbed into the editor, the wheel works as usual.
// The guarded widget is the guard's parent and the object it filters.
class WheelGuard : public QObject
{
    Q_OBJECT
public:
    explicit WheelGuard(QObject *parent);

    // Strong focus (tab and click, never the wheel), then a guard of its own.
    static void install(QWidget *editor);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

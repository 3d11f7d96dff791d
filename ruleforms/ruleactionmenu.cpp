/*
 * Builds the widget shown for a value menu entry and passes the action's triggered signal on as
 * actionTriggered, with the entry itself as argument, so that a receiver can read its value.
 */
#include "ruleforms/ruleactionmenu.h"

#include <QLabel>
#include <QVBoxLayout>

QString descriptionFormat()
{
    static const QString format =
        QStringLiteral("<span style=\"font-style:italic; color: rgb(150, 150, 150);\">%1</span>");
    return format;
}

RuleActionMenu::RuleActionMenu(QObject *parent, const QString &title, const QString &description,
                               const QString &value)
    : QWidgetAction(parent)
    , value(value)
{
    // The text is not shown (the widget is); it names the entry for lookups.
    setText(title);
    // Created without a parent because setDefaultWidget() hands its ownership to the action. The
    // class property is what actionMenuStyle() selects on.
    auto *widget = new QWidget;
    widget->setProperty("class", QStringLiteral("MenuItem"));
    auto *layout = new QVBoxLayout(widget);
    m_title = new QLabel(title, widget);
    layout->addWidget(m_title, 0);
    if (!description.isEmpty()) {
        m_description = new QLabel(description, widget);
        layout->addWidget(m_description, 0, Qt::AlignRight);
    }
    setDefaultWidget(widget);
    connect(this, &QAction::triggered, this, &RuleActionMenu::emitSignal);
}

void RuleActionMenu::emitSignal()
{
    emit actionTriggered(this);
}

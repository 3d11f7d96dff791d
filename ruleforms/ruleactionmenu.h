#pragma once

#include <QString>
#include <QWidgetAction>

class QLabel;

// Wraps a description for a value menu entry: grey italics.
QString descriptionFormat();

// One entry of a rule form's value menu: a title over a grey italic description,
// standing for the value that the form inserts when the entry is picked.
class RuleActionMenu : public QWidgetAction
{
    Q_OBJECT
public:
    RuleActionMenu(QObject *parent, const QString &title, const QString &description, const QString &value);

    QString value;

    QLabel *titleLabel() const { return m_title; }
    // Null when the entry was built without a description.
    QLabel *descriptionLabel() const { return m_description; }

signals:
    void actionTriggered(RuleActionMenu *action);

public slots:
    void emitSignal();

private:
    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
};

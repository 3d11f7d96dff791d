#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogNewRule;
}

namespace Havrel {
class Rule;
}

// Asks for the name and the type of a new rule. OK refuses empty texts and a
// name and type pair that a rule already has; otherwise it creates the rule,
// appends it to the project's rule list and accepts.
class DialogNewRule : public QDialog
{
    Q_OBJECT
public:
    DialogNewRule(const QString &name, const QString &type, QWidget *parent = nullptr);
    ~DialogNewRule() override;

    // The rule created by OK, owned by the rule list; null before.
    Havrel::Rule *getRule() const { return m_rule; }

private slots:
    void on_buttonBox_accepted();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogNewRule *ui;
    Havrel::Rule *m_rule = nullptr;
};

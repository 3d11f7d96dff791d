#pragma once

#include "ruleforms/ruleentryform.h"

class QComboBox;
class QLabel;

namespace Havrel {
class Action;
}

// Popup form of a touchscreen action: what the wall screens do (show a camera)
// and which camera. A choice is written at once and its row refreshed.
class FormActionTouchscreen : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormActionTouchscreen(QWidget *parent = nullptr);

    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);
    void storeChoice();

    Havrel::Action *action() const { return m_action; }

signals:
    // The action's choice changed: its row is to be written again.
    void actionChanged(QTreeWidgetItem *item, Havrel::Action *action);

public slots:
    void on_comboBoxAction_currentIndexChanged(int index);
    void on_comboBoxCamera_currentIndexChanged(int index);

protected:
    void retranslateForm() override;

private:
    Havrel::Action *m_action = nullptr;
    bool m_loaded = false;
    QLabel *m_actionLabel = nullptr;
    QLabel *m_cameraLabel = nullptr;
    QComboBox *m_comboAction = nullptr;
    QComboBox *m_comboCamera = nullptr;
};

#pragma once

#include "ruleforms/ioline.h"
#include "ruleforms/ruleentryform.h"

#include <QSize>

class DeviceCommandForm;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RuleActionMenu;

namespace Havrel {
class Action;
class IOBase;
}

// Popup form that edits one standard action: the text sent to its first output,
// typed, picked from the output's value menu, taken from another output (a variable
// value) or, for a device taking JSON commands, composed in the device command form.
// Every change is written into the action at once and announced; loading writes nothing.
class FormActionStd : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormActionStd(QWidget *parent = nullptr);

    // Loads the form; the row and the rule are remembered, null forgets them.
    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);
    RuleActionMenu *addMenuEntry(const QString &title, const QString &description, const QString &value);
    void fitToContents();
    void setFormMode(bool useForm);
    void updateModeButton();
    void storeValue(const QString &text);

    Havrel::Action *action() const { return m_action; }
    QMenu *valueMenu() const { return m_menu; }
    DeviceCommandForm *commandForm() const { return m_cmdForm; }
    QPushButton *modeButton() const { return m_btMode; }

signals:
    // A new value or variable value was written into the action shown for the row.
    void actionChanged(QTreeWidgetItem *item, Havrel::Action *action);

public slots:
    void menuAction(RuleActionMenu *action);
    void on_btMore_clicked();
    void on_buttonMore_clicked();
    void on_editValue_textChanged(const QString &text);
    void onFormChanged(const QString &value);
    void onModeButtonClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void retranslateForm() override;

private:
    void fillForm(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);
    Havrel::IOBase *firstOutput() const;
    void buildAvReceiverList(const Havrel::IOBase *io);

    Havrel::Action *m_action = nullptr;
    bool m_loading = false;
    bool m_hasCommandForm = false;
    QSize m_designedSize;
    QMenu *m_menu = nullptr;
    IOLine m_line;
    QGridLayout *m_grid = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLineEdit *m_editValue = nullptr;
    QPushButton *m_buttonMore = nullptr;
    QPushButton *m_btMore = nullptr;
    DeviceCommandForm *m_cmdForm = nullptr;
    QPushButton *m_btMode = nullptr;
};

#pragma once

#include "ruleforms/ruleentryform.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Havrel {
class Action;
}

// Popup form of an e-mail action: sender, recipients, subject, the camera whose
// picture is attached and the message. Each change is written at once.
class FormActionMail : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormActionMail(QWidget *parent = nullptr);

    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);

    Havrel::Action *action() const { return m_action; }

public slots:
    void on_btEditMsg_clicked();
    void on_comboCamera_currentIndexChanged(int index);
    void on_editSender_textChanged(const QString &text);
    void on_editRecipient_textChanged(const QString &text);
    void on_editSubject_textChanged(const QString &text);

protected:
    void retranslateForm() override;

private:
    Havrel::Action *m_action = nullptr;
    bool m_loaded = false;
    QLabel *m_labels[5] = {};
    QLineEdit *m_sender = nullptr;
    QLineEdit *m_recipient = nullptr;
    QLineEdit *m_subject = nullptr;
    QComboBox *m_camera = nullptr;
    QPushButton *m_editMessage = nullptr;
};

// Popup form of a push notification action: the attached camera and the message.
class FormActionPush : public RuleEntryForm
{
    Q_OBJECT
public:
    explicit FormActionPush(QWidget *parent = nullptr);

    void setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action);

    Havrel::Action *action() const { return m_action; }

public slots:
    void on_btEditMsg_clicked();
    void on_comboCamera_currentIndexChanged(int index);

private:
    Havrel::Action *m_action = nullptr;
    bool m_loaded = false;
    QComboBox *m_camera = nullptr;
};

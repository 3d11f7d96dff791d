#pragma once

#include <QWizard>
#include <QWizardPage>

class QCheckBox;
class QLineEdit;

// Links a temperature input to a heating setpoint: asks the setpoint's name
// (field "consigneName") and whether the two heating rules are wanted (field
// "checkRules"). It writes nothing to the project; the opener applies the answers.
class TempWizard : public QWizard
{
    Q_OBJECT
public:
    explicit TempWizard(QWidget *parent = nullptr);
};

class IntroPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit IntroPage(QWidget *parent = nullptr);

    // Proposes "Setpoint" each time the page is shown.
    void initializePage() override;

    QLineEdit *nameEdit() const { return m_nameEdit; }

private:
    QLineEdit *m_nameEdit = nullptr;
};

class RulesPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit RulesPage(QWidget *parent = nullptr);

    QCheckBox *rulesCheckBox() const { return m_rulesCheckBox; }

private:
    QCheckBox *m_rulesCheckBox = nullptr;
};

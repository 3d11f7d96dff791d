/*
 * Asks for a setpoint name and whether to create rules, on two wizard pages. Each page registers
 * its input as a wizard field, so the answers can be read from the wizard by field name without
 * touching the widgets.
 */
#include "ruleforms/tempwizard.h"

#include "resources/icons/icons.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QVBoxLayout>

TempWizard::TempWizard(QWidget *parent)
    : QWizard(parent)
{
    // The order of the calls is the order of the pages: the name first, then the rules.
    addPage(new IntroPage);
    addPage(new RulesPage);
    setWindowTitle(tr("Heating setpoint wizard"));
    resize(680, 455);
}

IntroPage::IntroPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Heating setpoint wizard"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/img/watermark.png")));

    auto *intro = new QLabel(
        tr("This wizard will help you create rules for managing you heating system with a setpoint. "
           "It will link the temperature sensor with the setpoint variable and create all assiociated "
           "rules. Those rules will let user change the setpoint directly on the Havrel user interface."),
        this);
    intro->setWordWrap(true);

    auto *line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto *nameLabel = new QLabel(tr("Setpoint name:"), this);
    m_nameEdit = new QLineEdit(this);
    m_nameEdit->setObjectName(QStringLiteral("consigneNameLineEdit"));
    nameLabel->setBuddy(m_nameEdit);

    // The asterisk makes the field mandatory and is not part of its name. QWizard regards such a
    // field as filled once it differs from its initial value, so the edit must still be empty when
    // the page is added. Setting the proposed name here would keep Next disabled until the user
    // changed it.
    registerField(QStringLiteral("consigneName*"), m_nameEdit);

    auto *layout = new QGridLayout(this);
    layout->setVerticalSpacing(20);
    layout->addWidget(intro, 0, 0, 1, 2);
    layout->addWidget(line, 1, 0, 1, 2);
    layout->addWidget(nameLabel, 2, 0);
    layout->addWidget(m_nameEdit, 2, 1);
}

// QWizard calls this when the wizard starts, after the page was added. Going Back from the rules
// page does not call it, so a typed name is kept.
void IntroPage::initializePage()
{
    m_nameEdit->setText(tr("Setpoint"));
}

RulesPage::RulesPage(QWidget *parent)
    : QWizardPage(parent)
{
    setTitle(tr("Rules"));
    setSubTitle(tr("Do you want the rules to be automatically created?"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/img/watermark.png")));

    m_rulesCheckBox = new QCheckBox(tr("Create the rules"), this);
    m_rulesCheckBox->setObjectName(QStringLiteral("createRulesCheckBox"));
    // Checked before the page joins the wizard, which makes true the field's initial value, the
    // one QWizardPage restores when the user leaves this page with Back.
    m_rulesCheckBox->setChecked(true);
    registerField(QStringLiteral("checkRules"), m_rulesCheckBox);

    auto *icon = new QLabel(this);
    icon->setPixmap(pictogram(QStringLiteral(":/img/messagebox_info.png"), 48, icon->devicePixelRatioF()));
    auto *warning = new QLabel(
        tr("Warning!") + QStringLiteral("\n")
            + tr("The wizard is going to create 2 rules that would start or stop the heating system from "
                 "the setpoint value. Those rules will not have any actions, you need to add them yourself."),
        this);
    warning->setWordWrap(true);

    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(warning, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(20);
    layout->addWidget(m_rulesCheckBox);
    layout->addLayout(row);
}

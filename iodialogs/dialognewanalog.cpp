/*
 * Builds the form for a new analog IO and creates it on OK. The Input/Output choice steers two
 * things: which fields of m_scaling are visible, and whether the room list makes a WIAnalog input
 * or a WOAnalog output. on_buttonBox_accepted validates first, then collects the fields as text
 * parameters, stores the created IO in m_io and closes, so a refused entry creates nothing.
 */
#include "iodialogs/dialognewanalog.h"

#include "widgets/uiprompt.h"
#include "ioproperties/formanalogproperties.h"
#include "model/params.h"
#include "model/roomlist.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using NewIODialog::named;

DialogNewAnalog::DialogNewAnalog(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_analog.png"));
    setObjectName(QStringLiteral("DialogNewAnalog"));
    resize(514, 639);
    auto *top = new QVBoxLayout(this);
    groupBox = named<QGroupBox>(this, "groupBox");
    top->addWidget(groupBox);
    auto *box = new QVBoxLayout(groupBox);

    auto *grid = new QGridLayout;
    label = named<QLabel>(groupBox, "label");
    label_2 = named<QLabel>(groupBox, "label_2");
    edit_name = named<QLineEdit>(groupBox, "edit_name");
    spin_var = named<QSpinBox>(groupBox, "spin_var");
    spin_var->setRange(0, 999);
    grid->addWidget(label, 0, 0);
    grid->addWidget(label_2, 0, 1);
    grid->addWidget(edit_name, 1, 0);
    grid->addWidget(spin_var, 1, 1);
    box->addLayout(grid);

    groupBox_3 = named<QGroupBox>(groupBox, "groupBox_3");
    auto *types = new QHBoxLayout(groupBox_3);
    radio_input = named<QRadioButton>(groupBox_3, "radio_input");
    radio_output = named<QRadioButton>(groupBox_3, "radio_output");
    // Checked before the slots are connected: on_radio_input_toggled uses m_scaling, which doesn't
    // exist yet.
    radio_input->setChecked(true);
    types->addWidget(radio_input);
    types->addWidget(radio_output);
    box->addWidget(groupBox_3);

    // The dialog opens on "Input": no step or range.
    m_scaling = new FormAnalogProperties(this, false);
    // Position 2 lies behind the name grid (0) and the type box (1), and so ahead of the maxima
    // added next.
    box->insertWidget(2, m_scaling);

    auto *maxima = new QGridLayout;
    label_4 = named<QLabel>(groupBox, "label_4");
    spin_WagoMax = named<QSpinBox>(groupBox, "spin_WagoMax");
    // The range comes first, as a spin box starts with a maximum of 99 and would clamp 32761 to
    // it.
    spin_WagoMax->setRange(0, 9999999);
    spin_WagoMax->setValue(32761);
    label_5 = named<QLabel>(groupBox, "label_5");
    spin_UsrMax = named<QDoubleSpinBox>(groupBox, "spin_UsrMax");
    // Decimals come before range and value, since the box rounds both to its current precision.
    spin_UsrMax->setDecimals(3);
    spin_UsrMax->setRange(-999999, 999999.99);
    spin_UsrMax->setValue(10);
    maxima->addWidget(label_4, 0, 0);
    maxima->addWidget(spin_WagoMax, 0, 1);
    maxima->addWidget(label_5, 1, 0);
    maxima->addWidget(spin_UsrMax, 1, 1);
    box->addLayout(maxima);
    box->addStretch();
    label_3 = NewIODialog::helpLabel(groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    box->addWidget(label_3);
    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
    retranslate();
    // Connects on_radio_input_toggled and on_buttonBox_accepted by object name, so the widgets and
    // their names must be in place.
    QMetaObject::connectSlotsByName(this);
}

DialogNewAnalog::~DialogNewAnalog() = default;

void DialogNewAnalog::retranslate()
{
    setWindowTitle(tr("New IO..."));
    groupBox->setTitle(tr("Create a new analog Wago Item"));
    label->setText(tr("Item Name :"));
    label_2->setText(tr("Variable :"));
    groupBox_3->setTitle(tr("Type"));
    radio_input->setText(tr("Input"));
    radio_output->setText(tr("Output"));
    label_4->setText(tr("Max Wago value :"));
    label_5->setText(tr("Max displayed value"));
    label_3->setText(tr("Please enter the name of the item, and the number of the variable (Wago input or Output). "
                        "You can then specify the conversion values as defined in the Wago's documentation of the "
                        "module. The Wago module 750-467 processes signals of a standard 0–10V range. The "
                        "documentation give a min/max value of 0-32761. The unit will be used for the display."));
    label_error_empty->setText(tr("Please enter a name for this item.."));
}

void DialogNewAnalog::on_radio_input_toggled(bool)
{
    // One slot serves both directions: the buttons exclude each other, so choosing Output unchecks
    // Input and fires it as well. The step and range fields show for an output.
    m_scaling->setRangeFieldsVisible(radio_output->isChecked());
}

void DialogNewAnalog::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    // An empty name is reported in the form itself, a scaling problem in a prompt; both keep the
    // dialog open.
    const QString problem = m_scaling->validationError();
    if (!problem.isEmpty()) {
        UiPrompt::warning(this, tr("Havrel Installer"), problem);
        return;
    }
    // This string goes into the parameters as the type and also picks createInput or createOutput
    // below, so the two agree.
    m_ioType = radio_input->isChecked() ? "WIAnalog" : "WOAnalog";
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("type", m_ioType);
    params.add("var", NewIODialog::decimal(spin_var->value()));
    // Typed numbers keep every digit: 1234567 stays "1234567".
    params.add("wago_max", NewIODialog::decimal(spin_WagoMax->value()));
    params.add("real_max", NewIODialog::typedNumber(spin_UsrMax->value(), spin_UsrMax->decimals()));
    // A fixed value, with no field in this dialog.
    params.add("frequency", "15.0");
    NewIODialog::addScaling(params, m_scaling, true);
    m_scaling->saveRange(params);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    m_io = m_ioType == "WIAnalog" ? rooms->createInput(params, m_room) : rooms->createOutput(params, m_room);
    accept();
}

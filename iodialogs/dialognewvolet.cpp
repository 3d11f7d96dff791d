/*
 * Builds the form for a shutter and creates the matching output in m_room. The constructor runs
 * buildForm, retranslate and the connection of slots in that order, since the later steps need the
 * named widgets. The smart check box ties the parts together: it sets which duration fields are
 * shown and how they are labelled, and on OK it picks the item type and the duration keys. The
 * created item is stored in m_io and passed to applyWago841 before the dialog accepts.
 */
#include "iodialogs/dialognewvolet.h"

#include "iodialogs/newiodialog.h"
#include "model/params.h"
#include "model/roomlist.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {
// Makes a named spin box owned by its parent. The range is set before the value because Qt clips a
// value to the current range, which starts as 0 to 99, so a start value of 150 would otherwise
// become 99.
QSpinBox *spin(QWidget *parent, const char *name, int value)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 9999);
    box->setValue(value);
    return box;
}
} // namespace

DialogNewVolet::DialogNewVolet(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_shutter.png"));
    buildForm();
    retranslate();
    QMetaObject::connectSlotsByName(this);
    label_error_empty->hide();
    on_check_smart_stateChanged(check_smart->checkState());
}

DialogNewVolet::~DialogNewVolet() = default;

void DialogNewVolet::buildForm()
{
    setObjectName(QStringLiteral("DialogNewVolet"));
    resize(428, 406);
    auto *top = new QVBoxLayout(this);
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    top->addWidget(groupBox);
    auto *box = new QVBoxLayout(groupBox);
    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    edit_name = new QLineEdit(groupBox);
    edit_name->setObjectName(QStringLiteral("edit_name"));
    box->addWidget(label);
    box->addWidget(edit_name);

    auto *row = new QHBoxLayout;
    auto *checks = new QVBoxLayout;
    check_smart = new QCheckBox(groupBox);
    check_smart->setObjectName(QStringLiteral("check_smart"));
    check_impulse = new QCheckBox(groupBox);
    check_impulse->setObjectName(QStringLiteral("check_impulse"));
    check841 = new QCheckBox(groupBox);
    check841->setObjectName(QStringLiteral("check841"));
    check841->setChecked(true);
    // Checked and disabled, so the user sees the option but cannot clear it. This agrees with the
    // OK handler, which calls applyWago841 for each new shutter.
    check841->setEnabled(false);
    checks->addWidget(check_smart);
    checks->addWidget(check_impulse);
    checks->addWidget(check841);
    checks->addStretch();
    row->addLayout(checks);
    auto *form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label_2 = new QLabel(groupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    spin_var_up = spin(groupBox, "spin_var_up", 0);
    label_4 = new QLabel(groupBox);
    label_4->setObjectName(QStringLiteral("label_4"));
    spin_var_down = spin(groupBox, "spin_var_down", 0);
    label_time_up = new QLabel(groupBox);
    label_time_up->setObjectName(QStringLiteral("label_time_up"));
    // Has two roles: the up duration of a smart shutter, or the single duration of a plain one.
    // Both duration fields start at 60 seconds.
    spin_time_up = spin(groupBox, "spin_time_up", 60);
    label_time_down = new QLabel(groupBox);
    label_time_down->setObjectName(QStringLiteral("label_time_down"));
    spin_time_down = spin(groupBox, "spin_time_down", 60);
    form->addRow(label_2, spin_var_up);
    form->addRow(label_4, spin_var_down);
    form->addRow(label_time_up, spin_time_up);
    form->addRow(label_time_down, spin_time_down);
    row->addLayout(form);
    box->addLayout(row);

    label_3 = NewIODialog::helpLabel(groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    box->addWidget(label_3);
    box->addStretch();
    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);

    buttonBox = NewIODialog::addButtonBox(this, top, true);
}

void DialogNewVolet::retranslate()
{
    setWindowTitle(tr("New shutter..."));
    groupBox->setTitle(tr("Add a Wago Shutter item"));
    label->setText(tr("Item name :"));
    check_smart->setText(tr("\"Smart\" shutter"));
    check_impulse->setText(tr("Impulse shutter"));
    check841->setText(tr("841/849/881"));
    label_2->setText(tr("Up address:"));
    label_4->setText(tr("Down address:"));
    label_time_down->setText(tr("Down duration (sec.):"));
    label_3->setText(tr("Give a name and the up/down address of the shutter."));
    label_error_empty->setText(tr("Please give a valid item name..."));
    // The text of label_time_up depends on the smart box, so the slot sets it. Without this call
    // the label would start empty and would keep its old language when the texts are set again.
    on_check_smart_stateChanged(check_smart->checkState());
}

// Ignores its argument and reads the check box, so direct calls and the signal give the same
// result. Hiding the down field keeps its value, which is back when the box is ticked again.
void DialogNewVolet::on_check_smart_stateChanged(int)
{
    const bool smart = check_smart->isChecked();
    label_time_down->setVisible(smart);
    spin_time_down->setVisible(smart);
    label_time_up->setText(smart ? tr("Up duration (sec.) :") : tr("Duration (sec.) :"));
}

void DialogNewVolet::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("var_up", NewIODialog::decimal(spin_var_up->value()));
    params.add("var_down", NewIODialog::decimal(spin_var_down->value()));
    // A smart shutter with 50 up and 45 down gets time_up 50 and time_down 45. A plain one with 50
    // gets just time 50, and the hidden down field is not read.
    if (check_smart->isChecked()) {
        params.add("type", "WOVoletSmart");
        params.add("time_up", NewIODialog::decimal(spin_time_up->value()));
        params.add("time_down", NewIODialog::decimal(spin_time_down->value()));
    } else {
        params.add("type", "WOVolet");
        params.add("time", NewIODialog::decimal(spin_time_up->value()));
    }
    // The impulse option combines with either type. When it is off the key is left out, not set to
    // zero.
    if (check_impulse->isChecked())
        params.add("impulse_time", "200");
    // The item has to be created first, since applyWago841 works on the result, and both steps
    // come before accept ends the dialog.
    m_io = Havrel::RoomList::instance()->createOutput(params, m_room);
    NewIODialog::applyWago841(m_io);
    accept();
}

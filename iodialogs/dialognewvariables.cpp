/*
 * Three forms, for a temperature sensor, an internal variable and a scenario, that turn their
 * fields into a Params set and have RoomList create an input from it in m_room. Each constructor
 * creates and names its widgets, fills in the texts through retranslate and connects the slots by
 * object name, so a renamed widget loses its handler. On OK an empty name shows the error label
 * and leaves the dialog open. Otherwise the new item is stored in m_io and the dialog accepts. The
 * classes share no state with each other, just the base class and the NewIODialog helpers.
 */
#include "iodialogs/dialognewvariables.h"

#include "iodialogs/newiodialog.h"
#include "model/params.h"
#include "model/roomlist.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

using NewIODialog::flag;
using NewIODialog::named;

// ---- DialogNewTemp ----

DialogNewTemp::DialogNewTemp(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/temp.png"));
    setObjectName(QStringLiteral("DialogNewTemp"));
    setFixedSize(411, 301);
    auto *top = new QVBoxLayout(this);
    groupBox = named<QGroupBox>(this, "groupBox");
    top->addWidget(groupBox);
    auto *box = new QVBoxLayout(groupBox);
    // Created without a parent; the addLayout call below hands it to box, which then owns it.
    auto *form = new QFormLayout;
    label = named<QLabel>(groupBox, "label");
    edit_name = named<QLineEdit>(groupBox, "edit_name");
    label_5 = named<QLabel>(groupBox, "label_5");
    spin_addr = named<QSpinBox>(groupBox, "spin_addr");
    // The spin box keeps the address between 0 and 64 inclusive, which is why the OK handler has
    // no range check.
    spin_addr->setRange(0, 64);
    form->addRow(label, edit_name);
    form->addRow(label_5, spin_addr);
    box->addLayout(form);
    label_3 = NewIODialog::helpLabel(groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    box->addWidget(label_3);
    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);
    box->addStretch();
    // The line closes the group box here, above the buttons.
    buttonBox = NewIODialog::addButtonBox(this, box, true);
    // The outer layout takes the button box after the group box, so the buttons sit under the
    // frame and not inside it.
    top->addWidget(buttonBox);
    // Needs the labels above to exist, since it writes to them directly. During construction the
    // virtual call runs this class's own version.
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

DialogNewTemp::~DialogNewTemp() = default;

// Sets the fixed texts in one place and touches no entered value, so it can run again for another
// language without losing input.
void DialogNewTemp::retranslate()
{
    setWindowTitle(tr("New temperature sensor"));
    groupBox->setTitle(tr("Add a new Wago temperature item"));
    label->setText(tr("Item name:"));
    label_5->setText(tr("Address:"));
    label_3->setText(tr("Please enter a valid name and the temperature sensor address."));
    label_error_empty->setText(tr("Please give a valid item name..."));
}

void DialogNewTemp::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    // A sensor named Attic at address 12 is described by name Attic, type WITemp and var 12.
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("type", "WITemp");
    params.add("var", NewIODialog::decimal(spin_addr->value()));
    // m_io is set before accept, so the result is already in place when the dialog closes.
    m_io = Havrel::RoomList::instance()->createInput(params, m_room);
    accept();
}

// ---- DialogNewInternal ----

DialogNewInternal::DialogNewInternal(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_bool_on.png"));
    setFixedSize(411, 390);
    const Frame frame = buildFrame("DialogNewInternal");
    QVBoxLayout *top = frame.top;
    QVBoxLayout *box = frame.box;
    groupBox = frame.groupBox;
    label = frame.label;
    edit_name = frame.name;
    auto *kinds = new QHBoxLayout;
    radioButton_bool = named<QRadioButton>(groupBox, "radioButton_bool");
    radioButton_int = named<QRadioButton>(groupBox, "radioButton_int");
    radioButton_text = named<QRadioButton>(groupBox, "radioButton_text");
    // Sibling radio buttons are exclusive in Qt, so checking one here means that a kind is
    // selected from the start. It has to agree with the editor left visible at the end of the
    // constructor.
    radioButton_bool->setChecked(true);
    kinds->addWidget(radioButton_bool);
    kinds->addWidget(radioButton_int);
    kinds->addWidget(radioButton_text);
    box->addLayout(kinds);
    auto *value = new QHBoxLayout;
    label_2 = named<QLabel>(groupBox, "label_2");
    value_bool = named<QCheckBox>(groupBox, "value_bool");
    value_int = named<QSpinBox>(groupBox, "value_int");
    // A spin box starts with the range 0 to 99. Without this line negative values and values above
    // 99 could not be entered.
    value_int->setRange(-9999, 9999);
    value_text = named<QLineEdit>(groupBox, "value_text");
    // The three value editors share one row, and hidden widgets take no space in it, so the
    // visible one sits right beside the label.
    value->addWidget(label_2);
    value->addWidget(value_bool);
    value->addWidget(value_int);
    value->addWidget(value_text);
    box->addLayout(value);
    checkBox_visible = named<QCheckBox>(groupBox, "checkBox_visible");
    checkBox_rw = named<QCheckBox>(groupBox, "checkBox_rw");
    checkBox_save = named<QCheckBox>(groupBox, "checkBox_save");
    box->addWidget(checkBox_visible);
    box->addWidget(checkBox_rw);
    box->addWidget(checkBox_save);
    box->addStretch();
    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
    retranslate();
    QMetaObject::connectSlotsByName(this);
    // Boolean is the initial kind, so the other two editors start hidden. From the first click on,
    // updateValueEditor decides.
    value_int->hide();
    value_text->hide();
}

DialogNewInternal::~DialogNewInternal() = default;

void DialogNewInternal::retranslate()
{
    setWindowTitle(tr("New Internal variable"));
    groupBox->setTitle(tr("Create a new Internal variable"));
    label->setText(tr("Item Name :"));
    radioButton_bool->setText(tr("Boolean"));
    radioButton_int->setText(tr("Integer"));
    radioButton_text->setText(tr("Text"));
    label_2->setText(tr("Value :"));
    value_bool->setText(tr("Activated"));
    checkBox_visible->setText(tr("Visible"));
    checkBox_rw->setText(tr("Edit Mode"));
    checkBox_save->setText(tr("Automatically save the value"));
    label_error_empty->setText(tr("Please enter a name for this item.."));
}

// Shows the editor of the checked kind and hides the other two. Hidden editors keep their
// contents, so going from Integer with 42 to Text and back shows 42 again.
void DialogNewInternal::updateValueEditor()
{
    // The casts bring the three widget types to one pointer type, which the conditional operator
    // needs.
    QWidget *shown = radioButton_bool->isChecked() ? static_cast<QWidget *>(value_bool)
        : radioButton_int->isChecked()             ? static_cast<QWidget *>(value_int)
        : radioButton_text->isChecked()            ? static_cast<QWidget *>(value_text)
                                                   : nullptr;
    // If no kind were checked, the row would stay as it is instead of losing all its editors.
    if (!shown)
        return;
    for (QWidget *editor : {static_cast<QWidget *>(value_bool), static_cast<QWidget *>(value_int),
                            static_cast<QWidget *>(value_text)})
        editor->setVisible(editor == shown);
}

// The three slots lead to the same refresh, which reads the button states and does not depend on
// which slot ran.
void DialogNewInternal::on_radioButton_text_clicked() { updateValueEditor(); }
void DialogNewInternal::on_radioButton_int_clicked() { updateValueEditor(); }
void DialogNewInternal::on_radioButton_bool_clicked() { updateValueEditor(); }

void DialogNewInternal::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    // The checked kind picks both the type and the editor that is read, so a value left in a
    // hidden editor is not passed on. Integer with -5 gives type InternalInt and value -5.
    if (radioButton_bool->isChecked()) {
        params.add("type", "InternalBool");
        params.add("value", flag(value_bool->isChecked()));
    } else if (radioButton_int->isChecked()) {
        params.add("type", "InternalInt");
        params.add("value", NewIODialog::decimal(value_int->value()));
    } else {
        // Text is the remaining kind. Its value may be empty, as the check above covers the name
        // alone.
        params.add("type", "InternalString");
        params.add("value", toStd(value_text->text()));
    }
    // The flags apply to each kind and so follow the branches. Their boxes start unchecked, so a
    // variable is passed as not visible unless the user ticks Visible.
    params.add("rw", flag(checkBox_rw->isChecked()));
    params.add("save", flag(checkBox_save->isChecked()));
    params.add("visible", flag(checkBox_visible->isChecked()));
    m_io = Havrel::RoomList::instance()->createInput(params, m_room);
    accept();
}

// ---- DialogNewScenario ----

DialogNewScenario::DialogNewScenario(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_scenario.png"));
    setObjectName(QStringLiteral("DialogNewScenario"));
    setFixedSize(411, 408);
    auto *top = new QVBoxLayout(this);
    groupBox = named<QGroupBox>(this, "groupBox");
    top->addWidget(groupBox);
    auto *box = new QVBoxLayout(groupBox);
    label = named<QLabel>(groupBox, "label");
    edit_name = named<QLineEdit>(groupBox, "edit_name");
    checkBox_visible = named<QCheckBox>(groupBox, "checkBox_visible");
    // Unlike an internal variable, a scenario starts out visible, and the user has to untick the
    // box to get a hidden one.
    checkBox_visible->setChecked(true);
    label_3 = NewIODialog::helpLabel(groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    for (QWidget *w : {static_cast<QWidget *>(label), static_cast<QWidget *>(edit_name),
                       static_cast<QWidget *>(checkBox_visible), static_cast<QWidget *>(label_3)})
        box->addWidget(w);
    // The stretch comes before the error label, so the message appears at the bottom of the frame,
    // away from the help text.
    box->addStretch();
    box->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

DialogNewScenario::~DialogNewScenario() = default;

void DialogNewScenario::retranslate()
{
    setWindowTitle(tr("New scenario..."));
    groupBox->setTitle(tr("Add a new Scenario item"));
    label->setText(tr("Item name:"));
    checkBox_visible->setText(tr("Visible"));
    // The paragraph tags stay out of the translated strings. Both texts go into a single arg call,
    // so a percent sign with a digit in the first could not be mistaken for the second
    // placeholder.
    label_3->setText(QStringLiteral("<p>%1</p><p>%2</p>")
                         .arg(tr("A scenario item is like a virtual button displayed on all user interfaces. That "
                                 "particular button is able to start some rules when it is activated."),
                              tr("One can also use those to do &quot;programs&quot; by calling the &quot;true&quot; "
                                 "action of the scenario in a rule.")));
    label_error_empty->setText(tr("Please give a valid item name..."));
}

void DialogNewScenario::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    // Besides name and type a scenario carries only its visibility; it has no value, unlike the
    // internal variables.
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("type", "scenario");
    params.add("visible", flag(checkBox_visible->isChecked()));
    m_io = Havrel::RoomList::instance()->createInput(params, m_room);
    accept();
}

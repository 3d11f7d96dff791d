/*
 * Builds one form for seven kinds of web IO and turns it into parameters from which the room list
 * creates an input or an output. The kind given to the constructor selects an entry in a hidden
 * combo box, whose index is also the row of the Types table holding the type name and direction.
 * It also decides which extra fields appear: on and off values for a light, a scaling form for
 * temperature and analog kinds. When OK is pressed, the fields are checked first and the IO is
 * created after all checks pass.
 */
#include "iodialogs/dialognewwebio.h"

#include "widgets/uiprompt.h"
#include "ioproperties/formanalogproperties.h"
#include "model/params.h"
#include "model/roomlist.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

using NewIODialog::named;

namespace {

// Entries of the hidden type selector, in its order.
struct TypeEntry
{
    // The kind handed to the constructor; its numbers have gaps, so it is looked up here and not
    // used as an index.
    int kind;
    const char *type;
    // True sends the parameters to createOutput(), false to createInput().
    bool output;
};
// The row order is shared with typeNames in retranslate() and the number of blank entries in
// io_type. A new kind needs a change in all of them, or the selector and the created type drift
// apart.
const TypeEntry Types[] = {
    {DialogNewWebIO::Light, "WebOutputLight", true},
    {DialogNewWebIO::LightRGB, "WebOutputLightRGB", true},
    {DialogNewWebIO::Temperature, "WebInputTemp", false},
    {DialogNewWebIO::AnalogInput, "WebInputAnalog", false},
    {DialogNewWebIO::AnalogOutput, "WebOutputAnalog", true},
    {DialogNewWebIO::StringInput, "WebInputString", false},
    {DialogNewWebIO::StringOutput, "WebOutputString", true},
};

// Starts hidden, as errorLabel() hides it, and appears when the check in on_buttonBox_accepted()
// that belongs to it fails.
QLabel *redLabel(QWidget *parent, const char *name)
{
    QLabel *l = NewIODialog::errorLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::RichText);
    l->setStyleSheet(QStringLiteral("color: #ff0000;"));
    return l;
}

} // namespace

DialogNewWebIO::DialogNewWebIO(Havrel::Room *room, int kind, QWidget *parent)
    : NewIODialogBase(room, parent)
    , m_kind(kind)
{
    NewIODialog::setUpWindow(this, QString());
    setObjectName(QStringLiteral("DialogNewWebIO"));
    resize(491, 524);
    auto *top = new QVBoxLayout(this);
    groupBox = named<QGroupBox>(this, "groupBox");
    top->addWidget(groupBox);
    auto *box = new QVBoxLayout(groupBox);
    auto *form = new QFormLayout;
    form->setContentsMargins(6, 6, 6, 6);
    // Takes the member pointers by reference, so one call creates the label and edit, stores both
    // in the dialog and adds them as a row. Rows appear in call order.
    auto line = [&](QLabel *&l, const char *labelName, QLineEdit *&e, const char *editName) {
        l = named<QLabel>(groupBox, labelName);
        e = named<QLineEdit>(groupBox, editName);
        form->addRow(l, e);
    };
    line(label_3, "label_3", edit_name, "edit_name");
    io_type_label = named<QLabel>(groupBox, "io_type_label");
    io_type = named<QComboBox>(groupBox, "io_type");
    // Blank entries, one per row of Types; retranslate() fills in the texts.
    io_type->addItems(QStringList(7, QString()));
    form->addRow(io_type_label, io_type);
    line(label, "label", edit_url, "edit_url");
    label_2 = named<QLabel>(groupBox, "label_2");
    data_type = named<QComboBox>(groupBox, "data_type");
    // These names are not translated, because their lower-case form is stored as file_type: "JSON"
    // becomes "json".
    data_type->addItems({QStringLiteral("JSON"), QStringLiteral("XML"), QStringLiteral("TEXT")});
    form->addRow(label_2, data_type);
    line(label_4, "label_4", edit_path, "edit_path");
    label_5 = named<QLabel>(groupBox, "label_5");
    spin_frequency = named<QSpinBox>(groupBox, "spin_frequency");
    spin_frequency->setRange(0, 999999999);
    // The field counts milliseconds, as the suffix set in retranslate() shows, so the default is
    // ten seconds.
    spin_frequency->setValue(10000);
    form->addRow(label_5, spin_frequency);
    line(label_value_on, "label_value_on", edit_value_on, "edit_value_on");
    line(label_value_off, "label_value_off", edit_value_off, "edit_value_off");
    box->addLayout(form);

    label_info = named<QLabel>(groupBox, "label_info");
    label_info->setTextFormat(Qt::RichText);
    label_info->setWordWrap(true);
    label_info->setStyleSheet(QStringLiteral("color: #828282; font-style: italic;"));
    box->addWidget(label_info);
    label_error_empty = redLabel(groupBox, "label_error_empty");
    label_error_url_empty = redLabel(groupBox, "label_error_url_empty");
    label_error_path_empty = redLabel(groupBox, "label_error_path_empty");
    box->addWidget(label_error_empty);
    box->addWidget(label_error_url_empty);
    box->addWidget(label_error_path_empty);
    box->addStretch();
    buttonBox = NewIODialog::addButtonBox(this, top, false);

    // The on and off values belong to a plain light; an RGB light does not show them.
    for (QWidget *w : {static_cast<QWidget *>(label_value_on), static_cast<QWidget *>(edit_value_on),
                       static_cast<QWidget *>(label_value_off), static_cast<QWidget *>(edit_value_off)})
        w->setVisible(kind == Light);
    // Turns the kind into a table row: AnalogOutput, with the value 17, selects index 4. A kind
    // without a row leaves the selector on its first entry.
    for (int i = 0; i < int(std::size(Types)); ++i)
        if (Types[i].kind == kind)
            io_type->setCurrentIndex(i);
    // m_scaling stays null for the other kinds, and the rest of the class uses that pointer as the
    // test for whether scaling applies.
    if (kind == Temperature || kind == AnalogInput || kind == AnalogOutput) {
        m_scaling = new FormAnalogProperties(groupBox, kind == AnalogOutput);
        box->insertWidget(1, m_scaling); // directly below the rows
    }
    io_type_label->hide();
    io_type->hide();
    // Must precede the height calculation below, since the wrapped note has no text, and so no
    // real height, until now.
    retranslate();
    // The scaling rows of an output and the wrapped note need more than the usual height.
    if (m_scaling)
        resize(width(), qMax(height(), heightForWidth(width())));
    // Binds on_buttonBox_accepted() by the object name that addButtonBox() gives the box.
    QMetaObject::connectSlotsByName(this);
}

DialogNewWebIO::~DialogNewWebIO() = default;

// Called once by the constructor and again on a language change, so it sets texts and leaves the
// entered values and the selected entries alone.
void DialogNewWebIO::retranslate()
{
    setWindowTitle(tr("New Web IO"));
    switch (m_kind) {
    case Light: groupBox->setTitle(tr("Create a new Web Light")); break;
    case LightRGB: groupBox->setTitle(tr("Create a new Web RGB Light")); break;
    case Temperature: groupBox->setTitle(tr("Create a new Web Temperature Input")); break;
    case StringInput: groupBox->setTitle(tr("Create a new Web String Input")); break;
    case StringOutput: groupBox->setTitle(tr("Create a new Web String Output")); break;
    case AnalogInput: groupBox->setTitle(tr("Create a new Web Analog Input")); break;
    case AnalogOutput: groupBox->setTitle(tr("Create a new Web Analog Output")); break;
    default: break;
    }
    label_3->setText(tr("Item Name :"));
    io_type_label->setText(tr("IO Type"));
    // Same order as Types, because the position is the index in the selector.
    const QString typeNames[] = {tr("Light"), tr("Light RGB"), tr("Temperature Sensor"), tr("Analog Value Input"),
                                 tr("Analog Value Output"), tr("String Input"), tr("String Output")};
    for (int i = 0; i < 7; ++i)
        io_type->setItemText(i, typeNames[i]);
    label->setText(tr("Url :"));
    label_2->setText(tr("Type :"));
    label_4->setText(tr("Path :"));
    label_5->setText(tr("Frequency :"));
    spin_frequency->setSuffix(tr("ms"));
    label_value_on->setText(tr("Value on :"));
    label_value_off->setText(tr("Value off :"));
    label_info->setText(tr("Path is the place where the value is read in the downloaded data, for example in a json "
                           "file it can be : weather/temperature. Value will be temperature field of the weather "
                           "object. In case of array in a json file, you can use [nth] in the path. For example "
                           "weather/[5]/temperature will be the temperature field of the 5th item of the weather "
                           "array."));
    label_error_empty->setText(tr("Please enter a valid name"));
    label_error_url_empty->setText(tr("Please enter a valid URL"));
    label_error_path_empty->setText(tr("Please enter a valid Path"));
}

// Checks stop at the first problem and return without closing, so the input is kept for
// correction. The order is name, path, URL, then scaling.
void DialogNewWebIO::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    if (edit_path->text().isEmpty()) {
        label_error_path_empty->show();
        return;
    }
    if (edit_url->text().isEmpty()) {
        label_error_url_empty->show();
        return;
    }
    // The scaling form supplies its own message, where an empty string means there is no problem;
    // it is shown in a prompt because the dialog has no label for it.
    if (m_scaling) {
        const QString problem = m_scaling->validationError();
        if (!problem.isEmpty()) {
            UiPrompt::warning(this, tr("Havrel Installer"), problem);
            return;
        }
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("url", toStd(edit_url->text()));
    params.add("path", toStd(edit_path->text()));
    params.add("file_type", toStd(data_type->currentText().toLower()));
    params.add("frequency", NewIODialog::decimal(spin_frequency->value()));
    // Scaling is read after it has been validated. The step and the range go with an analog
    // output; temperature and analog inputs get the unit and the two coefficients.
    if (m_scaling) {
        NewIODialog::addScaling(params, m_scaling, m_kind == AnalogOutput);
        if (m_kind == AnalogOutput)
            m_scaling->saveRange(params);
    }
    // Both values are stored as typed and may be empty, as they are not among the checks above.
    if (m_kind == Light) {
        params.add("on_value", toStd(edit_value_on->text()));
        params.add("off_value", toStd(edit_value_off->text()));
    }
    // Bounding keeps the index inside the table even if the selector has no current entry and
    // reports -1, which becomes 0.
    const int entry = qBound(0, io_type->currentIndex(), int(std::size(Types)) - 1);
    // Until this point getIOType() returns an empty string, so a cancelled dialog reports no type.
    m_ioType = Types[entry].type;
    params.add("type", m_ioType);
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    // Row 4 is "WebOutputAnalog" with output true and goes to createOutput(); row 5,
    // "WebInputString", goes to createInput().
    m_io = Types[entry].output ? rooms->createOutput(params, m_room) : rooms->createInput(params, m_room);
    accept();
}

/*
 * Two forms that create a lighting output at DALI or DMX addresses, one for a single light and one
 * for a red, green and blue trio. Both share the helpers for the top of the form, the address and
 * the test command, so a light is tested at the same address that is saved. The On and Off buttons
 * send a level to the controller at once and create nothing. Accepting writes the form into text
 * parameters, has the room list create the output and keeps it in m_io. In each constructor the
 * widgets must be built and named before connectSlotsByName() pairs them with their slots.
 */
#include "iodialogs/dialognewdali.h"

#include "iodialogs/newiodialog.h"
#include "model/params.h"
#include "model/roomlist.h"
#include "plc/dalicommands.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

using NewIODialog::named;

// The box starts at min, so a field that is never touched still holds a number within its range.
QSpinBox *rangeSpin(QWidget *parent, const char *name, int min, int max)
{
    auto *box = named<QSpinBox>(parent, name);
    box->setRange(min, max);
    box->setValue(min);
    return box;
}

// DMX channels share the DALI command, 100 above their number.
int lightAddress(const QRadioButton *dmx, const QSpinBox *address)
{
    // The address boxes run from 1 to 64, so DALI gives 1 to 64 and DMX 101 to 164, and the two
    // cannot overlap. The number 5 stays 5 for DALI and becomes 105 for DMX.
    return address->value() + (dmx->isChecked() ? 100 : 0);
}

// The group flag selects how the same number is addressed, as a group or as a single short
// address. Level and fade are passed on as they are.
void sendLevel(bool group, int address, int level, int fade)
{
    NewIODialog::sendToController(DaliLine::setLevelCommand(group ? DaliLine::Group : DaliLine::ShortAddress,
                                                            address, level, fade));
}

// The top of both light forms: the group box, the DALI or DMX choice and the name.
struct LightTop
{
    // None of these pointers has a default, so buildLightTop() must set each one before it
    // returns. The struct owns nothing; the widgets belong to their Qt parents.
    QGroupBox *groupBox;
    QVBoxLayout *box;
    QRadioButton *dali;
    QRadioButton *dmx;
    QLabel *label;
    QLineEdit *name;
};

LightTop buildLightTop(QDialog *dialog, QVBoxLayout *top)
{
    LightTop t;
    t.groupBox = named<QGroupBox>(dialog, "groupBox");
    top->addWidget(t.groupBox);
    t.box = new QVBoxLayout(t.groupBox);
    auto *radios = new QHBoxLayout;
    t.dali = named<QRadioButton>(t.groupBox, "radioDALI");
    t.dmx = named<QRadioButton>(t.groupBox, "radioDMX");
    // Radio buttons with the same parent exclude each other, so DALI is the starting choice and
    // picking DMX clears it. lightAddress() can therefore look at the DMX button alone.
    t.dali->setChecked(true);
    radios->addWidget(t.dali);
    radios->addWidget(t.dmx);
    t.box->addLayout(radios);
    t.label = named<QLabel>(t.groupBox, "label");
    t.name = named<QLineEdit>(t.groupBox, "edit_name");
    t.box->addWidget(t.label);
    t.box->addWidget(t.name);
    return t;
}

} // namespace

// ---- DialogNewDali ----

DialogNewDali::DialogNewDali(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_light_on.png"));
    buildForm();
    retranslate();
    // pushButton is On and pushButton_2 is Off, and they reach their slots by object name. A name
    // changed in buildForm() must change in the slot too, as a mismatch shows only at run time.
    QMetaObject::connectSlotsByName(this);
    label_error_empty->hide();
}

DialogNewDali::~DialogNewDali() = default;

void DialogNewDali::buildForm()
{
    setObjectName(QStringLiteral("DialogNewDali"));
    setFixedSize(411, 408);
    auto *top = new QVBoxLayout(this);
    const LightTop t = buildLightTop(this, top);
    groupBox = t.groupBox;
    radioDALI = t.dali;
    radioDMX = t.dmx;
    label = t.label;
    edit_name = t.name;
    QVBoxLayout *box = t.box;
    check_group = named<QCheckBox>(groupBox, "check_group");
    box->addWidget(check_group);
    auto *grid = new QGridLayout;
    label_2 = named<QLabel>(groupBox, "label_2");
    // The same range serves DALI and DMX. The box shows the plain number, and the shift for DMX is
    // added only in addressValue().
    spin_addr = rangeSpin(groupBox, "spin_addr", 1, 64);
    pushButton = named<QPushButton>(groupBox, "pushButton");
    pushButton_2 = named<QPushButton>(groupBox, "pushButton_2");
    grid->addWidget(label_2, 0, 0);
    grid->addWidget(spin_addr, 0, 1);
    grid->addWidget(pushButton, 0, 2);
    grid->addWidget(pushButton_2, 0, 3);
    label_4 = named<QLabel>(groupBox, "label_4");
    spin_time = rangeSpin(groupBox, "spin_time", 1, 10);
    grid->addWidget(label_4, 1, 0);
    grid->addWidget(spin_time, 1, 1);
    box->addLayout(grid);
    label_3 = NewIODialog::helpLabel(groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    box->addWidget(label_3);
    box->addStretch();
    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
}

void DialogNewDali::retranslate()
{
    setWindowTitle(tr("New DALI/DMX item..."));
    groupBox->setTitle(tr("Create a new DALI/DMX item"));
    radioDALI->setText(tr("DALI Light"));
    radioDMX->setText(tr("DMX Light"));
    label->setText(tr("Item name :"));
    check_group->setText(tr("Group Address"));
    label_2->setText(tr("DALI Address"));
    pushButton->setText(tr("On"));
    pushButton_2->setText(tr("Off"));
    label_4->setText(tr("Fade duration :"));
    label_3->setText(tr("Please enter the name of the item and the address of the DALI device. For a DALI group, "
                        "check the case &quot;Group Address&quot; and enter the group address in the "
                        "<b>DALI address</b> inputbox."));
    label_error_empty->setText(tr("Please enter a name for this item.."));
}

int DialogNewDali::addressValue() const
{
    return lightAddress(radioDMX, spin_addr);
}

// Reads the form at the moment of the click, so settings can be tried before they are accepted.
// With DMX, address 12, a fade of 3 and no group, On sends a short address of 112, level 100 and
// fade 3.
void DialogNewDali::sendTest(int level)
{
    sendLevel(check_group->isChecked(), addressValue(), level, spin_time->value());
}

void DialogNewDali::on_pushButton_clicked()
{
    sendTest(100);
}

void DialogNewDali::on_pushButton_2_clicked()
{
    sendTest(0);
}

void DialogNewDali::on_buttonBox_accepted()
{
    // An empty name shows the error label and leaves the dialog open, with nothing created.
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("line", "1");
    params.add("type", "WODali");
    // The shifted address is saved, so DMX channel 12 becomes "112". The type is the same for both
    // kinds of light, which makes this offset the only trace of the DMX choice in the parameters.
    params.add("address", NewIODialog::decimal(addressValue()));
    params.add("fade_time", NewIODialog::decimal(spin_time->value()));
    params.add("group", check_group->isChecked() ? "1" : "0");
    // Set before accept(), so the new item is in place when the dialog closes.
    m_io = Havrel::RoomList::instance()->createOutput(params, m_room);
    accept();
}

// ---- DialogNewDaliRGB ----

DialogNewDaliRGB::DialogNewDaliRGB(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_light_on.png"));
    buildForm();
    retranslate();
    QMetaObject::connectSlotsByName(this);
    label_error_empty->hide();
}

DialogNewDaliRGB::~DialogNewDaliRGB() = default;

void DialogNewDaliRGB::buildForm()
{
    setObjectName(QStringLiteral("DialogNewDaliRGB"));
    setFixedSize(416, 512);
    auto *top = new QVBoxLayout(this);
    const LightTop t = buildLightTop(this, top);
    groupBox = t.groupBox;
    radioDALI = t.dali;
    radioDMX = t.dmx;
    label = t.label;
    edit_name = t.name;
    QVBoxLayout *box = t.box;
    auto *fade = new QHBoxLayout;
    label_4 = named<QLabel>(groupBox, "label_4");
    spin_time = rangeSpin(groupBox, "spin_time", 1, 10);
    fade->addWidget(label_4);
    fade->addWidget(spin_time);
    box->addLayout(fade);

    // The tab order is chained by hand: name, fade time, then the check box, address, On and Off
    // of each colour, and the button box last. previous is the end of the chain so far.
    QWidget *previous = spin_time;
    setTabOrder(edit_name, spin_time);
    struct Names
    {
        // Points to the member that the loop below fills. The strings become object names, and
        // those of the buttons must match the slots exactly; the green Off button is
        // pushButton_greenoff, as in on_pushButton_greenoff_clicked().
        Channel *channel;
        const char *group, *label, *address, *on, *off;
    };
    const Names names[] = {
        {&m_red, "check_group_red", "label_2", "spin_addr_red", "pushButton_red_on", "pushButton_red_off"},
        {&m_green, "check_group_green", "label_5", "spin_addr_green", "pushButton_green_on", "pushButton_greenoff"},
        {&m_blue, "check_group_blue", "label_6", "spin_addr_blue", "pushButton_blue_on", "pushButton_blue_off"},
    };
    // One grid for the three channels, so that their address boxes and buttons
    // stand in line whatever the width of each label.
    auto *channels = new QGridLayout;
    // Each colour takes two rows: the check box across all four columns, then label, address, On
    // and Off. The row advances after the check box and after Off, so red has rows 0 and 1, green
    // 2 and 3, blue 4 and 5.
    int gridRow = 0;
    for (const Names &n : names) {
        Channel &c = *n.channel;
        c.group = named<QCheckBox>(groupBox, n.group);
        c.label = named<QLabel>(groupBox, n.label);
        c.address = rangeSpin(groupBox, n.address, 1, 64);
        c.on = named<QPushButton>(groupBox, n.on);
        c.off = named<QPushButton>(groupBox, n.off);
        channels->addWidget(c.group, gridRow++, 0, 1, 4);
        channels->addWidget(c.label, gridRow, 0);
        channels->addWidget(c.address, gridRow, 1);
        channels->addWidget(c.on, gridRow, 2);
        channels->addWidget(c.off, gridRow++, 3);
        // The casts give the braced list a single element type, which the loop needs in order to
        // deduce it.
        for (QWidget *w : {static_cast<QWidget *>(c.group), static_cast<QWidget *>(c.address),
                           static_cast<QWidget *>(c.on), static_cast<QWidget *>(c.off)}) {
            setTabOrder(previous, w);
            previous = w;
        }
    }
    box->addLayout(channels);
    label_3 = NewIODialog::helpLabel(groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    box->addWidget(label_3);
    box->addStretch();
    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
    setTabOrder(previous, buttonBox);
}

void DialogNewDaliRGB::retranslate()
{
    setWindowTitle(tr("New DALI RGB Item ..."));
    groupBox->setTitle(tr("Create a new DALI/DMX RGB Item."));
    radioDALI->setText(tr("DALI Light"));
    radioDMX->setText(tr("DMX Light"));
    label->setText(tr("Item name :"));
    label_4->setText(tr("Fade duration :"));
    m_red.group->setText(tr("Group Address (Red)"));
    m_red.label->setText(tr("DALI Address (Red)"));
    m_green.group->setText(tr("Group Address (Green)"));
    m_green.label->setText(tr("DALI Address (Green)"));
    m_blue.group->setText(tr("Group Address (Blue)"));
    m_blue.label->setText(tr("DALI Address (Blue)"));
    for (Channel *c : {&m_red, &m_green, &m_blue}) {
        c->on->setText(tr("On"));
        c->off->setText(tr("Off"));
    }
    label_3->setText(tr("Please enter the name of the item and the addresses of the DALI devices. For DALI group, "
                        "check the case &quot;Group Address&quot; and enter the group address in the respective "
                        "inputboxes."));
    label_error_empty->setText(tr("Please enter a name for this item.."));
}

// The DALI or DMX choice applies to all three colours; only the number comes from the channel.
int DialogNewDaliRGB::addressValue(const Channel &channel) const
{
    return lightAddress(radioDMX, channel.address);
}

// The group flag belongs to the channel, while the fade time is shared. With DMX, green at 20 and
// a fade of 2, the green On button sends address 120, level 100 and fade 2.
void DialogNewDaliRGB::sendTest(const Channel &channel, int level)
{
    sendLevel(channel.group->isChecked(), addressValue(channel), level, spin_time->value());
}

void DialogNewDaliRGB::on_pushButton_red_on_clicked() { sendTest(m_red, 100); }
void DialogNewDaliRGB::on_pushButton_red_off_clicked() { sendTest(m_red, 0); }
void DialogNewDaliRGB::on_pushButton_green_on_clicked() { sendTest(m_green, 100); }
void DialogNewDaliRGB::on_pushButton_greenoff_clicked() { sendTest(m_green, 0); }
void DialogNewDaliRGB::on_pushButton_blue_on_clicked() { sendTest(m_blue, 100); }
void DialogNewDaliRGB::on_pushButton_blue_off_clicked() { sendTest(m_blue, 0); }

void DialogNewDaliRGB::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("type", "WODaliRVB");
    // The letter is put before each key, so one output carries three sets of settings. Blue on DMX
    // channel 7 with a fade of 2 and no group gives bline 1, baddress 107, bfade_time 2 and bgroup
    // 0.
    const std::pair<const char *, const Channel *> channels[] = {{"r", &m_red}, {"g", &m_green}, {"b", &m_blue}};
    for (const auto &[letter, channel] : channels) {
        const std::string p(letter);
        params.add(p + "line", "1");
        params.add(p + "address", NewIODialog::decimal(addressValue(*channel)));
        // The form has one fade box, so the three colours get the same value under separate keys.
        params.add(p + "fade_time", NewIODialog::decimal(spin_time->value()));
        params.add(p + "group", channel->group->isChecked() ? "1" : "0");
    }
    m_io = Havrel::RoomList::instance()->createOutput(params, m_room);
    accept();
}

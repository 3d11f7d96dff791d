/*
 * Builds a three-tab form for a time item and turns the chosen tab into a parameter set from which
 * RoomList creates an input in m_room. The constructor creates and names the widgets first,
 * because both retranslate and the connection of slots by object name need them. On OK the current
 * tab alone decides the item type and which editors are read, so entries on the other tabs are
 * ignored. The created item is stored in m_io before the dialog closes.
 */
#include "iodialogs/dialognewtime.h"

#include "iodialogs/newiodialog.h"
#include "model/params.h"
#include "model/roomlist.h"

#include <QCheckBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using NewIODialog::decimal;
using NewIODialog::named;

namespace {
// These values serve as page indexes in setTabText, setCurrentIndex and the switch on OK, so they
// must follow the order of the addTab calls in the constructor.
enum Tab { DateTimeTab = 0, TimerTab = 1, RangeTab = 2 };

// Adds the hour, minute and second shared by the clock and timer types: 07:05:09 gives hour 7, min
// 5 and sec 9. Milliseconds are left out, so the timer branch adds msec itself.
void addClock(Params &params, const QTime &time)
{
    params.add("hour", decimal(time.hour()));
    params.add("min", decimal(time.minute()));
    params.add("sec", decimal(time.second()));
}
} // namespace

DialogNewTime::DialogNewTime(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_clock.png"));
    setFixedSize(411, 408);
    const Frame frame = buildFrame("DialogNewTime");
    QVBoxLayout *top = frame.top;
    QVBoxLayout *box = frame.box;
    groupBox = frame.groupBox;
    label = frame.label;
    edit_name = frame.name;
    tab_model = named<QTabWidget>(groupBox, "tab_model");
    box->addWidget(tab_model);

    auto *tab = named<QWidget>(tab_model, "tab");
    auto *dateForm = new QFormLayout(tab);
    check_time = named<QRadioButton>(tab, "check_time");
    // Both radio buttons are children of tab, so Qt makes them exclusive, and one is checked from
    // the start.
    check_time->setChecked(true);
    label_2 = named<QLabel>(tab, "label_2");
    heure = named<QTimeEdit>(tab, "heure");
    check_datetime = named<QRadioButton>(tab, "check_datetime");
    label_3 = named<QLabel>(tab, "label_3");
    date_heure = named<QDateTimeEdit>(tab, "date_heure");
    // Matches the initial choice by hand: updateEditors runs only on a click, and setChecked emits
    // no clicked signal.
    date_heure->setEnabled(false);
    dateForm->addRow(check_time, label_2);
    dateForm->addRow(heure);
    dateForm->addRow(check_datetime, label_3);
    dateForm->addRow(date_heure);
    // Tabs get empty titles here. retranslate sets them by index, so it has to run after all three
    // pages are added.
    tab_model->addTab(tab, QString());

    auto *tab_2 = named<QWidget>(tab_model, "tab_2");
    auto *timerLayout = new QVBoxLayout(tab_2);
    label_6 = named<QLabel>(tab_2, "label_6");
    timer = named<QTimeEdit>(tab_2, "timer");
    checkBoxAutoBoot = named<QCheckBox>(tab_2, "checkBoxAutoBoot");
    checkBoxAutoRestart = named<QCheckBox>(tab_2, "checkBoxAutoRestart");
    // The casts give the list a single element type, without which the loop could not deduce it.
    for (QWidget *w : {static_cast<QWidget *>(label_6), static_cast<QWidget *>(timer),
                       static_cast<QWidget *>(checkBoxAutoBoot), static_cast<QWidget *>(checkBoxAutoRestart)})
        timerLayout->addWidget(w);
    timerLayout->addStretch();
    tab_model->addTab(tab_2, QString());

    auto *tab_3 = named<QWidget>(tab_model, "tab_3");
    auto *rangeLayout = new QVBoxLayout(tab_3);
    label_4 = NewIODialog::helpLabel(tab_3);
    label_4->setObjectName(QStringLiteral("label_4"));
    rangeLayout->addWidget(label_4);
    rangeLayout->addStretch();
    tab_model->addTab(tab_3, QString());
    tab_model->setCurrentIndex(TimerTab);

    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

DialogNewTime::~DialogNewTime() = default;

void DialogNewTime::retranslate()
{
    setWindowTitle(tr("New time variable"));
    groupBox->setTitle(tr("Add a new time item"));
    label->setText(tr("Item name:"));
    tab_model->setTabText(DateTimeTab, tr("Date/Time"));
    tab_model->setTabText(TimerTab, tr("Timer"));
    tab_model->setTabText(RangeTab, tr("Time Range"));
    label_2->setText(tr("Only time :"));
    label_3->setText(tr("Date and time :"));
    // The format itself goes through tr, so a translation can change the order of day and month.
    date_heure->setDisplayFormat(tr("d MMMM yyyy HH:mm:ss"));
    label_6->setText(tr("Timer duration :"));
    timer->setDisplayFormat(tr("HH:mm:ss.zzz"));
    checkBoxAutoBoot->setText(tr("Auto start timer at boot"));
    checkBoxAutoRestart->setText(tr("Auto restart the timer after it expires"));
    label_4->setText(tr("You can configure the time ranges by selecting the newly created TimeRange item, and go to "
                        "&quot;Configure time ranges&quot; in the right click menu."));
    label_error_empty->setText(tr("Please give a valid item name..."));
}

// Enables the editor of the checked radio button and disables the other. The disabled one keeps
// its value, so switching back restores what was entered.
void DialogNewTime::updateEditors()
{
    if (check_time->isChecked()) {
        heure->setEnabled(true);
        date_heure->setEnabled(false);
    } else if (check_datetime->isChecked()) {
        heure->setEnabled(false);
        date_heure->setEnabled(true);
    }
}

void DialogNewTime::on_check_datetime_clicked() { updateEditors(); }
void DialogNewTime::on_check_time_clicked() { updateEditors(); }

void DialogNewTime::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    switch (tab_model->currentIndex()) {
    case DateTimeTab:
        params.add("type", "InputTime");
        if (check_time->isChecked()) {
            addClock(params, heure->time());
        } else if (check_datetime->isChecked()) {
            // Clock and date come from one reading of the editor. The 14th of March at 08:30:00
            // gives hour 8, min 30, sec 0, day 14 and month 3, plus the year. A time-only item
            // gets no day, month or year key.
            const QDateTime when = date_heure->dateTime();
            addClock(params, when.time());
            params.add("day", decimal(when.date().day()));
            params.add("month", decimal(when.date().month()));
            params.add("year", decimal(when.date().year()));
        }
        break;
    case TimerTab: {
        params.add("type", "InputTimer");
        // A time editor ends at 23:59:59.999, which bounds the duration. 00:01:30.500 gives hour
        // 0, min 1, sec 30 and msec 500.
        const QTime duration = timer->time();
        addClock(params, duration);
        params.add("msec", decimal(duration.msec()));
        params.add("autostart", NewIODialog::flag(checkBoxAutoBoot->isChecked()));
        params.add("autorestart", NewIODialog::flag(checkBoxAutoRestart->isChecked()));
        break;
    }
    // Covers RangeTab, which has no editors, so the item is created from its name and type alone.
    default:
        params.add("type", "InPlageHoraire");
        break;
    }
    m_io = Havrel::RoomList::instance()->createInput(params, m_room);
    accept();
}

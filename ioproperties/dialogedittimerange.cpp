/*
 * Edits the weekly time ranges and months of one IO on a private copy. The constructor builds the
 * widgets and copies the schedule into m_copy, and fillTree turns the seven weekday lists into one
 * tree item per distinct range. Selecting an item passes its range through loadEditor into the
 * option widgets and m_current. Apply takes m_current out of the copy, reads the widgets into a
 * new range, stores it under the checked weekdays and rebuilds the tree. Range edits that were not
 * applied are not saved, while the month boxes are read when saveTimeRange writes back.
 */
#include "ioproperties/dialogedittimerange.h"

#include "widgets/twolineitemdelegate.h"
#include "model/iobase.h"
#include "model/textutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTime>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int FirstLineRole = Qt::UserRole + 100;
constexpr int SecondLineRole = Qt::UserRole + 101;
// The item carries its whole TimeRange here, so selection and deletion recover the range from the
// item alone.
constexpr int RangeRole = Qt::UserRole + 1;

// A stored number text; one that does not begin with a number reads as 0.
int leadingNumber(const std::string &text)
{
    // Base 10 is fixed, so a leading zero does not mean octal: "08" gives 8. Reading stops at the
    // first other character, so "15x" gives 15.
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

QString clockText(int seconds)
{
    return QString::fromStdString(secondsToClockText(seconds, 0));
}

// Signed offset of a sun time: factor -1 with "1", "30" and "0" gives " -" and the clock text of
// 5400 seconds. Factor 0 is the exact sun time and gives an empty text.
QString offsetText(int factor, const std::string &h, const std::string &m, const std::string &s)
{
    const int seconds = leadingNumber(h) * 3600 + leadingNumber(m) * 60 + leadingNumber(s);
    if (factor == 1)
        return QStringLiteral(" +") + clockText(seconds);
    if (factor == -1)
        return QStringLiteral(" -") + clockText(seconds);
    return QString();
}

QString sunWord(int kind)
{
    switch (kind) {
    case TimeRange::Sunrise: return DialogEditTimeRange::tr("Sunrise");
    case TimeRange::Sunset: return DialogEditTimeRange::tr("Sunset");
    case TimeRange::Noon: return DialogEditTimeRange::tr("Noon");
    default: return QString();
    }
}

// secondsToday is the whole text for a fixed time; for a sun time it follows in parentheses after
// the word and the offset. An unknown kind gives an empty text.
QString sideText(int kind, int factor, const std::string &h, const std::string &m, const std::string &s,
                 int secondsToday)
{
    if (kind == TimeRange::Fixed)
        return clockText(secondsToday);
    // The comparison relies on Sunset lying between Sunrise and Noon in the TimeRange constants.
    if (kind >= TimeRange::Sunrise && kind <= TimeRange::Noon)
        return sunWord(kind) + offsetText(factor, h, m, s) + QStringLiteral(" (") + clockText(secondsToday)
               + QStringLiteral(")");
    return QString();
}

// Values off the clock, such as hour 25, make an invalid QTime. QTimeEdit::setTime ignores it, so
// the widget then keeps its former time.
QTime timeOf(const std::string &h, const std::string &m, const std::string &s)
{
    return QTime(leadingNumber(h), leadingNumber(m), leadingNumber(s));
}

} // namespace

// The order matters: buildForm must name the widgets before connectSlotsByName looks them up, and
// m_copy must exist before fillTree reads it.
DialogEditTimeRange::DialogEditTimeRange(Havrel::IOBase *io)
    : QDialog(nullptr)
    , m_io(io)
{
    buildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *delegate = new TwoLineItemDelegate;
    // setItemDelegate takes no ownership, so the tree is made the parent and destroys the delegate
    // with itself.
    delegate->setParent(m_tree);
    m_tree->setItemDelegate(delegate);
    m_tree->setHeaderLabels({tr("Time range")});

    m_copy = std::make_unique<Havrel::IOBase>(io->params(), "time_range", 0, Havrel::IOBase::InputKind, "");
    m_copy->weekdayRanges = io->weekdayRanges;
    m_copy->months = io->months;

    QMetaObject::connectSlotsByName(this);
    fillTree();
    // Bit i stands for a month counted from January as 0, so March is 1 << 2, or 4.
    for (int i = 0; i < m_months.size(); ++i)
        m_months.at(i)->setChecked(m_copy->months & (1 << i));
}

DialogEditTimeRange::~DialogEditTimeRange() = default;

// Fills side with the widgets for one end of a range. The suffix completes the object names, so
// "comboType" plus "Start" matches on_comboTypeStart_currentIndexChanged. The returned holder has
// no parent until the caller puts it into a layout.
QWidget *DialogEditTimeRange::buildSide(Side &side, const QString &suffix)
{
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    side.type = new QComboBox;
    side.type->setObjectName(QStringLiteral("comboType") + suffix);
    // readSide stores the index as the range's kind and loadEditor sets it from there, so the
    // order must follow the TimeRange constants.
    side.type->addItems({tr("Fixed time"), tr("Sunrise"), tr("Sunset"), tr("Noon")});
    layout->addWidget(side.type);

    // Page 0 holds the fixed time and page 1 the sun settings; updateEnabling and the type slots
    // pick the pages by these numbers.
    side.stack = new QStackedWidget;
    side.stack->setObjectName(QStringLiteral("stackedWidget") + suffix);
    auto *fixedPage = new QWidget;
    auto *fixedLayout = new QHBoxLayout(fixedPage);
    fixedLayout->addWidget(new QLabel(tr("Fixed Time:")));
    side.fixed = new QTimeEdit;
    side.fixed->setObjectName(QStringLiteral("timeEditFix") + suffix);
    fixedLayout->addWidget(side.fixed);
    fixedLayout->addStretch();
    side.stack->addWidget(fixedPage);

    auto *sunPage = new QWidget;
    auto *sunLayout = new QVBoxLayout(sunPage);
    side.sun = new QComboBox;
    side.sun->setObjectName(QStringLiteral("comboSun") + suffix);
    // Indexes 0, 1 and 2 map to the factors 0, 1 and -1 in readSide and loadEditor, so a changed
    // order has to be matched in both.
    side.sun->addItems({tr("Use the exact sun time"), tr("Add this time"), tr("Substract this time")});
    sunLayout->addWidget(side.sun);
    auto *offsetLayout = new QHBoxLayout;
    offsetLayout->addWidget(new QLabel(tr("Time offset:")));
    side.offset = new QTimeEdit;
    side.offset->setObjectName(QStringLiteral("timeEditOffset") + suffix);
    offsetLayout->addWidget(side.offset);
    offsetLayout->addStretch();
    sunLayout->addLayout(offsetLayout);
    side.stack->addWidget(sunPage);
    layout->addWidget(side.stack);

    for (QTimeEdit *edit : {side.fixed, side.offset}) {
        edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        edit->setMinimumWidth(100);
    }
    return holder;
}

void DialogEditTimeRange::buildForm()
{
    setObjectName(QStringLiteral("DialogEditTimeRange"));
    setWindowTitle(tr("Time Range Editor"));
    resize(802, 511);

    auto *top = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    top->addLayout(columns);

    auto *left = new QVBoxLayout;
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("treeRanges"));
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    left->addWidget(m_tree);
    auto *treeButtons = new QHBoxLayout;
    treeButtons->addStretch();
    auto *add = new QPushButton(QIcon(QStringLiteral(":/img/edit_add.png")), tr("Add"));
    add->setObjectName(QStringLiteral("addButton"));
    auto *del = new QPushButton(QIcon(QStringLiteral(":/img/edit_remove.png")), tr("Delete"));
    del->setObjectName(QStringLiteral("delButton"));
    treeButtons->addWidget(add);
    treeButtons->addWidget(del);
    left->addLayout(treeButtons);
    columns->addLayout(left);

    auto *right = new QVBoxLayout;
    m_rangeBox = new QGroupBox(tr("Time Range Options"));
    m_rangeBox->setObjectName(QStringLiteral("groupBoxRange"));
    auto *rangeLayout = new QVBoxLayout(m_rangeBox);

    auto *startFrame = new QFrame;
    startFrame->setObjectName(QStringLiteral("frameStart"));
    auto *startLayout = new QVBoxLayout(startFrame);
    startLayout->addWidget(new QLabel(tr("Start time:")));
    startLayout->addWidget(buildSide(m_start, QStringLiteral("Start")));
    rangeLayout->addWidget(startFrame);

    m_endCheck = new QCheckBox(tr("End time:"));
    m_endCheck->setObjectName(QStringLiteral("checkBoxEndTime"));
    rangeLayout->addWidget(m_endCheck);
    m_endFrame = new QFrame;
    m_endFrame->setObjectName(QStringLiteral("frameEnd"));
    auto *endLayout = new QVBoxLayout(m_endFrame);
    endLayout->addWidget(buildSide(m_end, QStringLiteral("End")));
    rangeLayout->addWidget(m_endFrame);

    auto *days = new QGroupBox(tr("Day of week"));
    days->setObjectName(QStringLiteral("groupBox"));
    days->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *dayLayout = new QHBoxLayout(days);
    // The position in this table is the weekday number: Monday is 0 and Sunday 6, both as a bit in
    // TimeRange::weekdays and as the index into weekdayRanges.
    const struct {
        const char *name;
        QString text;
    } dayBoxes[] = {{"checkBoxMonday", tr("Mon")},    {"checkBoxTuesday", tr("Tue")},
                    {"checkBoxWednesday", tr("Wed")}, {"checkBoxThursday", tr("Thu")},
                    {"checkBoxFriday", tr("Fri")},    {"checkBoxSaturday", tr("Sat")},
                    {"checkBoxSunday", tr("Sun")}};
    for (const auto &day : dayBoxes) {
        auto *box = new QCheckBox(day.text);
        box->setObjectName(QLatin1String(day.name));
        dayLayout->addWidget(box);
        m_weekdays.append(box);
    }
    rangeLayout->addWidget(days);
    auto *apply = new QPushButton(tr("Apply"));
    apply->setObjectName(QStringLiteral("pushButtonApply"));
    rangeLayout->addWidget(apply);
    right->addWidget(m_rangeBox);

    auto *months = new QGroupBox(tr("Months"));
    months->setObjectName(QStringLiteral("groupBox_2"));
    months->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto *monthLayout = new QHBoxLayout(months);
    // The table order gives the month bit. The second argument of tr tells translators apart what
    // looks the same, such as the "J" of January, June and July.
    const struct {
        const char *name;
        QString text;
    } monthBoxes[] = {
        {"checkBoxJanuary", tr("J", "January")}, {"checkBoxFebruar", tr("F", "February")},  {"checkBoxMarch", tr("M", "March")},
        {"checkBoxApril", tr("A", "April")},   {"checkBoxMay", tr("M", "May")},      {"checkBoxJune", tr("J", "June")},
        {"checkBoxJuly", tr("J", "July")},    {"checkBoxAugust", tr("A", "August")},   {"checkBoxSeptember", tr("S", "September")},
        {"checkBoxOctober", tr("O", "October")}, {"checkBoxNovember", tr("N", "November")}, {"checkBoxDecember", tr("D", "December")},
    };
    for (const auto &month : monthBoxes) {
        auto *box = new QCheckBox(month.text);
        box->setObjectName(QLatin1String(month.name));
        monthLayout->addWidget(box);
        m_months.append(box);
    }
    right->addWidget(months);
    columns->addLayout(right);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(buttons);
}

// Both sides are compared field by field as stored text. If kind, factor and time all match, the
// range is an instant without an end.
bool DialogEditTimeRange::hasEnd(const TimeRange &range)
{
    return range.end_type != range.start_type || range.end_offset != range.start_offset
           || range.end_hour != range.start_hour || range.end_min != range.start_min
           || range.end_sec != range.start_sec;
}

// Rebuilds the tree from m_copy and leaves the editor cleared and disabled until an item becomes
// current. A new range that was not applied exists in the tree alone and is gone after this.
void DialogEditTimeRange::fillTree()
{
    m_tree->clear();
    QList<TimeRange> distinct;
    for (int day = 0; day < 7; ++day) {
        for (const TimeRange &range : m_copy->weekdayRanges[static_cast<size_t>(day)]) {
            // A range stored on several days becomes one item whose bits collect the days: Monday
            // and Wednesday give 1 | 4, or 5.
            auto found = std::find(distinct.begin(), distinct.end(), range);
            if (found != distinct.end()) {
                found->weekdays |= 1 << day;
            } else {
                TimeRange copy = range;
                copy.weekdays = 1 << day;
                distinct.append(copy);
            }
        }
    }
    for (const TimeRange &range : distinct)
        addRangeItem(range);
    m_rangeBox->setEnabled(false);
    clearEditor();
}

// The texts are made from a local copy, while the item keeps the range as passed in, with its
// weekday bits and isNew flag.
void DialogEditTimeRange::addRangeItem(const TimeRange &stored)
{
    TimeRange range = stored;
    QString first;
    QString second;
    if (range.isNew) {
        first = tr("New empty range...");
        second = tr("Click to edit");
    } else {
        // An end is what the range stores, not how long it lasts today.
        const bool instant = !hasEnd(range);
        first = (instant ? tr("Execute at ") : tr("Start at "))
                + sideText(range.start_type, range.start_offset, range.start_hour, range.start_min, range.start_sec,
                           range.startSecondsToday());
        if (!instant)
            second = tr("Stop at ")
                     + sideText(range.end_type, range.end_offset, range.end_hour, range.end_min, range.end_sec,
                                range.endSecondsToday());
    }
    auto *item = new QTreeWidgetItem(m_tree);
    item->setData(0, FirstLineRole, first);
    // An instant leaves this role unset, so its item has a first line alone.
    if (!second.isEmpty())
        item->setData(0, SecondLineRole, second);
    item->setData(0, RangeRole, QVariant::fromValue(stored));
    item->setData(0, Qt::DecorationRole, QIcon(QStringLiteral(":/img/icon_clock.png")));
}

// Resets the selectors and checkboxes but not the time edits, which keep their last times.
// updateEnabling is called directly because a widget that already had its default value emits no
// change signal.
void DialogEditTimeRange::clearEditor()
{
    for (QComboBox *combo : {m_start.type, m_end.type, m_start.sun, m_end.sun})
        combo->setCurrentIndex(0);
    m_endCheck->setChecked(false);
    for (QCheckBox *day : m_weekdays)
        day->setChecked(false);
    updateEnabling();
}

// Shows a range in the option widgets and remembers it in m_current as the entry that Apply
// replaces. Clearing first matters because the end side is filled only when the range has an end.
void DialogEditTimeRange::loadEditor(const TimeRange &range)
{
    m_current = range;
    clearEditor();
    m_rangeBox->setEnabled(true);
    for (int day = 0; day < 7; ++day)
        m_weekdays.at(day)->setChecked(range.weekdays & (1 << day));

    auto load = [](const Side &side, int kind, int factor, const std::string &h, const std::string &m,
                   const std::string &s) {
        side.type->setCurrentIndex(kind);
        const QTime time = timeOf(h, m, s);
        if (kind == TimeRange::Fixed) {
            side.fixed->setTime(time);
        } else {
            side.sun->setCurrentIndex(factor == -1 ? 2 : factor == 1 ? 1 : 0);
            // An exact sun time has no offset to show, and readSide ignores the offset edit in
            // that case too.
            if (factor != 0)
                side.offset->setTime(time);
        }
    };
    load(m_start, range.start_type, range.start_offset, range.start_hour, range.start_min, range.start_sec);
    // Whether the range has an end is a matter of what it stores, not of how long
    // it lasts today: a sun start can meet a fixed end on some days.
    const bool end = hasEnd(range);
    m_endCheck->setChecked(end);
    if (end)
        load(m_end, range.end_type, range.end_offset, range.end_hour, range.end_min, range.end_sec);
    updateEnabling();
}

// Brings pages and enabled states in line with the selectors in one pass, for callers that cannot
// rely on change signals having fired.
void DialogEditTimeRange::updateEnabling()
{
    m_endFrame->setEnabled(m_endCheck->isChecked());
    for (const Side *side : {&m_start, &m_end}) {
        side->stack->setCurrentIndex(side->type->currentIndex() != 0 ? 1 : 0);
        side->offset->setEnabled(side->sun->currentIndex() != 0);
    }
}

// Takes the first equal entry out of each day's list. The argument must not refer into these
// lists, because erase would shift or destroy it while later days are still to be searched; the
// callers pass m_current or a value taken from an item.
void DialogEditTimeRange::removeRange(const TimeRange &range)
{
    for (std::vector<TimeRange> &day : m_copy->weekdayRanges) {
        auto found = std::find(day.begin(), day.end(), range);
        if (found != day.end())
            day.erase(found);
    }
}

// Reverse of the loading in loadEditor. Sunset with "Substract this time" and 01:05:00 gives
// factor -1 and the texts "1", "5" and "0", without padding zeros.
void DialogEditTimeRange::readSide(const Side &side, int &kind, int &factor, std::string &hour, std::string &minute,
                                   std::string &second) const
{
    kind = side.type->currentIndex();
    QTime time;
    if (kind == TimeRange::Fixed) {
        time = side.fixed->time();
        // A constant factor keeps two fixed sides equal in this field, so hasEnd then depends on
        // their times alone.
        factor = 1;
    } else {
        const int sun = side.sun->currentIndex();
        factor = sun == 1 ? 1 : sun == 2 ? -1 : 0;
        // For an exact sun time the QTime stays invalid and the three texts become "0", so a time
        // left in the disabled offset edit is not stored.
        if (sun != 0)
            time = side.offset->time();
    }
    hour = time.isValid() ? std::to_string(time.hour()) : "0";
    minute = time.isValid() ? std::to_string(time.minute()) : "0";
    second = time.isValid() ? std::to_string(time.second()) : "0";
}

// Connected by name, like the slots below. It runs for changes made from code as well as for
// clicks.
void DialogEditTimeRange::on_checkBoxEndTime_stateChanged(int)
{
    m_endFrame->setEnabled(m_endCheck->isChecked());
}

void DialogEditTimeRange::on_comboTypeStart_currentIndexChanged(int index)
{
    m_start.stack->setCurrentIndex(index != 0 ? 1 : 0);
}

void DialogEditTimeRange::on_comboTypeEnd_currentIndexChanged(int index)
{
    m_end.stack->setCurrentIndex(index != 0 ? 1 : 0);
}

void DialogEditTimeRange::on_comboSunStart_currentIndexChanged(int index)
{
    m_start.offset->setEnabled(index != 0);
}

void DialogEditTimeRange::on_comboSunEnd_currentIndexChanged(int index)
{
    m_end.offset->setEnabled(index != 0);
}

// Adds an item to the tree alone; m_copy receives the range when it is applied. The value 127 sets
// bits 0 to 6, so all weekdays start out checked.
void DialogEditTimeRange::on_addButton_clicked()
{
    TimeRange range;
    range.isNew = true;
    range.weekdays = 127;
    addRangeItem(range);
}

// The item stands for all days that hold the range, so deleting it takes the range out of each of
// those days.
void DialogEditTimeRange::on_delButton_clicked()
{
    QTreeWidgetItem *item = m_tree->currentItem();
    if (!item)
        return;
    removeRange(item->data(0, RangeRole).value<TimeRange>());
    fillTree();
}

void DialogEditTimeRange::on_treeRanges_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *)
{
    // The current item can become null, for example when the tree is emptied; there is no range to
    // load then.
    if (current)
        loadEditor(current->data(0, RangeRole).value<TimeRange>());
}

// The old entry leaves all days first, then the new one is appended to the checked days.
// Unchecking a day therefore removes the range from that day, and with no day checked the range
// disappears.
void DialogEditTimeRange::on_pushButtonApply_clicked()
{
    removeRange(m_current);
    TimeRange range;
    readSide(m_start, range.start_type, range.start_offset, range.start_hour, range.start_min, range.start_sec);
    if (m_endCheck->isChecked()) {
        readSide(m_end, range.end_type, range.end_offset, range.end_hour, range.end_min, range.end_sec);
    } else {
        // Without an end the stop fields repeat the start, which is the form hasEnd reads as an
        // instant.
        range.end_type = range.start_type;
        range.end_offset = range.start_offset;
        range.end_hour = range.start_hour;
        range.end_min = range.start_min;
        range.end_sec = range.start_sec;
    }
    m_current = range;
    for (int day = 0; day < 7; ++day) {
        if (m_weekdays.at(day)->isChecked())
            m_copy->weekdayRanges[static_cast<size_t>(day)].push_back(range);
    }
    fillTree();
}

// The IO must still exist when this is called, since m_io is a plain pointer to it.
void DialogEditTimeRange::saveTimeRange()
{
    // Bits are set or cleared one by one, so any bits above December's 1 << 11 keep their value.
    for (int i = 0; i < m_months.size(); ++i) {
        if (m_months.at(i)->isChecked())
            m_copy->months |= 1 << i;
        else
            m_copy->months &= ~(1 << i);
    }
    m_io->weekdayRanges = m_copy->weekdayRanges;
    m_io->months = m_copy->months;
}

#include "ioproperties/dialogedittimerange.h"

#include "app/widgets/twolineitemdelegate.h"
#include "model/iobase.h"
#include "model/textutils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimeEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int RangeRole = Qt::UserRole + 1;

QString clockText(int seconds)
{
    return QString::fromStdString(secondsToClockText(seconds, 0));
}

QTime timeOfSeconds(int seconds)
{
    return QTime(0, 0).addSecs(seconds);
}

} // namespace

DialogEditTimeRange::DialogEditTimeRange(Havrel::IOBase *io)
    : QDialog(nullptr)
    , m_io(io)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buildForm();
    m_tree->setItemDelegate(new TwoLineItemDelegate);
    m_tree->setHeaderLabels({tr("Time range")});

    m_copy = std::make_unique<Havrel::IOBase>(io ? io->params() : Params(), "time_range", 0,
                                              Havrel::IOBase::InputKind, "");
    if (io) {
        for (int day = 0; day < 7; ++day)
            m_copy->weekdayRanges[day] = io->weekdayRanges[day];
        m_copy->months = io->months;
    }
    fillTree();
    for (int month = 0; month < 12; ++month)
        m_months[month]->setChecked(m_copy->months & (1 << month));
    QMetaObject::connectSlotsByName(this);
}

DialogEditTimeRange::~DialogEditTimeRange() = default;

QFrame *DialogEditTimeRange::buildEnd(EndWidgets &end, const QString &suffix)
{
    auto *frame = new QFrame;
    auto *layout = new QHBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    end.type = new QComboBox;
    end.type->setObjectName(QStringLiteral("comboType") + suffix);
    end.type->addItems({tr("Fixed time"), tr("Sunrise"), tr("Sunset"), tr("Noon")});
    end.stack = new QStackedWidget;
    end.stack->setObjectName(QStringLiteral("stackedWidget") + suffix);

    auto *fixedPage = new QWidget;
    auto *fixedLayout = new QHBoxLayout(fixedPage);
    fixedLayout->setContentsMargins(0, 0, 0, 0);
    fixedLayout->addWidget(new QLabel(tr("Fixed Time:")));
    end.fixed = new QTimeEdit;
    end.fixed->setObjectName(QStringLiteral("timeEditFix") + suffix);
    fixedLayout->addWidget(end.fixed);
    fixedLayout->addStretch();

    auto *sunPage = new QWidget;
    auto *sunLayout = new QHBoxLayout(sunPage);
    sunLayout->setContentsMargins(0, 0, 0, 0);
    end.sun = new QComboBox;
    end.sun->setObjectName(QStringLiteral("comboSun") + suffix);
    end.sun->addItems({tr("Use the exact sun time"), tr("Add this time"), tr("Substract this time")});
    sunLayout->addWidget(end.sun);
    sunLayout->addWidget(new QLabel(tr("Time offset:")));
    end.offset = new QTimeEdit;
    end.offset->setObjectName(QStringLiteral("timeEditOffset") + suffix);
    sunLayout->addWidget(end.offset);
    sunLayout->addStretch();

    for (QTimeEdit *edit : {end.fixed, end.offset}) {
        edit->setDisplayFormat(QStringLiteral("HH:mm:ss"));
        edit->setMinimumWidth(100);
    }
    end.stack->addWidget(fixedPage);
    end.stack->addWidget(sunPage);
    layout->addWidget(end.type);
    layout->addWidget(end.stack, 1);
    return frame;
}

void DialogEditTimeRange::buildForm()
{
    setObjectName(QStringLiteral("DialogEditTimeRange"));
    setWindowTitle(tr("Time Range Editor"));
    resize(802, 511);

    auto *top = new QVBoxLayout(this);
    auto *columns = new QHBoxLayout;
    top->addLayout(columns, 1);

    auto *left = new QVBoxLayout;
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("treeRanges"));
    m_tree->setColumnCount(1);
    m_tree->setRootIsDecorated(false);
    m_tree->setUniformRowHeights(true);
    left->addWidget(m_tree, 1);
    auto *treeButtons = new QHBoxLayout;
    treeButtons->addStretch();
    m_add = new QPushButton(QIcon(QStringLiteral(":/img/edit_add.png")), tr("Add"));
    m_add->setObjectName(QStringLiteral("addButton"));
    m_delete = new QPushButton(QIcon(QStringLiteral(":/img/edit_remove.png")), tr("Delete"));
    m_delete->setObjectName(QStringLiteral("delButton"));
    treeButtons->addWidget(m_add);
    treeButtons->addWidget(m_delete);
    left->addLayout(treeButtons);
    columns->addLayout(left, 1);

    auto *right = new QVBoxLayout;
    m_rangeBox = new QGroupBox(tr("Time Range Options"));
    m_rangeBox->setObjectName(QStringLiteral("groupBoxRange"));
    auto *rangeLayout = new QVBoxLayout(m_rangeBox);

    auto *startFrame = new QFrame;
    startFrame->setObjectName(QStringLiteral("frameStart"));
    auto *startLayout = new QHBoxLayout(startFrame);
    startLayout->setContentsMargins(0, 0, 0, 0);
    startLayout->addWidget(new QLabel(tr("Start time:")));
    startLayout->addWidget(buildEnd(m_start, QStringLiteral("Start")), 1);
    rangeLayout->addWidget(startFrame);

    m_endCheck = new QCheckBox(tr("End time:"));
    m_endCheck->setObjectName(QStringLiteral("checkBoxEndTime"));
    rangeLayout->addWidget(m_endCheck);
    m_endFrame = buildEnd(m_end, QStringLiteral("End"));
    m_endFrame->setObjectName(QStringLiteral("frameEnd"));
    rangeLayout->addWidget(m_endFrame);

    auto *days = new QGroupBox(tr("Day of week"));
    days->setObjectName(QStringLiteral("groupBox"));
    days->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *daysLayout = new QHBoxLayout(days);
    const char *dayNames[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};
    const QStringList dayTexts{tr("Mon"), tr("Tue"), tr("Wed"), tr("Thu"), tr("Fri"), tr("Sat"), tr("Sun")};
    for (int day = 0; day < 7; ++day) {
        auto *box = new QCheckBox(dayTexts[day]);
        box->setObjectName(QStringLiteral("checkBox") + QLatin1String(dayNames[day]));
        daysLayout->addWidget(box);
        m_weekdays.append(box);
    }
    rangeLayout->addWidget(days);
    m_apply = new QPushButton(tr("Apply"));
    m_apply->setObjectName(QStringLiteral("pushButtonApply"));
    rangeLayout->addWidget(m_apply);
    right->addWidget(m_rangeBox);

    auto *months = new QGroupBox(tr("Months"));
    months->setObjectName(QStringLiteral("groupBox_2"));
    months->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *monthsLayout = new QHBoxLayout(months);
    const char *monthNames[] = {"January", "Februar", "March",     "April",   "May",      "June",
                                "July",    "August",  "September", "October", "November", "December"};
    // One letter each; the month names tell the translations apart (January "E" in Spanish).
    const QStringList monthTexts{tr("J", "January"), tr("F", "February"), tr("M", "March"),
                                 tr("A", "April"),   tr("M", "May"),      tr("J", "June"),
                                 tr("J", "July"),    tr("A", "August"),   tr("S", "September"),
                                 tr("O", "October"), tr("N", "November"), tr("D", "December")};
    for (int month = 0; month < 12; ++month) {
        auto *box = new QCheckBox(monthTexts[month]);
        box->setObjectName(QStringLiteral("checkBox") + QLatin1String(monthNames[month]));
        monthsLayout->addWidget(box);
        m_months.append(box);
    }
    right->addWidget(months);
    right->addStretch();
    columns->addLayout(right, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(m_buttons);
}

QString DialogEditTimeRange::describeEnd(int kind, int factor, int clockSeconds, int secondsToday)
{
    if (kind == TimeRange::Fixed)
        return clockText(secondsToday);
    if (kind < TimeRange::Sunrise || kind > TimeRange::Noon)
        return QString();
    const QString sunWords[] = {QString(), tr("Sunrise"), tr("Sunset"), tr("Noon")};
    QString offset;
    if (factor == 1)
        offset = QStringLiteral(" +") + clockText(clockSeconds);
    else if (factor == -1)
        offset = QStringLiteral(" -") + clockText(clockSeconds);
    return sunWords[kind] + offset + QStringLiteral(" (") + clockText(secondsToday) + QStringLiteral(")");
}

QString DialogEditTimeRange::firstLineText(TimeRange &range)
{
    if (range.isNew)
        return tr("New empty range...");
    const QString lead = range.hasEnd() ? tr("Start at ") : tr("Execute at ");
    return lead + describeEnd(range.start_type, range.start_offset, range.startClockSeconds(),
                              range.startSecondsToday());
}

QString DialogEditTimeRange::secondLineText(TimeRange &range)
{
    if (range.isNew)
        return tr("Click to edit");
    if (!range.hasEnd())
        return QString();
    return tr("Stop at ") + describeEnd(range.end_type, range.end_offset, range.endClockSeconds(),
                                        range.endSecondsToday());
}

void DialogEditTimeRange::addRangeItem(const TimeRange &source)
{
    TimeRange range = source;
    auto *item = new QTreeWidgetItem(m_tree);
    item->setData(0, TwoLineItemDelegate::FirstLineRole, firstLineText(range));
    const QString second = secondLineText(range);
    if (!second.isEmpty())
        item->setData(0, TwoLineItemDelegate::SecondLineRole, second);
    item->setData(0, RangeRole, QVariant::fromValue(range));
    item->setData(0, Qt::DecorationRole, QIcon(QStringLiteral(":/img/icon_clock.png")));
}

void DialogEditTimeRange::fillTree()
{
    m_tree->clear();
    QList<TimeRange> distinct;
    for (int day = 0; day < 7; ++day) {
        for (const TimeRange &range : m_copy->weekdayRanges[day]) {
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

void DialogEditTimeRange::clearEditor()
{
    for (QComboBox *combo : {m_start.type, m_end.type, m_start.sun, m_end.sun})
        combo->setCurrentIndex(0);
    m_endCheck->setChecked(false);
    for (QCheckBox *box : m_weekdays)
        box->setChecked(false);
}

void DialogEditTimeRange::applyEnabling()
{
    m_endFrame->setEnabled(m_endCheck->isChecked());
    m_start.stack->setCurrentIndex(m_start.type->currentIndex() != 0 ? 1 : 0);
    m_end.stack->setCurrentIndex(m_end.type->currentIndex() != 0 ? 1 : 0);
    m_start.offset->setEnabled(m_start.sun->currentIndex() != 0);
    m_end.offset->setEnabled(m_end.sun->currentIndex() != 0);
}

void DialogEditTimeRange::loadEditor()
{
    clearEditor();
    m_rangeBox->setEnabled(true);
    for (int day = 0; day < 7; ++day)
        m_weekdays[day]->setChecked(m_current.weekdays & (1 << day));

    const auto load = [](EndWidgets &end, int kind, int factor, int seconds) {
        end.type->setCurrentIndex(kind);
        if (kind == TimeRange::Fixed) {
            end.fixed->setTime(timeOfSeconds(seconds));
            return;
        }
        end.sun->setCurrentIndex(factor == -1 ? 2 : factor == 1 ? 1 : 0);
        if (factor != 0)
            end.offset->setTime(timeOfSeconds(seconds));
    };
    load(m_start, m_current.start_type, m_current.start_offset, m_current.startClockSeconds());
    // Whether the range has an end of its own, from what is stored: a sun start and
    // a fixed end that meet today keep their end.
    m_endCheck->setChecked(m_current.hasEnd());
    if (m_endCheck->isChecked())
        load(m_end, m_current.end_type, m_current.end_offset, m_current.endClockSeconds());
    applyEnabling();
}

void DialogEditTimeRange::removeRange(const TimeRange &range)
{
    for (auto &list : m_copy->weekdayRanges) {
        auto found = std::find(list.begin(), list.end(), range);
        if (found != list.end())
            list.erase(found);
    }
}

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

void DialogEditTimeRange::on_addButton_clicked()
{
    TimeRange range;
    range.isNew = true;
    range.weekdays = 127;
    addRangeItem(range);
}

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
    if (!current)
        return;
    m_current = current->data(0, RangeRole).value<TimeRange>();
    loadEditor();
}

void DialogEditTimeRange::on_pushButtonApply_clicked()
{
    removeRange(m_current);
    m_current = TimeRange();
    const auto number = [](int value) { return std::to_string(value); };
    const auto read = [&number](const EndWidgets &end, int &kind, int &factor, std::string &h, std::string &m,
                                std::string &s) {
        kind = end.type->currentIndex();
        QTime time;
        if (kind == TimeRange::Fixed) {
            time = end.fixed->time();
        } else {
            factor = end.sun->currentIndex() == 2 ? -1 : end.sun->currentIndex();
            if (end.sun->currentIndex() != 0)
                time = end.offset->time();
        }
        if (time.isValid()) {
            h = number(time.hour());
            m = number(time.minute());
            s = number(time.second());
        }
    };
    TimeRange &r = m_current;
    read(m_start, r.start_type, r.start_offset, r.start_hour, r.start_min, r.start_sec);
    if (m_endCheck->isChecked()) {
        read(m_end, r.end_type, r.end_offset, r.end_hour, r.end_min, r.end_sec);
    } else {
        r.end_type = r.start_type;
        r.end_offset = r.start_offset;
        r.end_hour = r.start_hour;
        r.end_min = r.start_min;
        r.end_sec = r.start_sec;
    }
    for (int day = 0; day < 7; ++day)
        if (m_weekdays[day]->isChecked())
            m_copy->weekdayRanges[day].push_back(r);
    fillTree();
}

void DialogEditTimeRange::saveTimeRange()
{
    for (int month = 0; month < 12; ++month) {
        if (m_months[month]->isChecked())
            m_copy->months |= 1 << month;
        else
            m_copy->months &= ~(1 << month);
    }
    if (!m_io)
        return;
    for (int day = 0; day < 7; ++day)
        m_io->weekdayRanges[day] = m_copy->weekdayRanges[day];
    m_io->months = m_copy->months;
}

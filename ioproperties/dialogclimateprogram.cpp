/*
 * Shows a climate's heating and cooling program in one dialog and writes back what the user
 * changed. While the widgets are built, the value each one shows is kept beside it, and on accept
 * a value is written only if it differs from that one. The Program box of a mode just changes what
 * the rows show until accept, which asks before deleting IOs, then writes the values and last
 * applies the new level counts. Time ranges take another path: their own dialog saves them at once
 * and sets modified, whatever becomes of this dialog.
 */
#include "ioproperties/dialogclimateprogram.h"

#include "widgets/dialogdeleteimpact.h"
#include "widgets/uiprompt.h"
#include "ioproperties/core/climateprogram.h"
#include "model/deleteimpact.h"
#include "ioproperties/dialogedittimerange.h"
#include "ioproperties/wheelguard.h"
#include "model/iobase.h"
#include "model/textutils.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// Trimmed, "." as decimal point whatever the locale; the fallback when it is no number.
double parseDoubleOr(const std::string &text, double fallback)
{
    bool ok = false;
    const double value = QString::fromStdString(text).trimmed().toDouble(&ok);
    return ok ? value : fallback;
}

// The spin boxes show one decimal, so a real edit moves a value by at least 0.1; the tolerance
// just absorbs floating-point noise.
bool differs(double now, double shown)
{
    return std::fabs(now - shown) >= 1e-6;
}

std::string numberText(double value)
{
    return plainNumberText(value, 6).toStdString();
}

} // namespace

// The color comes from a palette role rather than a fixed value, so notes follow the palette in
// use.
QLabel *DialogClimateProgram::newNoteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

// The device must not be null: its name is read at once for the title. The order matters: both
// mode boxes must exist before unavailable modes are disabled, and the read-only pass comes last
// because it walks over every widget built before it.
DialogClimateProgram::DialogClimateProgram(Havrel::Device *device, int readOnlyFlag, QWidget *parent)
    : QDialog(parent)
    , climate(device)
    , readOnly(readOnlyFlag != 0)
{
    setObjectName(QStringLiteral("DialogClimateProgram"));
    setWindowTitle(tr("Time program of \"%1\"").arg(QString::fromStdString(climate->param("name"))));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(560);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(newNoteLabel(
        tr("The server creates the IOs of a new program at its next start. Unchecking Program deletes its setpoints "
           "with their time ranges and the rules using them. Time ranges are saved as soon as their own dialog is "
           "accepted, even if this one is cancelled."),
        this));
    auto *modes = new QHBoxLayout;
    modes->addWidget(buildModeBox(heating, 0));
    modes->addWidget(buildModeBox(cooling, 1));
    layout->addLayout(modes);

    // For a mode the climate does not offer, the editors are disabled, but the Program box stays
    // usable if levels are stored, so that a leftover program can still be removed.
    for (ModeTab *tab : {&heating, &cooling}) {
        if (climateOffersMode(climate, tab->mode))
            continue;
        for (QWidget *child : tab->box->findChildren<QWidget *>()) {
            if (child != tab->programCheck)
                child->setEnabled(false);
        }
        tab->programCheck->setEnabled(tab->levelCount > 0);
        tab->box->setToolTip(tr("This climate does not offer this mode"));
    }

    auto *program = new QGroupBox(tr("Program"), this);
    auto *form = new QFormLayout(program);
    minGapSpin = new QDoubleSpinBox(program);
    minGapSpin->setObjectName(QStringLiteral("minGapSpin"));
    minGapSpin->setRange(0, 10);
    minGapSpin->setSingleStep(0.5);
    minGapSpin->setDecimals(1);
    minGapSpin->setSuffix(QStringLiteral(" \u00B0C"));
    WheelGuard::install(minGapSpin);
    // The default is given twice: the text "2" serves when the parameter is missing, the number 2
    // when its text is no number.
    minGapSpin->setValue(parseDoubleOr(deviceParamValue(climate, "program_min_gap", "2"), 2));
    // Read back from the spin box, which rounds and limits: a stored 12 shows as 10, and 10
    // becomes the reference, so opening and accepting the dialog does not rewrite the parameter.
    minGapValue = minGapSpin->value();
    minGapSpin->setToolTip(tr("Minimum gap between the low and high setpoints in auto mode"));
    form->addRow(tr("Minimum gap in auto mode"), minGapSpin);
    programEnabledCheck = new QCheckBox(tr("Program enabled"), program);
    programEnabledCheck->setObjectName(QStringLiteral("programEnabledCheck"));
    // The enabled state lives in this IO alone. Without it there is nothing to write to, so the
    // box is disabled.
    if (const Havrel::IOBase *io = climateProgramIO(climate, "program_enabled"))
        programEnabledValue = valueParamBool(io, true);
    else
        programEnabledCheck->setEnabled(false);
    programEnabledCheck->setChecked(programEnabledValue);
    form->addRow(QString(), programEnabledCheck);
    layout->addWidget(program);

    auto *buttons = new QDialogButtonBox(readOnly ? QDialogButtonBox::Close
                                                  : QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogClimateProgram::accept);
    // The Close button has the reject role, so a read-only dialog also ends through this
    // connection.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The fixed minimum would win over the layout's: let longer texts (French) widen it.
    setMinimumWidth(qMax(minimumWidth(), layout->totalMinimumSize().width()));

    if (readOnly) {
        for (QWidget *child : findChildren<QWidget *>()) {
            // The dialog's own buttons are spared, otherwise a read-only dialog could not be
            // closed with its Close button.
            if (child->parentWidget() == buttons)
                continue;
            if (qobject_cast<QDoubleSpinBox *>(child) || qobject_cast<QCheckBox *>(child)
                || qobject_cast<QPushButton *>(child))
                child->setEnabled(false);
        }
    }
}

// Fills the tab from the device and returns its box. The tab must live as long as the dialog,
// because the toggled connection keeps a reference to it. The default setpoint is read before the
// rows, which fall back on it.
QGroupBox *DialogClimateProgram::buildModeBox(ModeTab &tab, int mode)
{
    tab.mode = mode;
    tab.box = new QGroupBox(mode == 0 ? tr("Heating") : tr("Cooling"), this);
    tab.box->setObjectName(mode == 0 ? QStringLiteral("heatingBox") : QStringLiteral("coolingBox"));
    auto *outer = new QVBoxLayout(tab.box);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    tab.levelCount = climateLevelCount(climate, mode);

    tab.programCheck = new QCheckBox(tr("Program"), tab.box);
    tab.programCheck->setObjectName(mode == 0 ? QStringLiteral("heatProgram") : QStringLiteral("coolProgram"));
    tab.programCheck->setChecked(tab.levelCount > 0);
    tab.programCheck->setToolTip(tr("Setpoints and time ranges of this mode"));
    form->addRow(QString(), tab.programCheck);

    // The IO's own value wins, then the device parameter, then 17 or 26. With no IO and a
    // parameter of "18.5" the box shows 18.5; with "abc" it shows the fixed number.
    const double fallback =
        mode == 0 ? parseDoubleOr(deviceParamValue(climate, "heat_default_setpoint", "17"), 17)
                  : parseDoubleOr(deviceParamValue(climate, "cool_default_setpoint", "26"), 26);
    const Havrel::IOBase *defaultIO = climateProgramIO(climate, climateDefaultKey(mode));
    tab.defaultSpin = new QDoubleSpinBox(tab.box);
    tab.defaultSpin->setObjectName(mode == 0 ? QStringLiteral("heatDefault") : QStringLiteral("coolDefault"));
    setupSetpointSpin(tab.defaultSpin, defaultIO);
    tab.defaultSpin->setValue(defaultIO ? valueParamDouble(defaultIO, fallback) : fallback);
    // Taken after the spin box has limited and rounded the value, so that writeValues sees user
    // edits and not the effect of the range.
    tab.defaultValue = tab.defaultSpin->value();
    tab.defaultSpin->setToolTip(tr("Setpoint when no level is active"));
    form->addRow(tr("Default setpoint"), tab.defaultSpin);

    if (mode == 1) {
        const Havrel::IOBase *coolOffIO = climateProgramIO(climate, "cool_default_off");
        const bool stored = deviceParamValue(climate, "cool_default_off", "false") == "true";
        // The IO's value wins over the device parameter, which serves when the IO is missing or
        // holds neither "true" nor "false".
        tab.coolOffValue = coolOffIO ? valueParamBool(coolOffIO, stored) : stored;
        tab.coolOffCheck = new QCheckBox(tr("Cooling off when no level is active"), tab.box);
        tab.coolOffCheck->setObjectName(QStringLiteral("coolOffCheck"));
        tab.coolOffCheck->setChecked(tab.coolOffValue);
        form->addRow(QString(), tab.coolOffCheck);
        QDoubleSpinBox *spin = tab.defaultSpin;
        connect(tab.coolOffCheck, &QCheckBox::toggled, spin, [spin](bool off) { spin->setEnabled(!off); });
        // The box was checked before the connection existed, so the initial state has to be
        // applied by hand.
        spin->setEnabled(!tab.coolOffValue);
    }

    auto *grid = new QGridLayout;
    outer->addLayout(grid);
    // All ten rows are built whatever the stored count, with level n at index n - 1.
    // updateLevelRows later only shows, hides and enables them, so toggling Program creates no
    // widgets.
    for (int level = 1; level <= 10; ++level) {
        LevelRow &row = tab.rows[static_cast<size_t>(level - 1)];
        const int gridRow = level - 1;
        row.label = new QLabel(tr("Level %1").arg(level), tab.box);
        grid->addWidget(row.label, gridRow, 0);
        const Havrel::IOBase *setpointIO = climateProgramIO(climate, climateLevelSetpointKey(mode, level));
        row.spin = new QDoubleSpinBox(tab.box);
        row.spin->setObjectName(QStringLiteral("%1Level%2").arg(mode == 0 ? "heat" : "cool").arg(level));
        setupSetpointSpin(row.spin, setpointIO);
        row.spin->setValue(setpointIO ? valueParamDouble(setpointIO, tab.defaultValue) : tab.defaultValue);
        tab.levelValues[static_cast<size_t>(level - 1)] = row.spin->value();
        grid->addWidget(row.spin, gridRow, 1);
        row.timeRangesButton =
            new QPushButton(QIcon(QStringLiteral(":/img/icon_clock.png")), tr("Time ranges..."), tab.box);
        row.timeRangesButton->setObjectName(
            QStringLiteral("%1Ranges%2").arg(mode == 0 ? "heat" : "cool").arg(level));
        // A level without a time range IO gets no connection, and updateLevelRows keeps its button
        // disabled.
        if (Havrel::IOBase *rangeIO = climateProgramIO(climate, climateLevelKey(mode, level)))
            connect(row.timeRangesButton, &QPushButton::clicked, this, [this, rangeIO] { editTimeRanges(rangeIO); });
        grid->addWidget(row.timeRangesButton, gridRow, 2);
        row.note = newNoteLabel(QString(), tab.box);
        // The note covers the cells of the spin box and the button. They can share them because
        // updateLevelRows never shows a note and the editors of one row together.
        grid->addWidget(row.note, gridRow, 1, 1, 2);
    }
    outer->addStretch();
    // Connected after the rows exist, since the slot touches all ten of them; the direct call
    // below sets up the first display.
    connect(tab.programCheck, &QCheckBox::toggled, this, [this, &tab] { updateLevelRows(tab); });
    updateLevelRows(tab);
    return tab.box;
}

// While the box agrees with the stored state the stored count holds; otherwise the mode goes to
// all or nothing. With 4 stored levels, checked gives 4 and unchecked 0, and checking again
// returns to 4. With none stored, checking gives 10.
int DialogClimateProgram::effectiveLevelCount(const ModeTab &tab) const
{
    const bool checked = tab.programCheck->isChecked();
    if (checked == (tab.levelCount > 0))
        return tab.levelCount;
    return checked ? 10 : 0;
}

// Compares the stored count with the one that accept would apply. With 4 stored levels and Program
// unchecked, levels 1 to 4 that have IOs carry the deletion note and 5 to 10 are hidden. With none
// stored and Program checked, all ten show: editors where IOs exist, the creation note elsewhere.
void DialogClimateProgram::updateLevelRows(ModeTab &tab)
{
    const int stored = tab.levelCount;
    const int effective = effectiveLevelCount(tab);
    for (int level = 1; level <= 10; ++level) {
        LevelRow &row = tab.rows[static_cast<size_t>(level - 1)];
        const bool hasSetpoint = climateProgramIO(climate, climateLevelSetpointKey(tab.mode, level)) != nullptr;
        const bool hasRanges = climateProgramIO(climate, climateLevelKey(tab.mode, level)) != nullptr;
        const bool hasIOs = hasSetpoint || hasRanges;
        bool showLabel = true;
        bool showEditors = false;
        QString note;
        if (level > std::max(stored, effective)) {
            showLabel = false;
        } else if (level <= effective) {
            showEditors = hasIOs;
            if (!hasIOs)
                note = tr("Created by the server at its next start");
        } else {
            note = hasIOs ? tr("Deleted with its time ranges") : tr("Created by the server at its next start");
        }
        row.label->setVisible(showLabel);
        row.spin->setVisible(showEditors);
        row.timeRangesButton->setVisible(showEditors);
        if (!note.isEmpty())
            row.note->setText(note);
        row.note->setVisible(!note.isEmpty());
        // Each editor depends on its own IO, as a level may have a setpoint without time ranges or
        // the reverse.
        row.spin->setEnabled(!readOnly && hasSetpoint);
        row.timeRangesButton->setEnabled(!readOnly && hasRanges);
    }
}

// Without an IO, or where its limits are no numbers, the range is 7 to 30 in steps of 0.5.
void DialogClimateProgram::setupSetpointSpin(QDoubleSpinBox *spin, const Havrel::IOBase *setpointIO)
{
    double lo = 7;
    double hi = 30;
    double step = 0.5;
    if (setpointIO) {
        lo = parseDoubleOr(setpointIO->param("value_min"), 7);
        hi = parseDoubleOr(setpointIO->param("value_max"), 30);
        step = parseDoubleOr(setpointIO->param("step"), 0.5);
    }
    spin->setDecimals(1);
    // Swapped limits are put in order: a minimum of 30 with a maximum of 7 still gives 7 to 30.
    spin->setRange(std::min(lo, hi), std::max(lo, hi));
    // A step of zero or less would leave the arrows without effect or reverse them, so 0.5
    // replaces it.
    spin->setSingleStep(step > 0 ? step : 0.5);
    spin->setSuffix(QStringLiteral(" \u00B0C"));
    WheelGuard::install(spin);
}

void DialogClimateProgram::editTimeRanges(Havrel::IOBase *timeRangeIO)
{
    DialogEditTimeRange dialog(timeRangeIO);
    if (UiPrompt::exec(&dialog) == QDialog::Accepted) {
        dialog.saveTimeRange();
        // Stays set even if this dialog is cancelled afterwards, because the ranges are already
        // saved.
        modified = true;
    }
}

// Nothing is written before the user has agreed to the deletions: refusing returns to the open
// dialog with all edits intact.
void DialogClimateProgram::accept()
{
    if (readOnly) {
        QDialog::accept();
        return;
    }
    // Taken once, so the question and the deletion below work from the same counts.
    const int h = effectiveLevelCount(heating);
    const int c = effectiveLevelCount(cooling);
    const std::vector<Havrel::IOBase *> removed = programIOsBeyond(climate, h, c);
    if (!removed.empty()) {
        DeleteImpact impact = DeleteImpact::collect(removed);
        auto &links = impact.brokenLinks;
        // The climate's own links are left out of the warning, as applyClimateLevelCounts removes
        // the program links itself; links from other devices stay listed.
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [this](const DeleteImpact::LinkRef &link) { return link.device == climate; }),
                    links.end());
        DialogDeleteImpact confirm(tr("%n program IO(s) of \"%1\"", nullptr, static_cast<int>(removed.size()))
                                       .arg(QString::fromStdString(climate->param("name"))),
                                   impact, DialogDeleteImpact::SubjectIO, this);
        if (UiPrompt::exec(&confirm) != QDialog::Accepted)
            return;
    }
    // Runs before the level counts are applied, because writeValues finds the IOs through links
    // that the next step may remove.
    if (writeValues())
        modified = true;
    if (h != heating.levelCount || c != cooling.levelCount) {
        // These pointers name IOs that are already deleted; they may be compared but not followed.
        removedIOs = applyClimateLevelCounts(climate, h, c);
        modified = true;
    }
    QDialog::accept();
}

// Returns whether anything was written. Defaults go to the device parameter and also to the IO if
// there is one, while level setpoints have no parameter and are written to their IO alone.
bool DialogClimateProgram::writeValues()
{
    bool changed = false;
    for (ModeTab *tab : {&heating, &cooling}) {
        if (differs(tab->defaultSpin->value(), tab->defaultValue)) {
            setDeviceParamValue(climate, tab->mode == 0 ? "heat_default_setpoint" : "cool_default_setpoint",
                                numberText(tab->defaultSpin->value()));
            if (Havrel::IOBase *io = climateProgramIO(climate, climateDefaultKey(tab->mode)))
                setValueParamDouble(io, tab->defaultSpin->value());
            changed = true;
        }
        // buildModeBox creates this box for cooling only, hence the null test.
        if (tab->coolOffCheck && tab->coolOffCheck->isChecked() != tab->coolOffValue) {
            const bool off = tab->coolOffCheck->isChecked();
            setDeviceParamValue(climate, "cool_default_off", off ? "true" : "false");
            if (Havrel::IOBase *io = climateProgramIO(climate, "cool_default_off"))
                setValueParamBool(io, off);
            changed = true;
        }
        // Levels above this count are about to be removed, so edits to them are dropped; an
        // unchecked Program gives 0 and the loop does not run.
        const int levels = std::min(effectiveLevelCount(*tab), 10);
        for (int level = 1; level <= levels; ++level) {
            Havrel::IOBase *io = climateProgramIO(climate, climateLevelSetpointKey(tab->mode, level));
            const QDoubleSpinBox *spin = tab->rows[static_cast<size_t>(level - 1)].spin;
            if (io && differs(spin->value(), tab->levelValues[static_cast<size_t>(level - 1)])) {
                setValueParamDouble(io, spin->value());
                changed = true;
            }
        }
    }
    if (differs(minGapSpin->value(), minGapValue)) {
        setDeviceParamValue(climate, "program_min_gap", numberText(minGapSpin->value()));
        changed = true;
    }
    if (Havrel::IOBase *io = climateProgramIO(climate, "program_enabled")) {
        if (programEnabledCheck->isChecked() != programEnabledValue) {
            setValueParamBool(io, programEnabledCheck->isChecked());
            changed = true;
        }
    }
    return changed;
}

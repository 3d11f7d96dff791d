#include "ioproperties/dialogclimateprogram.h"

#include "app/widgets/dialogdeleteimpact.h"
#include "app/widgets/uiprompt.h"
#include "ioproperties/core/climateprogram.h"
#include "ioproperties/core/deleteimpact.h"
#include "ioproperties/dialogedittimerange.h"
#include "ioproperties/plainnumber.h"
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
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// What the spin boxes show and store: one decimal.
constexpr int setpointDecimals = 1;

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

double paramOr(const Havrel::Device *climate, const char *name, const char *fallbackText, double fallback)
{
    return readPlainNumberOr(fromStd(deviceParamValue(climate, name, fallbackText)), fallback);
}

double ioParamOr(const Havrel::IOBase *io, const char *name, double fallback)
{
    return readPlainNumberOr(fromStd(io->param(name)), fallback);
}

bool changed(double now, double shown)
{
    return std::fabs(now - shown) >= 1e-6;
}

QString modeName(int mode)
{
    return QLatin1String(mode == 0 ? "heat" : "cool");
}

} // namespace

QLabel *DialogClimateProgram::newNoteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    return label;
}

DialogClimateProgram::DialogClimateProgram(Havrel::Device *climate, int readOnly, QWidget *parent)
    : QDialog(parent)
    , m_climate(climate)
    , m_readOnly(readOnly != 0)
{
    setObjectName(QStringLiteral("DialogClimateProgram"));
    setWindowTitle(tr("Time program of \"%1\"").arg(fromStd(climate->param("name"))));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(560);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(newNoteLabel(
        tr("The server creates the IOs of a new program at its next start. Unchecking Program deletes its "
           "setpoints with their time ranges and the rules using them. Time ranges are saved as soon as their "
           "own dialog is accepted, even if this one is cancelled."),
        this));
    auto *modes = new QHBoxLayout;
    m_heating.mode = 0;
    m_cooling.mode = 1;
    buildModeBox(m_heating);
    buildModeBox(m_cooling);
    modes->addWidget(m_heating.box);
    modes->addWidget(m_cooling.box);
    layout->addLayout(modes);

    // A mode the climate does not offer: an existing program can be turned off,
    // none can be created.
    for (ModeTab *mode : {&m_heating, &m_cooling}) {
        if (climateOffersMode(m_climate, mode->mode))
            continue;
        for (QWidget *widget : mode->box->findChildren<QWidget *>())
            if (widget != mode->programCheck)
                widget->setEnabled(false);
        mode->programCheck->setEnabled(mode->levelCount > 0);
        mode->box->setToolTip(tr("This climate does not offer this mode"));
    }

    auto *program = new QGroupBox(tr("Program"));
    program->setObjectName(QStringLiteral("programBox"));
    auto *form = new QFormLayout(program);
    m_minGapSpin = new QDoubleSpinBox;
    m_minGapSpin->setObjectName(QStringLiteral("minGap"));
    m_minGapSpin->setRange(0, 10);
    m_minGapSpin->setSingleStep(0.5);
    m_minGapSpin->setDecimals(1);
    m_minGapSpin->setSuffix(QStringLiteral(" \u00B0C"));
    WheelGuard::install(m_minGapSpin);
    m_minGapSpin->setValue(paramOr(m_climate, "program_min_gap", "2", 2));
    m_minGapValue = m_minGapSpin->value();
    m_minGapSpin->setToolTip(tr("Minimum gap between the low and high setpoints in auto mode"));
    form->addRow(tr("Minimum gap in auto mode"), m_minGapSpin);
    m_programEnabledCheck = new QCheckBox(tr("Program enabled"));
    m_programEnabledCheck->setObjectName(QStringLiteral("programEnabled"));
    if (Havrel::IOBase *enabled = climateProgramIO(m_climate, "program_enabled"))
        m_programEnabledValue = valueParamBool(enabled, true);
    else
        m_programEnabledCheck->setEnabled(false);
    m_programEnabledCheck->setChecked(m_programEnabledValue);
    form->addRow(QString(), m_programEnabledCheck);
    layout->addWidget(program);

    auto *buttons = new QDialogButtonBox(m_readOnly ? QDialogButtonBox::Close
                                                    : QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogClimateProgram::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    if (m_readOnly) {
        const QList<QAbstractButton *> own = buttons->buttons();
        for (QWidget *widget : findChildren<QWidget *>()) {
            if (qobject_cast<QDoubleSpinBox *>(widget) || qobject_cast<QCheckBox *>(widget))
                widget->setEnabled(false);
            else if (auto *button = qobject_cast<QPushButton *>(widget); button && !own.contains(button))
                button->setEnabled(false);
        }
    }
}

void DialogClimateProgram::setupSetpointSpin(QDoubleSpinBox *spin, Havrel::IOBase *setpointIO)
{
    if (setpointIO) {
        const double lo = ioParamOr(setpointIO, "value_min", 7);
        const double hi = ioParamOr(setpointIO, "value_max", 30);
        const double step = ioParamOr(setpointIO, "step", 0.5);
        spin->setRange(std::min(lo, hi), std::max(lo, hi));
        spin->setSingleStep(step > 0 ? step : 0.5);
    } else {
        spin->setRange(7, 30);
        spin->setSingleStep(0.5);
    }
    spin->setDecimals(setpointDecimals);
    spin->setSuffix(QStringLiteral(" \u00B0C"));
    WheelGuard::install(spin);
}

void DialogClimateProgram::buildModeBox(ModeTab &tab)
{
    const int m = tab.mode;
    const QString prefix = modeName(m);
    tab.box = new QGroupBox(m == 0 ? tr("Heating") : tr("Cooling"));
    tab.box->setObjectName(prefix + QStringLiteral("ingBox"));
    auto *boxLayout = new QVBoxLayout(tab.box);
    auto *form = new QFormLayout;
    boxLayout->addLayout(form);

    tab.levelCount = climateLevelCount(m_climate, m);
    tab.programCheck = new QCheckBox(tr("Program"));
    tab.programCheck->setObjectName(prefix + QStringLiteral("Program"));
    tab.programCheck->setChecked(tab.levelCount > 0);
    tab.programCheck->setToolTip(tr("Setpoints and time ranges of this mode"));
    form->addRow(QString(), tab.programCheck);

    const double fallback = m == 0 ? paramOr(m_climate, "heat_default_setpoint", "17", 17)
                                   : paramOr(m_climate, "cool_default_setpoint", "26", 26);
    Havrel::IOBase *defaultIO = climateProgramIO(m_climate, climateDefaultKey(m));
    tab.defaultSpin = new QDoubleSpinBox;
    tab.defaultSpin->setObjectName(prefix + QStringLiteral("DefaultSetpoint"));
    setupSetpointSpin(tab.defaultSpin, defaultIO);
    tab.defaultSpin->setValue(defaultIO ? valueParamDouble(defaultIO, fallback) : fallback);
    tab.defaultValue = tab.defaultSpin->value();
    tab.defaultSpin->setToolTip(tr("Setpoint when no level is active"));
    form->addRow(tr("Default setpoint"), tab.defaultSpin);

    if (m == 1) {
        Havrel::IOBase *coolOffIO = climateProgramIO(m_climate, "cool_default_off");
        const bool paramState = deviceParamValue(m_climate, "cool_default_off", "false") == "true";
        tab.coolOffValue = coolOffIO ? valueParamBool(coolOffIO, paramState) : paramState;
        tab.coolOffCheck = new QCheckBox(tr("Cooling off when no level is active"));
        tab.coolOffCheck->setObjectName(QStringLiteral("coolDefaultOff"));
        tab.coolOffCheck->setChecked(tab.coolOffValue);
        form->addRow(QString(), tab.coolOffCheck);
        QDoubleSpinBox *spin = tab.defaultSpin;
        spin->setEnabled(!tab.coolOffValue);
        connect(tab.coolOffCheck, &QCheckBox::toggled, spin, [spin](bool off) { spin->setEnabled(!off); });
    }

    auto *grid = new QGridLayout;
    boxLayout->addLayout(grid);
    for (int level = 1; level <= 10; ++level) {
        LevelRow &row = tab.rows[level - 1];
        const QString name = prefix + QStringLiteral("Level") + QString::number(level);
        row.label = new QLabel(tr("Level %1").arg(level));
        grid->addWidget(row.label, level - 1, 0);
        row.spin = new QDoubleSpinBox;
        row.spin->setObjectName(name + QStringLiteral("Setpoint"));
        Havrel::IOBase *setpointIO = climateProgramIO(m_climate, climateLevelSetpointKey(m, level));
        setupSetpointSpin(row.spin, setpointIO);
        row.spin->setValue(setpointIO ? valueParamDouble(setpointIO, tab.defaultValue) : tab.defaultValue);
        tab.levelValues[level - 1] = row.spin->value();
        grid->addWidget(row.spin, level - 1, 1);
        row.timeRangesButton = new QPushButton(QIcon(QStringLiteral(":/img/icon_clock.png")), tr("Time ranges..."));
        row.timeRangesButton->setObjectName(name + QStringLiteral("TimeRanges"));
        if (Havrel::IOBase *rangeIO = climateProgramIO(m_climate, climateLevelKey(m, level)))
            connect(row.timeRangesButton, &QPushButton::clicked, this, [this, rangeIO]() { editTimeRanges(rangeIO); });
        grid->addWidget(row.timeRangesButton, level - 1, 2);
        row.note = newNoteLabel(QString(), tab.box);
        row.note->setObjectName(name + QStringLiteral("Note"));
        grid->addWidget(row.note, level - 1, 1, 1, 2);
    }
    boxLayout->addStretch();
    connect(tab.programCheck, &QCheckBox::toggled, this, [this, &tab]() { updateLevelRows(tab); });
    updateLevelRows(tab);
}

int DialogClimateProgram::effectiveLevelCount(int mode) const
{
    const ModeTab &t = tab(mode);
    const bool checked = t.programCheck->isChecked();
    if (checked == (t.levelCount > 0))
        return t.levelCount;
    return checked ? 10 : 0;
}

void DialogClimateProgram::updateLevelRows(ModeTab &tab)
{
    const int stored = tab.levelCount;
    const int effective = effectiveLevelCount(tab.mode);
    for (int level = 1; level <= 10; ++level) {
        LevelRow &row = tab.rows[level - 1];
        Havrel::IOBase *setpointIO = climateProgramIO(m_climate, climateLevelSetpointKey(tab.mode, level));
        Havrel::IOBase *rangeIO = climateProgramIO(m_climate, climateLevelKey(tab.mode, level));
        const bool hasIOs = setpointIO || rangeIO;
        const bool listed = level <= std::max(stored, effective);
        const bool editable = listed && level <= effective && hasIOs;
        row.label->setVisible(listed);
        row.spin->setVisible(editable);
        row.timeRangesButton->setVisible(editable);
        row.note->setVisible(listed && !editable);
        if (listed && !editable)
            row.note->setText(level <= effective || !hasIOs ? tr("Created by the server at its next start")
                                                            : tr("Deleted with its time ranges"));
        row.spin->setEnabled(!m_readOnly && setpointIO);
        row.timeRangesButton->setEnabled(!m_readOnly && rangeIO);
    }
}

void DialogClimateProgram::editTimeRanges(Havrel::IOBase *timeRangeIO)
{
    DialogEditTimeRange dialog(timeRangeIO);
    if (UiPrompt::exec(&dialog) != QDialog::Accepted)
        return;
    dialog.saveTimeRange();
    m_modified = true;
}

bool DialogClimateProgram::writeValues()
{
    bool wrote = false;
    const auto number = [](double value) { return plainNumberText(value, setpointDecimals).toStdString(); };
    for (ModeTab *t : {&m_heating, &m_cooling}) {
        const int m = t->mode;
        const double value = t->defaultSpin->value();
        if (changed(value, t->defaultValue)) {
            setDeviceParamValue(m_climate, m == 0 ? "heat_default_setpoint" : "cool_default_setpoint", number(value));
            if (Havrel::IOBase *defaultIO = climateProgramIO(m_climate, climateDefaultKey(m)))
                setValueParamDouble(defaultIO, value);
            wrote = true;
        }
        if (t->coolOffCheck && t->coolOffCheck->isChecked() != t->coolOffValue) {
            const bool off = t->coolOffCheck->isChecked();
            setDeviceParamValue(m_climate, "cool_default_off", off ? "true" : "false");
            if (Havrel::IOBase *coolOffIO = climateProgramIO(m_climate, "cool_default_off"))
                setValueParamBool(coolOffIO, off);
            wrote = true;
        }
        const int levels = std::min(effectiveLevelCount(m), 10);
        for (int level = 1; level <= levels; ++level) {
            Havrel::IOBase *setpointIO = climateProgramIO(m_climate, climateLevelSetpointKey(m, level));
            const double levelValue = t->rows[level - 1].spin->value();
            if (setpointIO && changed(levelValue, t->levelValues[level - 1])) {
                setValueParamDouble(setpointIO, levelValue);
                wrote = true;
            }
        }
    }
    if (changed(m_minGapSpin->value(), m_minGapValue)) {
        setDeviceParamValue(m_climate, "program_min_gap", number(m_minGapSpin->value()));
        wrote = true;
    }
    Havrel::IOBase *enabledIO = climateProgramIO(m_climate, "program_enabled");
    if (enabledIO && m_programEnabledCheck->isChecked() != m_programEnabledValue) {
        setValueParamBool(enabledIO, m_programEnabledCheck->isChecked());
        wrote = true;
    }
    return wrote;
}

void DialogClimateProgram::accept()
{
    if (m_readOnly) {
        QDialog::accept();
        return;
    }
    const int heating = effectiveLevelCount(0);
    const int cooling = effectiveLevelCount(1);
    const std::vector<Havrel::IOBase *> removed = programIOsBeyond(m_climate, heating, cooling);
    if (!removed.empty()) {
        DeleteImpact impact = DeleteImpact::collect(removed);
        // The change removes this climate's own links to them itself.
        auto &links = impact.brokenLinks;
        links.erase(std::remove_if(links.begin(), links.end(),
                                   [this](const DeleteImpact::LinkRef &link) { return link.device == m_climate; }),
                    links.end());
        const QString title = tr("%n program IO(s) of \"%1\"", nullptr, static_cast<int>(removed.size()))
                                  .arg(fromStd(m_climate->param("name")));
        DialogDeleteImpact confirm(title, impact, DialogDeleteImpact::SubjectIO, this);
        if (UiPrompt::exec(&confirm) != QDialog::Accepted)
            return;
    }
    if (writeValues())
        m_modified = true;
    // Also when the counts stay: IOs found beyond them were just confirmed for deletion.
    if (heating != m_heating.levelCount || cooling != m_cooling.levelCount || !removed.empty()) {
        m_removedIOs = applyClimateLevelCounts(m_climate, heating, cooling);
        m_modified = true;
    }
    QDialog::accept();
}

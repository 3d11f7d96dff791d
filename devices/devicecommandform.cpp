/*
 * Builds a row of tick box and editor for each command field a device offers, and translates
 * between those rows and the command text stored in an action. setDevice comes first, as it parses
 * the fields and makes the rows; setValue then fills them from stored text, and value reads them
 * back into text. User edits reach onTicked, onEdited or onActivated with the row index and end in
 * emitValueChanged, which refreshes the notes before the signal goes out. m_updating keeps those
 * slots from reporting while setValue moves the widgets. Stored members that no row could take
 * wait in m_kept for the next command.
 */
#include "devices/devicecommandform.h"

#include "model/iodoc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const QString uncheckedLook = QStringLiteral(
    "QComboBox, QDoubleSpinBox { background: transparent; color: #bdbdbd; border: 1px dashed #6e6e6e; "
    "padding: 2px; }");
const QString warningLook = QStringLiteral("QComboBox, QDoubleSpinBox { background-color: #ffe8b3; color: black; }");

QString general(double value)
{
    return QString::number(value, 'g', 6);
}

// Decimals that show a stored number whole: from the field's own up to 5, else 6.
int decimalsFor(double value, int fieldDecimals)
{
    if (fieldDecimals > 5)
        return 6;
    // Looks for the smallest count that gives a whole number after scaling. With 21.55 and a field
    // of 1 decimal, 215.5 is not whole but 2155 is, so the result is 2. The 1e-9 margin absorbs
    // binary rounding in the product.
    for (int n = std::max(fieldDecimals, 0); n <= 5; ++n) {
        const double scaled = value * std::pow(10.0, n);
        if (std::fabs(scaled - std::round(scaled)) < 1e-9)
            return n;
    }
    return 6;
}
} // namespace

QWidget *DeviceCommandForm::CommandRow::editor() const
{
    return combo ? static_cast<QWidget *>(combo) : static_cast<QWidget *>(spin);
}

double DeviceCommandForm::CommandRow::numberValue() const
{
    // A stored number may have more digits than the spin box shows: 21.12345678 would come back as
    // 21.123457. Until the user edits or unticks the row, the loaded number itself is returned.
    if (keepStored)
        return stored;
    return spin ? spin->value() : 0;
}

DeviceCommandForm::DeviceCommandForm(QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_grid = new QGridLayout;
    m_grid->setContentsMargins(0, 0, 0, 0);
    m_grid->setHorizontalSpacing(10);
    m_grid->setVerticalSpacing(5);
    m_grid->setColumnStretch(1, 1);
    layout->addLayout(m_grid);
    const auto note = [this, layout](const char *name) {
        auto *label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        label->setWordWrap(true);
        label->setStyleSheet(QStringLiteral("color: #bdbdbd;"));
        label->hide();
        layout->addWidget(label);
        return label;
    };
    m_fieldsNote = note("fieldsNote");
    m_keptNote = note("keptNote");
    m_rangeNote = note("rangeNote");
}

QString DeviceCommandForm::fieldLabel(const QString &name)
{
    // QT_TR_NOOP only marks the texts for extraction; tr translates them at each call, so the
    // static table is not tied to one language.
    static const QHash<QString, const char *> labels = {
        {QStringLiteral("mode"), QT_TR_NOOP("Mode")},
        {QStringLiteral("target_temp"), QT_TR_NOOP("Target temperature")},
        {QStringLiteral("target_temp_low"), QT_TR_NOOP("Low target")},
        {QStringLiteral("target_temp_high"), QT_TR_NOOP("High target")},
        {QStringLiteral("fan_mode"), QT_TR_NOOP("Fan mode")},
        {QStringLiteral("swing_mode"), QT_TR_NOOP("Swing mode")},
    };
    if (const char *label = labels.value(name, nullptr))
        return tr(label);
    QString text = name;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

QString DeviceCommandForm::valueLabel(const QString &value)
{
    static const QHash<QString, const char *> labels = {
        {QStringLiteral("off"), QT_TR_NOOP("Off")},   {QStringLiteral("heat"), QT_TR_NOOP("Heat")},
        {QStringLiteral("cool"), QT_TR_NOOP("Cool")}, {QStringLiteral("auto"), QT_TR_NOOP("Auto")},
        {QStringLiteral("dry"), QT_TR_NOOP("Dry")},   {QStringLiteral("fan_only"), QT_TR_NOOP("Fan only")},
    };
    const char *label = labels.value(value, nullptr);
    return label ? tr(label) : value;
}

void DeviceCommandForm::clearRows()
{
    // Deleting a widget also takes it out of the grid and drops its connections, so no slot is
    // called later with the index of a row that is gone.
    for (CommandRow &row : m_rows) {
        delete row.check;
        delete row.editor();
    }
    m_rows.clear();
}

void DeviceCommandForm::setDevice(const QJsonObject &doc, const CommandValues &values)
{
    // Both are needed after the parsing: setValue uses the documentation to recognise a mode word,
    // and checkRange reads min_range from the values.
    m_doc = doc;
    m_values = values;
    m_set = IODoc::parseCommandFields(doc, values);
    m_kept = QJsonObject();
    clearRows();
    for (const CommandField &field : m_set.fields)
        buildRow(field);
    updateNotes();
}

void DeviceCommandForm::buildRow(const CommandField &field)
{
    // The slots capture this index and not a pointer, since the list may move its rows as it
    // grows. It stays right because the row is appended at that position below and rows are not
    // reordered.
    const int index = static_cast<int>(m_rows.size());
    CommandRow row;
    row.field = field;
    row.check = new QCheckBox(fieldLabel(field.name), this);
    row.check->setObjectName(QStringLiteral("check_") + field.name);
    QString tip = field.name;
    if (!field.description.isEmpty())
        tip += QLatin1Char('\n') + field.description;
    row.check->setToolTip(tip);
    if (field.type == CommandField::Number) {
        row.spin = new QDoubleSpinBox(this);
        row.spin->setDecimals(field.decimals);
        row.spin->setRange(field.min, field.max);
        row.spin->setSingleStep(field.step);
        if (!field.unit.isEmpty())
            row.spin->setSuffix(QLatin1Char(' ') + field.unit);
        // Starts at the step nearest the middle of the range: 7 to 30 by 1 gives round(11.5) = 12
        // steps, so 19. With a step of 0 it starts at the minimum. The value is set before the
        // connection, so onEdited does not see it.
        const double steps = field.step > 0 ? std::round((field.max - field.min) * 0.5 / field.step) : 0;
        row.spin->setValue(field.min + field.step * steps);
        connect(row.spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
                [this, index]() { onEdited(index); });
    } else {
        row.combo = new QComboBox(this);
        // The first item added becomes current and emits currentIndexChanged. Connected earlier,
        // onEdited would run for a row that is not in m_rows yet.
        for (const QString &value : field.values)
            row.combo->addItem(valueLabel(value), value);
        connect(row.combo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, index]() { onEdited(index); });
        connect(row.combo, qOverload<int>(&QComboBox::activated), this, [this, index]() { onActivated(index); });
    }
    QWidget *editor = row.editor();
    editor->setObjectName(QStringLiteral("edit_") + field.name);
    editor->setToolTip(tip);
    editor->setMinimumWidth(130);
    const int gridRow = m_grid->rowCount();
    m_grid->addWidget(row.check, gridRow, 0);
    m_grid->addWidget(editor, gridRow, 1);
    connect(row.check, &QCheckBox::toggled, this, [this, index](bool ticked) { onTicked(index, ticked); });
    m_rows.append(row);
    applyRowLook(m_rows.last(), false);
}

void DeviceCommandForm::applyRowLook(CommandRow &row, bool ticked)
{
    // A warning outlasts ticking: setValue marks the row first and then ticks it, which leads here
    // through onTicked. Unticking, or clearing warned beforehand, brings the normal look back.
    if (row.warned && ticked)
        return;
    row.warned = false;
    row.editor()->setToolTip(row.check->toolTip());
    row.editor()->setStyleSheet(ticked ? QString() : uncheckedLook);
}

void DeviceCommandForm::markRow(CommandRow &row, const QString &text)
{
    row.warned = true;
    row.editor()->setStyleSheet(warningLook);
    row.editor()->setToolTip(text);
}

void DeviceCommandForm::setValue(const QString &text)
{
    // The widgets emit the same signals here as for a user's edit. With the flag set, onEdited and
    // onActivated return at once and onTicked reports nothing.
    m_updating = true;
    QJsonObject stored;
    if (IODoc::commandTextKind(text, m_doc) == IODoc::ModeWordText)
        stored.insert(QStringLiteral("mode"), text.trimmed());
    else
        IODoc::parseJsonObject(text, stored);
    // Starts as the whole command, and a row that takes a member removes it. What is left is kept,
    // including a member whose type does not fit its row, such as a target_temp stored as text.
    m_kept = stored;

    for (CommandRow &row : m_rows) {
        row.warned = false;
        row.keepStored = false;
        row.editor()->setToolTip(row.check->toolTip());
        const CommandField &field = row.field;
        const QJsonValue member = stored.value(field.name);
        bool ticked = false;
        if (row.spin) {
            row.spin->setRange(field.min, field.max);
            row.spin->setDecimals(field.decimals);
            if (member.isDouble()) {
                const double e = member.toDouble();
                row.keepStored = true;
                row.stored = e;
                // Decimals and range are widened before setValue, or the spin box would round or
                // clamp the number. With bounds 7 to 30 and a stored 35 the range becomes 7 to 35,
                // and the row is marked.
                row.spin->setDecimals(decimalsFor(e, field.decimals));
                row.spin->setRange(std::min(field.min, e), std::max(e, field.max));
                row.spin->setValue(e);
                if (e < field.min || e > field.max)
                    markRow(row, tr("The value %1 is outside the bounds of this device (%2 to %3). It is kept "
                                    "as is unless you change it.")
                                     .arg(general(e), general(field.min), general(field.max)));
                m_kept.remove(field.name);
                ticked = true;
            }
        } else {
            // Entries past the field's own values were added for an earlier stored value and must
            // not be offered for this one.
            while (row.combo->count() > field.values.size())
                row.combo->removeItem(row.combo->count() - 1);
            if (member.isString()) {
                const QString v = member.toString();
                const int found = row.combo->findData(v);
                if (found < 0) {
                    // A value that is not offered becomes an extra entry with its raw text as
                    // data, so it can be shown selected and sent back unchanged.
                    row.combo->addItem(v, v);
                    row.combo->setCurrentIndex(row.combo->count() - 1);
                    markRow(row, unofferedReason(field, v));
                } else {
                    row.combo->setCurrentIndex(found);
                }
                m_kept.remove(field.name);
                ticked = true;
            }
        }
        // toggled fires only when the state changes, so the look is also applied directly below
        // for a row that keeps its state. A marked row is left out there to keep its warning.
        row.check->setChecked(ticked);
        if (!row.warned)
            applyRowLook(row, ticked);
    }
    m_updating = false;
    updateNotes();
}

QString DeviceCommandForm::unofferedReason(const CommandField &field, const QString &v) const
{
    QString reason;
    if (field.notInParam.contains(v))
        reason = tr("%1 is not in the %2 param of this device.").arg(v, field.notInParam.value(v));
    else if (field.notDefaultForLink.contains(v))
        reason = tr("%1 is not offered by default with the %2 link and no modes param.")
                     .arg(v, field.notDefaultForLink.value(v));
    else if (field.needsValues.contains(v))
        reason = tr("%1 needs %2, which this device does not offer.").arg(v, field.needsValues.value(v).join(tr(" and ")));
    else if (field.needsLinks.contains(v))
        reason = tr("%1 needs the link %2, which this device lacks or cannot write.")
                     .arg(v, field.needsLinks.value(v).join(QStringLiteral(", ")));
    else if (!field.valuesParam.isEmpty())
        reason = tr("%1 is not in the %2 param of this device.").arg(v, field.valuesParam);
    else
        reason = tr("%1 is not a documented value of %2.").arg(v, field.name);
    return reason + QLatin1Char(' ') + tr("It is kept as is unless you change it.");
}

void DeviceCommandForm::onTicked(int index, bool ticked)
{
    CommandRow &row = m_rows[index];
    // Unticking gives up the exact stored number; ticking again sends what the spin box shows.
    if (!ticked)
        row.keepStored = false;
    applyRowLook(row, ticked);
    if (!m_updating)
        emitValueChanged();
}

void DeviceCommandForm::onEdited(int index)
{
    if (m_updating)
        return;
    CommandRow &row = m_rows[index];
    row.keepStored = false;
    if (row.warned) {
        // Must be cleared before applyRowLook, which leaves a ticked row with a warning as it is.
        row.warned = false;
        row.editor()->setToolTip(row.check->toolTip());
    }
    if (row.check->isChecked()) {
        applyRowLook(row, true);
        emitValueChanged();
    } else {
        // Ticking runs onTicked, which sets the look and reports the change; emitting here as well
        // would signal twice.
        row.check->setChecked(true);
    }
}

// activated also fires when the user picks the entry already shown, where currentIndexChanged
// stays silent. Without this slot, choosing the preselected mode in an unticked row would do
// nothing.
void DeviceCommandForm::onActivated(int index)
{
    if (m_updating)
        return;
    CommandRow &row = m_rows[index];
    if (!row.check->isChecked())
        row.check->setChecked(true);
}

int DeviceCommandForm::rowIndexOf(const QString &name) const
{
    for (int i = 0; i < m_rows.size(); ++i) {
        if (m_rows[i].field.name == name)
            return i;
    }
    return -1;
}

void DeviceCommandForm::updateNotes()
{
    if (m_rows.isEmpty()) {
        m_fieldsNote->setText(tr("No field to offer: this device has no linked IO to command yet."));
        m_fieldsNote->setToolTip(QString());
        m_fieldsNote->show();
    } else if (!m_set.unavailable.isEmpty()) {
        QStringList names;
        for (const QString &name : m_set.unavailable) {
            const QString label = fieldLabel(name);
            names << (m_set.notWritable.contains(name) ? tr("%1 (link not writable)").arg(label) : label);
        }
        m_fieldsNote->setText(tr("%n more field(s) need a link on this device", "",
                                 static_cast<int>(m_set.unavailable.size())));
        m_fieldsNote->setToolTip(names.join(QStringLiteral(", ")));
        m_fieldsNote->show();
    } else {
        m_fieldsNote->hide();
    }

    if (m_kept.isEmpty()) {
        m_keptNote->hide();
    } else {
        QStringList keys = m_kept.keys();
        std::sort(keys.begin(), keys.end());
        m_keptNote->setText(tr("Sent as is: %1").arg(keys.join(QStringLiteral(", "))));
        m_keptNote->setToolTip(tr("These keys of the stored command have no field in this form."));
        m_keptNote->show();
    }
    checkRange();
}

void DeviceCommandForm::checkRange()
{
    const int low = rowIndexOf(QStringLiteral("target_temp_low"));
    const int high = rowIndexOf(QStringLiteral("target_temp_high"));
    double gap = 0;
    bool violates = false;
    if (low >= 0 && high >= 0 && m_rows[low].check->isChecked() && m_rows[high].check->isChecked()) {
        const QByteArray text = m_values.params.value(QStringLiteral("min_range")).toUtf8();
        // A missing, unreadable or negative min_range counts as 0, which still catches a low above
        // the high.
        if (!IODoc::parseNumber(text.constData(), text.size(), gap) || gap < 0)
            gap = 0;
        // With a gap of 2, low 20 and high 21.5 are 1.5 apart and violate it, while 20 and 22
        // pass. The 1e-9 lets through a difference that binary rounding puts just under the gap.
        // numberValue makes the check use the numbers that would be sent.
        violates = gap - 1e-9 > m_rows[high].numberValue() - m_rows[low].numberValue();
    }
    // Also runs when the pair is fine, to take the warning look off again. Rows with a warning of
    // their own are skipped, since that look belongs to their stored value.
    for (int index : {low, high}) {
        if (index < 0 || m_rows[index].warned)
            continue;
        CommandRow &row = m_rows[index];
        row.editor()->setStyleSheet(violates ? warningLook
                                             : (row.check->isChecked() ? QString() : uncheckedLook));
    }
    if (!violates) {
        m_rangeNote->hide();
        return;
    }
    m_rangeNote->setText(
        tr("Low and high must be at least %1 apart, low below high: the server refuses the pair otherwise.")
            .arg(general(gap)));
    m_rangeNote->show();
}

void DeviceCommandForm::emitValueChanged()
{
    updateNotes();
    emit valueChanged(value());
}

QString DeviceCommandForm::value() const
{
    QList<CommandField> fields;
    QHash<QString, QJsonValue> values;
    for (const CommandRow &row : m_rows) {
        fields.append(row.field);
        if (!row.check->isChecked())
            continue;
        if (row.spin)
            values.insert(row.field.name, QJsonValue(row.numberValue()));
        else
            values.insert(row.field.name, QJsonValue(row.combo->currentData().toString()));
    }
    return IODoc::commandText(fields, values, m_kept);
}

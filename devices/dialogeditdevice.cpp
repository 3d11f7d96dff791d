/*
 * Builds a form from the documented roles and parameters of a device and writes the edits back on
 * OK. linksBox and paramsBox make one row per role or parameter and keep it in m_linkRows and
 * m_paramRows; collectValues reads those rows into a DeviceEdit::Values. A change in an editor
 * runs refreshLinkState, which updates the "required" marks and the warning, while acceptEdits
 * compares, validates and applies. The device itself is touched only by that last step.
 */
#include "devices/dialogeditdevice.h"

#include "devices/core/devicetemplates.h"
#include "devices/deviceforms.h"
#include "ioproperties/wheelguard.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>



namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

} // namespace

// Used only to tell whether the user changed the row, by comparison with initialState; it is not
// the value that gets written. A combo box answers with its index, so "2" here means the third
// entry.
QString DialogEditDevice::ParamRow::stateText() const
{
    if (checkBox)
        return checkBox->isChecked() ? QStringLiteral("true") : QStringLiteral("false");
    if (comboBox)
        return QString::number(comboBox->currentIndex());
    return lineEdit ? lineEdit->text() : QString();
}

DialogEditDevice::DialogEditDevice(Havrel::Device *device, QWidget *parent)
    : QDialog(parent)
    , m_device(device)
{
    setWindowTitle(tr("Device: %1").arg(text(device->param("name"))));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(640, 700);
    auto *layout = new QVBoxLayout(this);
    auto *identity = new QFormLayout;
    identity->addRow(tr("Id:"), new QLabel(text(device->param("id")), this));
    identity->addRow(tr("Family:"), new QLabel(QStringLiteral("%1 / %2").arg(text(device->param("type")),
                                                                              text(device->param("impl"))), this));
    layout->addLayout(identity);

    // Read once and handed to both boxes, so links and parameters start from the same state of the
    // device.
    const DeviceEdit::Values current = DeviceEdit::currentValues(device);
    // Created without a parent: the scroll area takes ownership in setWidget below. The layout has
    // to be in place before that call, or the content would not show.
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(linksBox(current));
    contentLayout->addWidget(paramsBox(current));
    if (QGroupBox *box = undocumentedBox())
        contentLayout->addWidget(box);
    if (!device->members.empty())
        contentLayout->addWidget(ownedIOsBox());
    contentLayout->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(content);
    layout->addWidget(m_scroll, 1);

    m_warning = new QLabel(this);
    m_warning->setObjectName(QStringLiteral("labelWarning"));
    m_warning->setWordWrap(true);
    layout->addWidget(m_warning);
    m_error = new QLabel(this);
    styleErrorLabel(m_error);
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogEditDevice::acceptEdits);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // The link labels are still blank at this point, and this first run gives them their text. It
    // needs the rows and m_warning, so it comes after both are made.
    refreshLinkState();
}

DialogEditDevice::~DialogEditDevice() = default;

QGroupBox *DialogEditDevice::linksBox(const DeviceEdit::Values &current)
{
    auto *box = new QGroupBox(tr("Links"));
    auto *form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const DeviceEdit::LinkRole &role : DeviceEdit::linkRoles(m_device)) {
        LinkRow row{role, new QLabel(box), nullptr};
        row.label->setToolTip(role.role);
        QWidget *editor = nullptr;
        // A role missing from current.links is linked to an IO the device owns. It gets a plain
        // label instead of a combo box, and the null row.combo makes collectValues skip it.
        if (current.links.contains(role.role)) {
            const QString value = current.links.value(role.role);
            auto *combo = new QComboBox(box);
            WheelGuard::install(combo);
            // Long IO descriptions would otherwise widen the form, and the scroll area has no
            // horizontal scroll bar to reach the rest.
            combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
            combo->setMinimumContentsLength(20);
            combo->addItem(tr("None"), QString());
            for (const Havrel::IOBase *io : DeviceEdit::candidates(role, m_device))
                combo->addItem(ioDescription(io), text(io->param("id")));
            // A current link that is not among the candidates gets an entry of its own, so that
            // opening the dialog and pressing OK does not drop it. A link to "x7" that no lookup
            // finds shows as "x7 (not found)" and still carries "x7" as data.
            if (!value.isEmpty() && combo->findData(value) < 0) {
                const Havrel::IOBase *io = findIOById(value.toStdString());
                combo->addItem(io ? tr("%1, of another kind").arg(ioDescription(io))
                                  : tr("%1 (not found)").arg(value),
                               value);
            }
            // The index is set before the signal is connected. refreshLinkState would otherwise
            // run while m_warning is still null, as the constructor creates that label after the
            // boxes. The editors in paramsBox follow the same order.
            combo->setCurrentIndex(std::max(0, combo->findData(value)));
            connect(combo, &QComboBox::currentIndexChanged, this, &DialogEditDevice::refreshLinkState);
            row.combo = combo;
            editor = combo;
        } else {
            const Havrel::IOBase *io = nullptr;
            for (const Havrel::DeviceLink &link : m_device->links)
                if (text(link.role) == role.role)
                    io = findIOById(link.io);
            auto *label = new QLabel(tr("%1, owned by this device").arg(ioDescription(io)), box);
            label->setWordWrap(true);
            editor = label;
        }
        // acceptEdits finds the editor by this name when validation fails, so the "link_" prefix
        // must match there, as must "param_" in paramsBox.
        editor->setObjectName(QStringLiteral("link_") + role.role);
        editor->setToolTip(role.role);
        QString hint = role.description;
        for (const Havrel::DeviceLink &link : m_device->links) {
            if (text(link.role) != role.role || link.commandIo.empty())
                continue;
            const Havrel::IOBase *command = findIOById(link.commandIo);
            const QString name = command ? ioDescription(command) : text(link.commandIo);
            hint += QLatin1Char('\n')
                    + (row.combo ? tr("Commands go to %1. Picking another IO drops it: commands then go to the IO picked.")
                                       .arg(name)
                                 : tr("Commands go to %1.").arg(name));
        }
        form->addRow(row.label, editorWithHint(editor, hint, box));
        m_linkRows << row;
    }
    if (m_linkRows.isEmpty())
        form->addRow(new QLabel(tr("IODoc documents no link for this device."), box));
    return box;
}

QGroupBox *DialogEditDevice::paramsBox(const DeviceEdit::Values &current)
{
    auto *box = new QGroupBox(tr("Parameters"));
    auto *form = new QFormLayout(box);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    for (const DeviceEdit::ParamSpec &spec : DeviceEdit::paramSpecs(m_device)) {
        ParamRow row;
        row.spec = spec;
        // Kept apart from the value, because a parameter stored as an empty string is not the same
        // as one that is not set.
        row.hasValue = current.params.contains(spec.name);
        row.value = current.params.value(spec.name);
        QWidget *editor = nullptr;
        if (spec.type == QLatin1String("bool")) {
            row.checkBox = new QCheckBox(box);
            // Only the exact text "true" ticks the box. A stored "1" shows unticked, yet stays "1"
            // on OK as long as the box is left alone, because collectValues returns the stored
            // text for an untouched row.
            row.checkBox->setChecked((row.hasValue ? row.value : spec.defaultValue) == QLatin1String("true"));
            connect(row.checkBox, &QCheckBox::toggled, this, &DialogEditDevice::refreshLinkState);
            editor = row.checkBox;
        } else if (spec.type == QLatin1String("list") && !spec.listValue.isEmpty()) {
            row.comboBox = new QComboBox(box);
            WheelGuard::install(row.comboBox);
            // This entry carries no data, so collectValues reads an empty string from it and
            // leaves the parameter out.
            row.comboBox->addItem(spec.defaultValue.isEmpty() ? tr("Not set")
                                                              : tr("Default (%1)").arg(spec.defaultValue));
            // The key is the value to store and the JSON value is the text shown. QJsonObject
            // iterates by sorted key, so "10" comes before "2".
            for (auto it = spec.listValue.begin(); it != spec.listValue.end(); ++it)
                row.comboBox->addItem(it.value().toString(), it.key());
            if (row.hasValue) {
                // A stored value outside the documented list is added under its own text, so it is
                // shown and kept, and the lookup after it cannot fail.
                if (row.comboBox->findData(row.value) < 0)
                    row.comboBox->addItem(row.value, row.value);
                row.comboBox->setCurrentIndex(row.comboBox->findData(row.value));
            }
            connect(row.comboBox, &QComboBox::currentIndexChanged, this, &DialogEditDevice::refreshLinkState);
            editor = row.comboBox;
        } else {
            row.lineEdit = new QLineEdit(row.value, box);
            // An empty field stands for the default only when the parameter is optional. For a
            // mandatory one collectValues passes the empty text on, so no default is promised
            // here.
            if (!spec.mandatory)
                row.lineEdit->setPlaceholderText(spec.defaultValue.isEmpty() ? tr("Not set")
                                                                             : tr("Default: %1").arg(spec.defaultValue));
            connect(row.lineEdit, &QLineEdit::textChanged, this, &DialogEditDevice::refreshLinkState);
            editor = row.lineEdit;
        }
        editor->setObjectName(QStringLiteral("param_") + spec.name);
        editor->setToolTip(spec.name);
        QString hint = spec.description;
        // One bound is enough for a range: a minimum of 1 without a maximum gives "(1 to -)".
        if (!spec.min.isEmpty() || !spec.max.isEmpty()) {
            if (!hint.isEmpty())
                hint += QLatin1Char(' ');
            hint += QStringLiteral("(%1 to %2)")
                        .arg(spec.min.isEmpty() ? QStringLiteral("-") : spec.min,
                             spec.max.isEmpty() ? QStringLiteral("-") : spec.max);
        }
        auto *label = new QLabel(tr("%1:").arg(spec.label), box);
        label->setToolTip(spec.name);
        form->addRow(label, editorWithHint(editor, hint, box));
        // Taken once the editor holds its starting value and before the row is copied into the
        // list. Any earlier, an untouched row could count as edited.
        row.initialState = row.stateText();
        m_paramRows << row;
    }
    return box;
}

// Lists the links and parameters that have no row in the form, and returns null when there are
// none. collectValues cannot report them, since it walks only the documented rows.
QGroupBox *DialogEditDevice::undocumentedBox()
{
    QSet<QString> roles, names;
    for (const DeviceEdit::LinkRole &role : DeviceEdit::linkRoles(m_device))
        roles.insert(role.role);
    for (const DeviceEdit::ParamSpec &spec : DeviceEdit::paramSpecs(m_device))
        names.insert(spec.name);
    QStringList entries;
    for (const Havrel::DeviceLink &link : m_device->links) {
        if (roles.contains(text(link.role)))
            continue;
        const Havrel::IOBase *io = findIOById(link.io);
        QString entry = QStringLiteral("%1: %2").arg(text(link.role), io ? ioDescription(io)
                                                                          : tr("%1 (not found)").arg(text(link.io)));
        if (!link.commandIo.empty())
            entry += tr(", commands: %1").arg(text(link.commandIo));
        entries << entry;
    }
    for (const Havrel::DeviceParam &param : m_device->deviceParams)
        if (!names.contains(text(param.name)))
            entries << QStringLiteral("%1 = %2").arg(text(param.name), text(param.value));
    if (entries.isEmpty())
        return nullptr;
    auto *box = new QGroupBox(tr("Not documented"));
    auto *layout = new QVBoxLayout(box);
    auto *intro = new QLabel(tr("IODoc does not describe these links and params: they are kept as they are."), box);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    for (const QString &entry : entries) {
        auto *label = new QLabel(entry, box);
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(label);
    }
    return box;
}

QGroupBox *DialogEditDevice::ownedIOsBox()
{
    auto *box = new QGroupBox(tr("Owned IOs"));
    auto *layout = new QVBoxLayout(box);
    auto *intro = new QLabel(tr("Created with the device and deleted with it; edit each one from the tree."), box);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    for (const Havrel::IOBase *io : m_device->members)
        layout->addWidget(new QLabel(QStringLiteral("%1 (%2, %3)").arg(text(io->param("name")), text(io->param("type")),
                                                                       text(io->param("id"))),
                                     box));
    return box;
}

// Links and parameters treat "nothing chosen" differently: a role set to None is stored with an
// empty string, while an optional parameter without a value is left out of the map.
DeviceEdit::Values DialogEditDevice::collectValues() const
{
    DeviceEdit::Values values;
    for (const LinkRow &row : m_linkRows)
        if (row.combo)
            values.links.insert(row.role.role, row.combo->currentData().toString());
    for (const ParamRow &row : m_paramRows) {
        // An untouched row gives back exactly what was stored, or nothing if it was not set, which
        // lets isUnchanged recognise a dialog without edits. A stored " 5 " stays " 5 ", while
        // typing " 6 " yields "6". An edit that is undone counts as untouched too.
        if (row.stateText() == row.initialState) {
            if (row.hasValue)
                values.params.insert(row.spec.name, row.value);
        } else if (row.checkBox) {
            // Reached only when the box differs from its start, so the new state is written out
            // even if it equals the default.
            values.params.insert(row.spec.name, row.checkBox->isChecked() ? QStringLiteral("true") : QStringLiteral("false"));
        } else if (row.lineEdit) {
            const QString typed = row.lineEdit->text().trimmed();
            // Clearing an optional field removes the parameter; a mandatory one is kept with an
            // empty value for validate to judge.
            if (!typed.isEmpty() || row.spec.mandatory)
                values.params.insert(row.spec.name, typed);
        } else if (row.comboBox) {
            const QString chosen = row.comboBox->currentData().toString();
            if (!chosen.isEmpty())
                values.params.insert(row.spec.name, chosen);
        }
    }
    return values;
}

// Handles all roles on each change, because whether one role is required may depend on the other
// values. The warning informs only: acceptEdits does not look at it, so OK still works with a role
// missing.
void DialogEditDevice::refreshLinkState()
{
    const DeviceEdit::Values values = collectValues();
    for (const LinkRow &row : m_linkRows)
        row.label->setText(DeviceEdit::isRequired(m_device, row.role, values)
                               ? tr("%1 (required):").arg(row.role.label)
                               : tr("%1:").arg(row.role.label));
    const QStringList missing = DeviceEdit::missingRequired(m_device, values);
    if (!missing.isEmpty()) {
        m_warning->setText(tr("No IO for %1: the device loads without what this link gives.")
                               .arg(missing.join(QStringLiteral(", "))));
        m_warning->show();
    } else {
        m_warning->clear();
        m_warning->hide();
    }
}

void DialogEditDevice::acceptEdits()
{
    const DeviceEdit::Values values = collectValues();
    // Unchanged values close the dialog before validation, so a device whose stored values would
    // not validate can still be opened and confirmed. applied stays false.
    if (DeviceEdit::isUnchanged(m_device, values)) {
        accept();
        return;
    }
    const QList<DeviceEdit::Error> errors = DeviceEdit::validate(m_device, values);
    if (!errors.isEmpty()) {
        QStringList messages;
        for (const DeviceEdit::Error &error : errors)
            messages << error.message;
        m_error->setText(messages.join(QLatin1Char('\n')));
        m_error->show();
        // All messages are shown, but only the first error gets the focus. A key that is both a
        // role and a parameter name leads to the link editor.
        QWidget *target = findChild<QWidget *>(QStringLiteral("link_") + errors.first().key);
        if (!target)
            target = findChild<QWidget *>(QStringLiteral("param_") + errors.first().key);
        if (target)
            target->setFocus(Qt::OtherFocusReason);
        // After setFocus this is the faulty editor, scrolled into view with a 50 pixel margin. If
        // no editor matched the key, it is whatever had the focus before.
        if (QWidget *focused = focusWidget())
            m_scroll->ensureWidgetVisible(focused, 50, 50);
        return;
    }
    // The dialog is accepted for unchanged values too, so only applied tells a caller whether the
    // device was written.
    applied = DeviceEdit::apply(m_device, values);
    accept();
}

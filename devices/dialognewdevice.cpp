/*
 * Turns a device template, a JSON object with a list of fields, into a form, and the filled-in
 * form into a device. Choosing a template runs buildTemplateForm, which merges defaults, the most
 * used MQTT broker and earlier edits, then has fieldEditor make an editor for each field. The
 * editors report changes to fieldEdited, which keeps them in m_edited so that they outlive a
 * change of template. Other code reads the form through values() and fills it through setValues.
 * On Create, createDevice validates the values, applies the template and closes the dialog only on
 * success.
 */
#include "devices/dialognewdevice.h"

#include "devices/core/devicetemplates.h"
#include "devices/deviceforms.h"
#include "ioproperties/wheelguard.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "mqtt/core/esphomediscovery.h"
#include "mqtt/core/mqttbroker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

// A missing key or a value that is not a string gives an empty QString, so callers can test the
// result with isEmpty() and need no separate check for the key.
QString str(const QJsonObject &object, const char *key)
{
    return object.value(QLatin1String(key)).toString();
}

// Decides whether an earlier edit may replace a template's default. Both need the same QVariant
// type, so a double kept from a number field is not put into a text field of the same name. Two
// invalid values match; an invalid and a valid one do not.
bool sameKind(const QVariant &a, const QVariant &b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    return a.metaType() == b.metaType();
}

} // namespace

DialogNewDevice::DialogNewDevice(const QJsonArray &templates, Havrel::Room *room, QWidget *parent)
    : QDialog(parent)
    , m_templates(templates)
    , m_room(room)
{
    setWindowTitle(tr("New device from a template"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(620, 680);
    auto *layout = new QVBoxLayout(this);
    auto *chooser = new QFormLayout;
    m_templateBox = new QComboBox(this);
    m_templateBox->setObjectName(QStringLiteral("templateBox"));
    chooser->addRow(tr("Template:"), m_templateBox);
    layout->addLayout(chooser);
    m_description = new QLabel(this);
    m_description->setObjectName(QStringLiteral("templateDescription"));
    m_description->setWordWrap(true);
    layout->addWidget(m_description);
    // The callback reads the form each time it is called, so it delivers what the editors hold at
    // that moment, not the values from construction time.
    m_discovery = new WidgetEsphomeDiscovery([this](const QString &host) { return brokerFromForm(host); }, this);
    m_discovery->hide();
    layout->addWidget(m_discovery);
    m_scroll = new QScrollArea(this);
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    layout->addWidget(m_scroll, 1);
    m_error = new QLabel(this);
    styleErrorLabel(m_error);
    layout->addWidget(m_error);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("Create"));
    connect(m_buttons, &QDialogButtonBox::accepted, this, &DialogNewDevice::createDevice);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    for (const QJsonValue &value : m_templates) {
        const QJsonObject tmpl = value.toObject();
        // Items are added in array order, one per template, so an index in the box is also the
        // index in m_templates; currentTemplate depends on this. The id goes into the user role,
        // where selectTemplate looks it up.
        m_templateBox->addItem(str(tmpl, "name"), str(tmpl, "id"));
        m_templateBox->setItemData(m_templateBox->count() - 1, str(tmpl, "description"), Qt::ToolTipRole);
    }
    connect(m_discovery, &WidgetEsphomeDiscovery::climateChosen, this, &DialogNewDevice::applyClimate);
    // Connected only after the box is filled: adding the first item makes it current, which would
    // already build a form. The first form comes from the direct call below instead.
    connect(m_templateBox, &QComboBox::currentIndexChanged, this, &DialogNewDevice::buildTemplateForm);

    if (m_templates.isEmpty()) {
        m_description->setText(tr("No device template is available in this installer."));
        // Without a template no form is built and m_editors stays empty, so there is nothing that
        // Create could apply.
        m_buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    } else {
        buildTemplateForm();
    }
}

DialogNewDevice::~DialogNewDevice() = default;

// Returns false and leaves the form alone when no template has this id. Otherwise the index change
// triggers buildTemplateForm through the signal; if the template is already current, no signal
// comes and the form stays as it is.
bool DialogNewDevice::selectTemplate(const QString &id)
{
    const int index = m_templateBox->findData(id, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0)
        return false;
    m_templateBox->setCurrentIndex(index);
    return true;
}

// The box has index -1 when it is empty; the result is then an empty object, which reads as a
// template without fields.
QJsonObject DialogNewDevice::currentTemplate() const
{
    const int index = m_templateBox->currentIndex();
    return index >= 0 && index < m_templates.size() ? m_templates.at(index).toObject() : QJsonObject();
}

// Replaces the whole form with one for the current template. Start values are layered in one map,
// where a later insert overwrites an earlier one: template defaults, then the most used broker,
// then the user's edits. With a default port of 1883, a most used broker on 1884 and a typed 1885,
// the form shows 1885.
void DialogNewDevice::buildTemplateForm()
{
    const QJsonObject tmpl = currentTemplate();
    m_description->setText(str(tmpl, "description"));
    m_error->hide();
    // These entries point to widgets of the old form, which is deleted further down, so they must
    // go before the new rows are added.
    m_editors.clear();

    auto *form = new QWidget;
    form->setObjectName(QStringLiteral("templateForm"));
    auto *formLayout = new QFormLayout(form);
    formLayout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);

    QVariantMap initial = DeviceTemplates::defaults(tmpl, m_room);
    const bool fits = EsphomeDiscovery::templateFits(tmpl);
    if (fits) {
        const MqttBrokerUse used = mostUsedMqttBroker();
        if (used.found) {
            initial.insert(QStringLiteral("mqtt_host"), used.broker.host);
            // Stored as a double because a spin box reads back a double. With an integer type
            // here, sameKind would reject a port the user had edited.
            initial.insert(QStringLiteral("mqtt_port"), double(used.broker.port));
            initial.insert(QStringLiteral("mqtt_user"), used.broker.user);
            initial.insert(QStringLiteral("mqtt_password"), used.broker.password);
        }
    }
    // Brings edits over from the previous template. An edit is skipped if this template has no
    // such field, no start value for it or one of another type, but it stays in m_edited and can
    // return when a fitting template is chosen later.
    for (auto it = m_edited.constBegin(); it != m_edited.constEnd(); ++it) {
        if (DeviceTemplates::fieldSpec(tmpl, it.key()).isEmpty() || !initial.contains(it.key()))
            continue;
        if (sameKind(it.value(), initial.value(it.key())))
            initial.insert(it.key(), it.value());
    }

    for (const QJsonValue &value : tmpl.value(QLatin1String("fields")).toArray()) {
        const QJsonObject field = value.toObject();
        const QString name = str(field, "name");
        const QString type = str(field, "type");
        auto *row = new QWidget(form);
        row->setObjectName(QStringLiteral("row_") + name);
        auto *rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        FieldEditor editor;
        editor.spec = field;
        // Fills in the editor and choiceBoxes members of the struct by reference, so the struct
        // may be appended to m_editors only after this call.
        QWidget *widget = fieldEditor(editor, initial.value(name));
        rowLayout->addWidget(widget);

        QString hint = str(field, "description");
        const auto addLine = [&hint](const QString &line) {
            if (!hint.isEmpty())
                hint += QLatin1Char('\n');
            hint += line;
        };
        if (type == QLatin1String("io")) {
            auto *combo = qobject_cast<QComboBox *>(widget);
            // An io box starts with one placeholder entry, so a count of 1 means that no IO was
            // offered.
            if (combo && combo->count() < 2)
                addLine(tr("No IO of this project fits: create it first."));
        }
        for (const DeviceTemplates::FieldDoc &doc : DeviceTemplates::fieldDocs(tmpl, name)) {
            // The name is added in brackets only where it differs from the label: label "Host"
            // with name "mqtt_host" shows as "Host (mqtt_host)", while two equal texts show once.
            const QString shown = doc.label == doc.name ? doc.name : QStringLiteral("%1 (%2)").arg(doc.label, doc.name);
            addLine(doc.kind == 0 ? tr("Link: %1").arg(shown) : tr("Parameter: %1").arg(shown));
        }
        if (!hint.isEmpty()) {
            QLabel *hintText = hintLabel(hint, row);
            hintText->setObjectName(QStringLiteral("hint_") + name);
            rowLayout->addWidget(hintText);
        }
        // A check box carries the label itself, so the form's label column stays empty for bool
        // fields and the text does not appear twice.
        auto *label = new QLabel(type == QLatin1String("bool") ? QString() : tr("%1:").arg(str(field, "label")), form);
        label->setBuddy(widget);
        formLayout->addRow(label, row);
        m_editors << editor;
    }

    // takeWidget hands the old form back to us: delete it exactly once, here.
    QWidget *previous = m_scroll->takeWidget();
    m_scroll->setWidget(form);
    delete previous;
    // Only the height scrolls: the dialog widens to the form's widest row (longer labels in French).
    m_scroll->setMinimumWidth(form->minimumSizeHint().width() + m_scroll->verticalScrollBar()->sizeHint().width());

    m_discovery->setVisible(fits);
    // Must come after the loop has filled m_editors, since the broker host is read from there
    // through values().
    if (fits)
        syncBrokerHost();
}

// Makes the widget for a field's type and stores it in the row. Every branch sets the start value
// before it connects the change signal; the other way round, building a form would record the
// defaults in m_edited as if the user had typed them. The widgets have no parent yet and get one
// when the caller adds them to the row's layout.
QWidget *DialogNewDevice::fieldEditor(FieldEditor &row, const QVariant &initial)
{
    const QJsonObject &field = row.spec;
    const QString name = str(field, "name");
    const QString type = str(field, "type");
    QWidget *editor = nullptr;
    const auto edited = [this, name] { fieldEdited(name); };
    if (type == QLatin1String("number")) {
        auto *spin = new QDoubleSpinBox;
        const double step = field.contains(QLatin1String("step")) ? field.value(QLatin1String("step")).toDouble() : 0.01;
        // The number of decimals follows from the step's text: "0.01" has 4 characters and its dot
        // at index 1, so 4 - 1 - 1 = 2 decimals; "5" has no dot and gives 0.
        const QString stepText = DeviceTemplates::formatNumber(step);
        const int dot = stepText.indexOf(QLatin1Char('.'));
        spin->setDecimals(dot < 0 ? 0 : int(stepText.size() - dot - 1));
        spin->setSingleStep(step);
        // Without limits in the template a wide range is set explicitly, because a QDoubleSpinBox
        // by itself stops at 0 and 99.99.
        spin->setRange(field.contains(QLatin1String("min")) ? field.value(QLatin1String("min")).toDouble() : -1000000000.0,
                       field.contains(QLatin1String("max")) ? field.value(QLatin1String("max")).toDouble() : 1000000000.0);
        if (!str(field, "unit").isEmpty())
            spin->setSuffix(QLatin1Char(' ') + str(field, "unit"));
        // Comes after the decimals and the range, as the spin box rounds and clamps a value by the
        // settings it has at that time.
        spin->setValue(initial.toDouble());
        WheelGuard::install(spin);
        connect(spin, &QDoubleSpinBox::valueChanged, this, edited);
        editor = spin;
    } else if (type == QLatin1String("bool")) {
        auto *check = new QCheckBox(str(field, "label"));
        check->setChecked(initial.toBool());
        connect(check, &QCheckBox::toggled, this, edited);
        editor = check;
    } else if (type == QLatin1String("enum") || type == QLatin1String("room") || type == QLatin1String("io")) {
        auto *combo = new QComboBox;
        WheelGuard::install(combo);
        if (type == QLatin1String("enum")) {
            for (const QJsonValue &choice : field.value(QLatin1String("values")).toArray())
                combo->addItem(str(choice.toObject(), "label"), str(choice.toObject(), "value"));
            // findData returns -1 for a value that is not among the choices; max turns this into
            // 0, so the first choice is shown.
            combo->setCurrentIndex(std::max(0, combo->findData(initial.toString())));
        } else if (type == QLatin1String("room")) {
            Havrel::RoomList *list = Havrel::RoomList::instance();
            // Null if the start value holds no room. Then no entry matches and the box stays on
            // the first room, which became current when it was added.
            const Havrel::Room *chosen = initial.value<Havrel::Room *>();
            for (int r = 0; r < list->roomCount(); ++r) {
                Havrel::Room *room = list->getRoom(r);
                combo->addItem(text(room->name), QVariant::fromValue(room));
                if (room == chosen)
                    combo->setCurrentIndex(r);
            }
        } else {
            // Entry 0 carries no id. It stands for "nothing chosen" and is also the fallback below
            // when the start value's id is not among the candidates.
            combo->addItem(field.value(QLatin1String("required")).toBool() ? tr("Choose an IO") : tr("None"), QString());
            for (const Havrel::IOBase *io : DeviceTemplates::candidates(currentTemplate(), field))
                combo->addItem(ioDescription(io), text(io->param("id")));
            combo->setCurrentIndex(std::max(0, combo->findData(initial.toString())));
        }
        connect(combo, &QComboBox::currentIndexChanged, this, edited);
        editor = combo;
    } else if (type == QLatin1String("multi")) {
        auto *box = new QWidget;
        auto *grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        const QStringList chosen = initial.toStringList();
        int i = 0;
        for (const QJsonValue &choice : field.value(QLatin1String("values")).toArray()) {
            const QString value = str(choice.toObject(), "value");
            auto *check = new QCheckBox(str(choice.toObject(), "label"), box);
            check->setObjectName(QStringLiteral("field_%1_%2").arg(name, value));
            // editorValue and setValues identify a box by this property, so the translated label
            // never has to be compared.
            check->setProperty("choice", value);
            check->setChecked(chosen.contains(value));
            // Fills rows of three: the fifth box has i = 4 and lands in row 1, column 1.
            grid->addWidget(check, i / 3, i % 3);
            row.choiceBoxes << check;
            ++i;
        }
        for (QCheckBox *check : row.choiceBoxes)
            connect(check, &QCheckBox::toggled, this, edited);
        editor = box;
    } else {
        auto *line = new QLineEdit(initial.toString());
        if (field.value(QLatin1String("secret")).toBool())
            line->setEchoMode(QLineEdit::Password);
        connect(line, &QLineEdit::textChanged, this, edited);
        editor = line;
    }
    // Given to the outer widget of each kind of editor. The check boxes of a multi field have
    // their own names, made from the field name and the choice value.
    editor->setObjectName(QStringLiteral("field_") + name);
    editor->setToolTip(str(field, "description"));
    row.editor = editor;
    return editor;
}

// Chooses by widget class, not by field type, and so has to match what fieldEditor creates. A
// plain container matches none of the casts and falls through to the list of ticked choices.
QVariant DialogNewDevice::editorValue(const FieldEditor &row) const
{
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(row.editor))
        return spin->value();
    if (auto *check = qobject_cast<QCheckBox *>(row.editor))
        return check->isChecked();
    if (auto *combo = qobject_cast<QComboBox *>(row.editor)) {
        // A room entry holds a pointer, which toString() would lose, so its QVariant is passed on
        // unchanged. Enum and io entries hold strings.
        if (str(row.spec, "type") == QLatin1String("room"))
            return combo->currentData();
        return combo->currentData().toString();
    }
    // Spaces around ordinary text are dropped, but a secret is kept exactly as typed because
    // spaces can belong to a password.
    if (auto *line = qobject_cast<QLineEdit *>(row.editor))
        return row.spec.value(QLatin1String("secret")).toBool() ? line->text() : line->text().trimmed();
    QStringList chosen;
    for (const QCheckBox *check : row.choiceBoxes)
        if (check->isChecked())
            chosen << check->property("choice").toString();
    return chosen;
}

QVariantMap DialogNewDevice::values() const
{
    QVariantMap result;
    for (const FieldEditor &row : m_editors)
        result.insert(str(row.spec, "name"), editorValue(row));
    return result;
}

// Writes the given values into the matching editors; fields missing from the map keep what they
// have. The widgets emit their change signals here, so a value that changes an editor is recorded
// in m_edited like one typed by the user.
void DialogNewDevice::setValues(const QVariantMap &values)
{
    for (const FieldEditor &row : m_editors) {
        const QString name = str(row.spec, "name");
        if (!values.contains(name))
            continue;
        const QVariant value = values.value(name);
        // Compares with the value as read back, so a text that differs only by outer spaces is
        // left as the user typed it.
        if (editorValue(row) == value)
            continue;
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(row.editor)) {
            spin->setValue(value.toDouble());
        } else if (auto *check = qobject_cast<QCheckBox *>(row.editor)) {
            check->setChecked(value.toBool());
        } else if (auto *combo = qobject_cast<QComboBox *>(row.editor)) {
            int index = -1;
            if (str(row.spec, "type") == QLatin1String("room")) {
                for (int i = 0; i < combo->count() && index < 0; ++i)
                    if (combo->itemData(i) == value)
                        index = i;
            } else {
                index = combo->findData(value.toString());
            }
            // A value that the box does not offer leaves the current choice in place, whereas
            // fieldEditor falls back to the first entry when it builds a box.
            if (index >= 0)
                combo->setCurrentIndex(index);
        } else if (auto *line = qobject_cast<QLineEdit *>(row.editor)) {
            line->setText(value.toString());
        } else {
            // The list replaces the selection: a box whose choice is not in it gets unticked. Each
            // box that changes calls fieldEdited, and the last call stores the complete list.
            const QStringList chosen = value.toStringList();
            for (QCheckBox *check : row.choiceBoxes)
                check->setChecked(chosen.contains(check->property("choice").toString()));
        }
    }
}

// Stores the editor's current value under the field name. A later edit of the same field
// overwrites the earlier one.
void DialogNewDevice::fieldEdited(const QString &name)
{
    for (const FieldEditor &row : m_editors)
        if (str(row.spec, "name") == name)
            m_edited.insert(name, editorValue(row));
    // isVisibleTo ignores whether the dialog itself is on screen yet, so a host set before the
    // dialog is shown is passed on as well. The box is hidden for templates that do not fit
    // discovery.
    if (name == QLatin1String("mqtt_host") && m_discovery->isVisibleTo(this))
        syncBrokerHost();
}

// Reads the host from the live editors, and passes an empty one if the template has no mqtt_host
// field.
void DialogNewDevice::syncBrokerHost()
{
    m_discovery->setBrokerHost(values().value(QStringLiteral("mqtt_host")).toString(), savedMqttBrokerHost(),
                               currentServerHost());
}

// Collects the connection settings for the given host from the form. If the template has no port
// field, 1883 is used, the standard port for MQTT without TLS.
MqttListener::BrokerInfo DialogNewDevice::brokerFromForm(const QString &host) const
{
    const QVariantMap form = values();
    MqttListener::BrokerInfo info;
    info.port = form.contains(QStringLiteral("mqtt_port")) ? quint16(form.value(QStringLiteral("mqtt_port")).toInt())
                                                             : quint16(1883);
    // User and password go along if the host counts as the form's own broker, or if m_edited has
    // an entry for either of them. Credentials that were merely prefilled are therefore not passed
    // on for a different host.
    if (m_edited.contains(QStringLiteral("mqtt_user")) || m_edited.contains(QStringLiteral("mqtt_password"))
        || isSameBrokerHost(host, form.value(QStringLiteral("mqtt_host")).toString(), currentServerHost())) {
        info.user = form.value(QStringLiteral("mqtt_user")).toString();
        info.password = form.value(QStringLiteral("mqtt_password")).toString();
    }
    return info;
}

// The climate's values go through setValues, so those that change an editor count as edits and
// carry over to another template. The notes gathered on the way are shown in the discovery box.
void DialogNewDevice::applyClimate(const EsphomeDiscovery::Climate &climate)
{
    QStringList notes;
    setValues(EsphomeDiscovery::applyClimate(currentTemplate(), climate, values(), &notes));
    m_discovery->showApplied(climate, notes);
}

// Validates first and applies only without errors. A failure at either step shows its text in
// m_error and returns without accept(), so the dialog stays open with the input intact.
void DialogNewDevice::createDevice()
{
    const QJsonObject tmpl = currentTemplate();
    const QVariantMap form = values();
    const QList<DeviceTemplates::FieldError> errors = DeviceTemplates::validate(tmpl, form);
    if (!errors.isEmpty()) {
        QStringList messages;
        for (const DeviceTemplates::FieldError &error : errors)
            messages << error.message;
        m_error->setText(messages.join(QLatin1Char('\n')));
        m_error->show();
        // All messages are shown, but only the first error decides where the form scrolls and
        // which editor gets the focus. An error without a field name belongs to no row, so the
        // view does not move.
        if (!errors.first().field.isEmpty()) {
            for (const FieldEditor &row : m_editors) {
                if (str(row.spec, "name") != errors.first().field)
                    continue;
                // The editor of a multi field is only a container, so its first check box is
                // scrolled to and focused instead.
                QWidget *target = row.choiceBoxes.isEmpty() ? row.editor : row.choiceBoxes.first();
                m_scroll->ensureWidgetVisible(target, 50, 50);
                target->setFocus(Qt::OtherFocusReason);
                break;
            }
        }
        return;
    }
    QString whyNot;
    // A null result means failure, with the reason in whyNot if there is one. On success the notes
    // are in m_notes for the caller.
    m_createdDevice = DeviceTemplates::apply(tmpl, form, &m_notes, {}, &whyNot);
    if (!m_createdDevice) {
        QString message = tr("The device could not be created.");
        if (!whyNot.isEmpty())
            message += QLatin1Char('\n') + whyNot;
        m_error->setText(message);
        m_error->show();
        return;
    }
    // Set before accept(), so that the room, the device and the notes can be read as soon as the
    // dialog reports acceptance.
    m_createdRoom = DeviceTemplates::chosenRoom(tmpl, form);
    accept();
}

// Only builds the dialog and returns it without showing it. As a free function it has no tr() of
// its own, so it names the DialogNewDevice translation context explicitly.
QDialog *showDeviceCreatedNotes(const QString &deviceName, const QStringList &notes, QWidget *parent)
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(QCoreApplication::translate("DialogNewDevice", "Device created"));
    dialog->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    dialog->resize(640, 520);
    auto *layout = new QVBoxLayout(dialog);
    auto *intro = new QLabel(
        QCoreApplication::translate("DialogNewDevice", "%1 is created. Its setup needs a few more steps:").arg(deviceName),
        dialog);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    auto *browser = new QTextBrowser(dialog);
    browser->setObjectName(QStringLiteral("notesText"));
    // Links open in the system's browser; otherwise the text browser would try to load the target
    // into itself.
    browser->setOpenExternalLinks(true);
    // Markdown needs a blank line between paragraphs, so joining with two line breaks keeps each
    // note apart from the next.
    browser->setMarkdown(notes.join(QStringLiteral("\n\n")));
    layout->addWidget(browser, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    // A Close button has the reject role, so the button box emits rejected() for it and never
    // accepted().
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

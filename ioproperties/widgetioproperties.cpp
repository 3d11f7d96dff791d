/*
 * Builds an editing form from the documentation of an IO type and collects the result in m_edited,
 * while m_params stays as the starting point to compare with. The constructor spreads the
 * documented parameters over a mandatory and an optional grid; addRow chooses the starting text
 * and buildEditor makes and connects the widget. From then on a change in a widget goes through
 * setValueChanged, which updates the map, the label's weight and the revert button together.
 * getParams checks nothing, so validationError, which looks at the widgets and not at the map, has
 * to be asked first.
 */
#include "ioproperties/widgetioproperties.h"
#include "ui_widgetioproperties.h"

#include "widgets/uiprompt.h"
#include "ioproperties/balloontip.h"
#include "ioproperties/plainnumber.h"
#include "ioproperties/scrollwidthfit.h"
#include "ioproperties/wheelguard.h"
#include "model/iodoc.h"
#include "model/textutils.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpacerItem>
#include <QSpinBox>

#include <algorithm>
#include <type_traits>
#include <cmath>

namespace {

// Catalogue values are texts; a number or flag written without quotes reads the same.
QString jsonText(const QJsonObject &entry, const char *key)
{
    const QJsonValue value = entry.value(QLatin1String(key));
    if (value.isString())
        return value.toString();
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (value.isDouble())
        return plainNumberText(value.toDouble(), 6);
    // Missing keys, nulls, arrays and objects end here, so one isEmpty test covers absent and
    // unusable values alike.
    return QString();
}

bool readInt(const QString &text, int &value)
{
    bool ok = false;
    // A failed conversion overwrites value with 0, so a caller cannot count on its earlier
    // content. "2.5" is such a failure, as it is no whole number.
    value = plainNumberLocale().toInt(text.trimmed(), &ok);
    return ok;
}

bool readDouble(const QString &text, double &value)
{
    bool ok = false;
    value = plainNumberLocale().toDouble(text.trimmed(), &ok);
    return ok && std::isfinite(value);
}

// Nobody can scroll a disabled field to read the rest of its text: it gets the
// width of the whole text, and shows its start should the screen be narrower.
void fitToText(QLineEdit *edit)
{
    // The size hint is room for 17 "x" besides the frame and the text margins.
    const QFontMetrics metrics = edit->fontMetrics();
    // Taking those 17 characters off leaves the frame and margins alone. With an "x" of 7 pixels
    // and a hint of 133, chrome is 14, and a text 200 pixels wide gets a minimum of 214.
    const int chrome = edit->sizeHint().width() - 17 * metrics.horizontalAdvance(QLatin1Char('x'));
    edit->setMinimumWidth(chrome + metrics.horizontalAdvance(edit->text()));
    edit->setCursorPosition(0);
}

void setWeight(QLabel *label, int weight)
{
    QFont font = label->font();
    font.setWeight(static_cast<QFont::Weight>(weight));
    label->setFont(font);
}

} // namespace

bool Hider::eventFilter(QObject *, QEvent *event)
{
    return event->type() == QEvent::Paint;
}

void Hider::hideWidget()
{
    // sender() is null when the slot is called directly instead of by a signal, and nothing
    // happens then.
    if (auto *widget = qobject_cast<QWidget *>(sender())) {
        widget->installEventFilter(this);
        // Asks for a repaint that the new filter swallows, so the old picture disappears now and
        // not at some later repaint.
        widget->update();
    }
}

WidgetIOProperties::WidgetIOProperties(const Params &params, bool editable, QWidget *parent)
    : QWidget(parent)
    , m_params(params)
    , m_edited(params)
    , m_editable(editable)
    , ui(new Ui::WidgetIOProperties)
{
    ui->setupUi(this);
    // The form's minimum width is a floor under its rows, not a cap over them:
    // a spacer holds it, so that a wider page widens the form and its window.
    const QMargins margins = ui->verticalLayout->contentsMargins();
    // The layout adds its margins around the spacer again, so they are taken off here: a minimum
    // of 600 with margins of 9 gives a spacer of 582. minimumWidth() has to be read before it is
    // reset to 0 below.
    ui->verticalLayout->addSpacerItem(new QSpacerItem(minimumWidth() - margins.left() - margins.right(), 0,
                                                      QSizePolicy::Minimum, QSizePolicy::Fixed));
    setMinimumWidth(0);
    ui->toolBox->setCurrentIndex(0);
    buildFromDocumentation();
    // The rows must exist by now, because install measures the content at once.
    ScrollWidthFit::install(ui->scrollAreaMandatory);
    ScrollWidthFit::install(ui->scrollAreaOptional);
}

WidgetIOProperties::~WidgetIOProperties()
{
    delete ui;
}

BalloonTip *WidgetIOProperties::openBalloon() const
{
    return m_balloon.data();
}

bool WidgetIOProperties::isSecretParam(const QString &name)
{
    // Only the end of the name counts, in any case: "ftpPassword" is masked, "password_hint" is
    // not.
    return name.endsWith(QLatin1String("password"), Qt::CaseInsensitive);
}

QString WidgetIOProperties::documentedRangeText(const QJsonObject &entry, const QString &minText, const QString &maxText)
{
    // Presence is judged by the entry and not by minText and maxText, because buildSpin passes its
    // default limits for an undocumented bound; those would otherwise be shown as if they were
    // documented.
    const bool hasMin = !jsonText(entry, "min").isEmpty();
    const bool hasMax = !jsonText(entry, "max").isEmpty();
    if (hasMin && hasMax)
        return QCoreApplication::translate("QObject", "%1 to %2").arg(minText, maxText);
    if (hasMin)
        return QCoreApplication::translate("QObject", "at least %1").arg(minText);
    if (hasMax)
        return QCoreApplication::translate("QObject", "at most %1").arg(maxText);
    return QCoreApplication::translate("QObject", "no documented bound");
}

void WidgetIOProperties::buildFromDocumentation()
{
    ui->mainLayout->setColumnMinimumWidth(0, 150);
    ui->optionLayout->setColumnMinimumWidth(0, 150);

    const QString type = QString::fromStdString(m_params.get("type"));
    const QJsonObject doc = IODoc::typeDoc(type);
    // Without documentation the form stays without rows, and getParams returns the given map
    // unchanged.
    if (doc.isEmpty()) {
        UiPrompt::warning(this, tr("Error"), tr("IO type %1 is not found in IO documentation").arg(type));
        return;
    }
    ui->labelTitle->setText(type);
    ui->labelDesc->setText(doc.value(QLatin1String("description")).toString());

    std::vector<QJsonObject> entries;
    for (const QJsonValue &value : doc.value(QLatin1String("parameters")).toArray())
        entries.push_back(value.toObject());
    // The comparison is case-sensitive, so "Zone" comes before "address". Entries of the same name
    // keep their documented order.
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return QString::compare(jsonText(a, "name"), jsonText(b, "name"), Qt::CaseSensitive) < 0;
    });

    int mainRow = 0;
    int optionRow = 0;
    for (const QJsonObject &entry : entries) {
        // A parameter without a "mandatory" text counts as optional. Each grid has its own row
        // counter, so neither gets gaps.
        if (jsonText(entry, "mandatory") == QLatin1String("true"))
            addRow(entry, ui->mainLayout, mainRow++);
        else
            addRow(entry, ui->optionLayout, optionRow++);
    }
}

void WidgetIOProperties::addRow(const QJsonObject &entry, QGridLayout *grid, int row)
{
    const QString nameText = jsonText(entry, "name");
    const std::string name = nameText.toStdString();

    auto *label = new QLabel(nameText);
    grid->addWidget(label, row, 0);

    auto *revert = new QPushButton(QIcon(QStringLiteral(":/img/document-revert.png")), QString());
    revert->setObjectName(QStringLiteral("revert_") + nameText);
    revert->setToolTip(tr("Revert modification"));
    // A row starts as unchanged, so its button starts unpainted; setValueChanged removes the
    // filter at the first real change.
    revert->installEventFilter(&m_hider);
    revert->update();
    grid->addWidget(revert, row, 1);

    const std::string *stored = m_params.find(name);
    // A stored text wins over the documented default even when it is empty: the test is on the
    // pointer, not on the text.
    const QString initial = stored ? QString::fromStdString(*stored) : jsonText(entry, "default");
    const bool readOnly = jsonText(entry, "readonly") == QLatin1String("true");
    const bool enabled = !readOnly && m_editable;

    if (QWidget *editor = buildEditor(entry, name, initial, label, revert)) {
        editor->setObjectName(QStringLiteral("edit_") + nameText);
        editor->setEnabled(enabled);
        // The rows scroll: the wheel must not change a value the user only passes.
        if (qobject_cast<QAbstractSpinBox *>(editor) || qobject_cast<QComboBox *>(editor))
            WheelGuard::install(editor);
        if (auto *edit = qobject_cast<QLineEdit *>(editor); edit && readOnly)
            fitToText(edit);
        grid->addWidget(editor, row, 2);
    }

    auto *help = new QPushButton(QIcon(QStringLiteral(":/img/icon_unkown.png")), QString());
    help->setObjectName(QStringLiteral("help_") + nameText);
    help->setFlat(true);
    grid->addWidget(help, row, 3);
    const QString description = jsonText(entry, "description");
    connect(help, &QPushButton::clicked, this,
            [this, help, label, description]() { showHelp(help, label->text(), description); });
}

// Each branch gives the widget its starting value before connecting the change signal, so that
// building a row does not count as an edit; keep that order. A revert button only sets the widget
// back, and the change signal this causes makes setValueChanged restore the map and the look of
// the row.
QWidget *WidgetIOProperties::buildEditor(const QJsonObject &entry, const std::string &name, const QString &initial,
                                         QLabel *label, QPushButton *revert)
{
    const QString type = jsonText(entry, "type");
    ParamEditor editor;

    if (type == QLatin1String("string")) {
        auto *edit = new QLineEdit(initial);
        if (isSecretParam(QString::fromStdString(name))) {
            edit->setEchoMode(QLineEdit::Password);
            QAction *reveal = edit->addAction(QIcon(QStringLiteral(":/img/user-invisible_16x16.png")),
                                              QLineEdit::TrailingPosition);
            reveal->setObjectName(QStringLiteral("revealPasswordAction"));
            reveal->setCheckable(true);
            reveal->setToolTip(tr("Show the password"));
            connect(reveal, &QAction::toggled, edit, [edit, reveal](bool shown) {
                edit->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
                reveal->setToolTip(shown ? tr("Hide the password") : tr("Show the password"));
            });
        }
        connect(edit, &QLineEdit::textChanged, this, [=](const QString &text) {
            setValueChanged(name, text, initial, label, revert);
        });
        connect(revert, &QPushButton::clicked, edit, [edit, initial]() { edit->setText(initial); });
        editor.kind = ParamEditor::LineEdit;
        editor.lineEdit = edit;
        m_editors[name] = editor;
        return edit;
    }

    if (type == QLatin1String("bool")) {
        auto *check = new QCheckBox;
        // Only the exact text "true" ticks the box; any other text, the empty one included, leaves
        // it unticked.
        check->setChecked(initial == QLatin1String("true"));
        connect(check, &QCheckBox::toggled, this, [=](bool checked) {
            setValueChanged(name, checked ? QStringLiteral("true") : QStringLiteral("false"), initial, label, revert);
        });
        connect(revert, &QPushButton::clicked, check,
                [check, initial]() { check->setChecked(initial == QLatin1String("true")); });
        editor.kind = ParamEditor::CheckBox;
        editor.checkBox = check;
        m_editors[name] = editor;
        return check;
    }

    if (type == QLatin1String("int")) {
        // The default limits of nine digits fit a 32-bit int, which ends at 2147483647.
        auto *spin = buildSpin<QSpinBox, int>(entry, name, initial, label, revert, -999999999, 999999999, readInt,
                                              [](int v) { return QString::number(v); });
        editor.kind = ParamEditor::IntSpin;
        editor.spinBox = spin;
        m_editors[name] = editor;
        return spin;
    }

    if (type == QLatin1String("float")) {
        // A spin box always holds a number and cannot say "not set", so an optional float without
        // a default gets a text field instead.
        if (jsonText(entry, "mandatory") != QLatin1String("true") && jsonText(entry, "default").isEmpty()) {
            // May stay empty, which means unbounded.
            auto *edit = new QLineEdit;
            edit->setPlaceholderText(tr("unbounded"));
            setPlainNumberValidator(edit);
            edit->setText(initial);
            // The validator does not stop setText, nor an unfinished entry such as "-", so
            // validationError checks the fields named here again.
            m_plainNumberNames.push_back(name);
            connect(edit, &QLineEdit::textChanged, this, [=](const QString &text) {
                const QString trimmed = text.trimmed();
                setValueChanged(name, trimmed, initial, label, revert);
                // This has to follow setValueChanged, which may just have stored the empty text.
                // Clearing a stored "5" thus removes the key instead of leaving it with an empty
                // value.
                if (trimmed.isEmpty())
                    m_edited.remove(name);
            });
            connect(revert, &QPushButton::clicked, edit, [edit, initial]() { edit->setText(initial); });
            editor.kind = ParamEditor::LineEdit;
            editor.lineEdit = edit;
            m_editors[name] = editor;
            return edit;
        }
        // The lambda must stay free of captures to convert to a function pointer; decimals is a
        // static constant and needs none.
        auto *spin = buildSpin<QDoubleSpinBox, double>(entry, name, initial, label, revert, -999999999.0,
                                                       999999999.0, readDouble,
                                                       [](double v) { return plainNumberText(v, decimals); });
        editor.kind = ParamEditor::DoubleSpin;
        editor.doubleSpinBox = spin;
        m_editors[name] = editor;
        return spin;
    }

    if (type == QLatin1String("list")) {
        const QJsonObject values = entry.value(QLatin1String("list_value")).toObject();
        auto *combo = new QComboBox;
        // Without documented values there is nothing to choose from, so the box becomes a free
        // text field.
        if (values.isEmpty()) {
            combo->setEditable(true);
            combo->setEditText(initial);
            connect(combo, &QComboBox::editTextChanged, this, [=](const QString &text) {
                setValueChanged(name, text, initial, label, revert);
            });
            connect(revert, &QPushButton::clicked, combo, [combo, initial]() { combo->setEditText(initial); });
        } else {
            int selected = 0;
            for (auto it = values.begin(); it != values.end(); ++it) {
                // The user sees the value's text, while the key travels as item data and is what
                // gets stored. A QJsonObject is iterated in key order, so the items follow their
                // keys.
                combo->addItem(it.value().toString(), it.key());
                if (it.key() == initial)
                    selected = combo->count() - 1;
            }
            combo->setCurrentIndex(selected);
            connect(combo, qOverload<int>(&QComboBox::currentIndexChanged), this, [=](int index) {
                setValueChanged(name, combo->itemData(index).toString(), initial, label, revert);
            });
            connect(revert, &QPushButton::clicked, combo, [combo, selected]() { combo->setCurrentIndex(selected); });
        }
        editor.kind = ParamEditor::List;
        editor.comboBox = combo;
        m_editors[name] = editor;
        return combo;
    }

    return nullptr; // an undocumented editor type: the value passes through unchanged
}

// Shared by the int and double editors, which differ only in Spin, T and the two conversion
// functions. Limits come first, then the value, then the connections, since the box clamps a value
// to the range it has at that moment.
template <typename Spin, typename T>
Spin *WidgetIOProperties::buildSpin(const QJsonObject &entry, const std::string &name, const QString &initial,
                                    QLabel *label, QPushButton *revert, T defaultMin, T defaultMax,
                                    bool (*read)(const QString &, T &), QString (*text)(T))
{
    T minimum = defaultMin;
    T maximum = defaultMax;
    const QString minDoc = jsonText(entry, "min");
    const QString maxDoc = jsonText(entry, "max");
    // An absent bound keeps the default limit, while one that cannot be read becomes 0. The
    // assignment matters for "inf", where readDouble fails but leaves infinity in the variable.
    if (!minDoc.isEmpty() && !read(minDoc, minimum))
        minimum = 0;
    if (!maxDoc.isEmpty() && !read(maxDoc, maximum))
        maximum = 0;
    // Taken before the limits may be widened below, so that the tooltip names the documented
    // range.
    const QString range = documentedRangeText(entry, text(minimum), text(maximum));
    auto *spin = new Spin;
    // Precision has to be set before the range and the value, because the box rounds both to it:
    // with its default of two decimals, 0.126 would become 0.13.
    if constexpr (std::is_same_v<T, double>)
        spin->setDecimals(decimals);
    T value = 0;
    const bool isNumber = read(initial, value);
    // A stored value outside the documented range is kept: widen, and say so.
    if (m_params.exists(name) && isNumber && (value < minimum || value > maximum)) {
        // With a documented range of 0 to 100 and a stored 150, the box runs from 0 to 150.
        // Unwidened, setValue would clamp the value to 100.
        minimum = qMin(minimum, value);
        maximum = qMax(maximum, value);
        flagOutOfRange(spin, label, initial, range);
    }
    spin->setRange(minimum, maximum);
    spin->setValue(isNumber ? value : 0);
    // Uses the box's value and not the initial text: with nothing given and a minimum of 1, the
    // box clamps 0 to 1, and "1" is noted.
    noteMandatory(name, entry, text(spin->value()));
    // Numbers compare against "0" when nothing is stored nor documented.
    const QString reference = initial.isEmpty() ? QStringLiteral("0") : initial;
    connect(spin, qOverload<T>(&Spin::valueChanged), this,
            [=](T v) { setValueChanged(name, text(v), reference, label, revert); });
    connect(revert, &QPushButton::clicked, spin, [spin, initial, read]() {
        T v = 0;
        spin->setValue(read(initial, v) ? v : 0);
    });
    return spin;
}

void WidgetIOProperties::setValueChanged(const std::string &name, const QString &reported, const QString &initial,
                                         QLabel *label, QPushButton *revert)
{
    if (reported == initial) {
        // Qt does not install the same filter twice on an object but moves it, so repeated calls
        // are harmless and a single removal shows the button again.
        revert->installEventFilter(&m_hider);
        revert->update();
        setWeight(label, 400);
        // Back at the start, the map must be as it was. A stored key gets its stored text again, a
        // number added by noteMandatory stays, and any other key goes. With an unstored default of
        // "10", choosing 12 adds the key and returning to 10 removes it, so the default is not
        // written.
        if (const std::string *stored = m_params.find(name))
            m_edited.add(name, *stored);
        else if (m_addedMandatory.count(name))
            m_edited.add(name, reported.toStdString());
        else
            m_edited.remove(name);
        return;
    }
    revert->removeEventFilter(&m_hider);
    revert->update();
    setWeight(label, 700);
    m_edited.add(name, reported.toStdString());
}

// A spin box shows a number even when the map has none, so a missing mandatory parameter is stored
// with what the user sees, without marking the row as changed. The name is remembered so that a
// later revert keeps the key.
void WidgetIOProperties::noteMandatory(const std::string &name, const QJsonObject &entry, const QString &initial)
{
    if (m_params.exists(name) || jsonText(entry, "mandatory") != QLatin1String("true"))
        return;
    m_addedMandatory.insert(name);
    m_edited.add(name, initial.toStdString());
}

void WidgetIOProperties::flagOutOfRange(QWidget *spin, QLabel *label, const QString &value, const QString &range)
{
    const QString tip = tr("The value %1 is outside the documented range (%2). It is kept as is unless you change it.")
                            .arg(value, range);
    spin->setToolTip(tip);
    label->setToolTip(tip);
    // Both colours are set, since the light text of a dark theme would be hard to read on this
    // background.
    spin->setStyleSheet(QStringLiteral("QAbstractSpinBox { background-color: #ffe8b3; color: black; }"));
}

void WidgetIOProperties::showHelp(QPushButton *button, const QString &title, const QString &description)
{
    // The QPointer is null if the previous balloon is already destroyed, and delete then does
    // nothing. This leaves at most one balloon open per form.
    delete m_balloon;
    m_balloon = new BalloonTip(QPixmap(QStringLiteral(":/img/icon_unkown.png")), title, description, 800, button);
    m_balloon->setArrowPos(BalloonTip::TopLeft);
    m_balloon->pointAt(QCursor::pos());
    m_balloon->show();
}

QString WidgetIOProperties::validationError() const
{
    for (const std::string &name : m_plainNumberNames) {
        const auto found = m_editors.find(name);
        if (found == m_editors.end() || !found->second.lineEdit)
            continue;
        const QLineEdit *edit = found->second.lineEdit;
        // Disabled fields are passed over because the user could not correct them, and empty ones
        // because they mean unbounded.
        if (edit->isEnabled() && !edit->text().trimmed().isEmpty() && !edit->hasAcceptableInput())
            return tr("%1 must be a plain number.").arg(QString::fromStdString(name));
    }
    const auto minimum = m_editors.find("value_min");
    const auto maximum = m_editors.find("value_max");
    // The pair is compared only when both bounds have text fields; a spin box row leaves lineEdit
    // null.
    if (minimum != m_editors.end() && maximum != m_editors.end() && minimum->second.lineEdit
        && maximum->second.lineEdit) {
        const QString minText = minimum->second.lineEdit->text().trimmed();
        const QString maxText = maximum->second.lineEdit->text().trimmed();
        // Compared as numbers, because as texts "10" would sort before "9". Equal bounds are
        // accepted.
        if (!minText.isEmpty() && !maxText.isEmpty() && readPlainNumber(minText) > readPlainNumber(maxText))
            return tr("The minimum value cannot be greater than the maximum value.");
    }
    return QString();
}

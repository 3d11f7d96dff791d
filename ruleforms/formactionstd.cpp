/*
 * Loads the value kept for an action's first output, then carries edits back under that output's
 * id. setAction() picks either the text field or the command form; typing, menu picks and command
 * form changes all end in storeValue(), while a variable value is written by on_btMore_clicked().
 * Filling the widgets fires the same signals as a user edit, so m_loading tells the two apart.
 * m_hasCommandForm and the hidden state of the command form together decide what the mode button
 * offers.
 */
#include "ruleforms/formactionstd.h"

#include "widgets/formdialogs.h"
#include "widgets/uiprompt.h"
#include "devices/devicecommandform.h"
#include "model/iobase.h"
#include "model/iocommands.h"
#include "model/iodoc.h"
#include "model/rule.h"
#include "ruleforms/ruleactionmenu.h"
#include "ruleforms/valuelists.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDebug>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QJsonArray>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.ruleforms.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.ruleforms", QtInfoMsg)
QString spinBoxStyle()
{
    // Scoped to #frameContent, so spin boxes outside the content frame keep their look. The two
    // buttons share the right edge, one at the top and one at the bottom.
    return QStringLiteral(
        "#frameContent QDoubleSpinBox::down-arrow { image: url(:/img/1downarrow.png); width: 8px; height: 8px; }\n"
        "#frameContent QDoubleSpinBox::up-arrow { image: url(:/img/1uparrow.png); width: 8px; height: 8px; }\n"
        "#frameContent QDoubleSpinBox::up-button, #frameContent QDoubleSpinBox::down-button { "
        "subcontrol-origin: border; width: 18px; border: none; border-left: 1px solid darkgray; }\n"
        "#frameContent QDoubleSpinBox::up-button { subcontrol-position: top right; }\n"
        "#frameContent QDoubleSpinBox::down-button { subcontrol-position: bottom right; }\n");
}
} // namespace

FormActionStd::FormActionStd(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormActionStd"), false, parent)
{
    resize(438, 192);
    // Taken before anything else can resize the form: fitToContents() uses it as the lower bound,
    // here 438 by 192.
    m_designedSize = size();
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    contentLayout()->setObjectName(QStringLiteral("horizontalLayout_5"));
    contentLayout()->addLayout(column);
    QFrame *content = contentFrame();
    m_line.build(content, column);

    m_grid = new QGridLayout;
    m_grid->setObjectName(QStringLiteral("gridLayout"));
    m_grid->setHorizontalSpacing(0);
    m_valueLabel = new QLabel(content);
    m_valueLabel->setObjectName(QStringLiteral("label_11"));
    QHBoxLayout *valueRow = buildValueField(content, "horizontalLayout_3", QSizePolicy::Maximum, m_editValue, m_buttonMore);
    m_grid->addWidget(m_valueLabel, 0, 0);
    m_grid->addLayout(valueRow, 0, 1);

    m_cmdForm = new DeviceCommandForm(content);
    m_cmdForm->setObjectName(QStringLiteral("cmdForm"));
    m_cmdForm->hide();
    // Shares cell (0, 1) with the value row. That works because setFormMode() shows one of them
    // and hides the other.
    m_grid->addWidget(m_cmdForm, 0, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    m_btMore = new QPushButton(content);
    m_btMore->setObjectName(QStringLiteral("btMore"));
    m_btMode = new QPushButton(content);
    m_btMode->setObjectName(QStringLiteral("btMode"));
    m_btMode->hide();
    buttons->addWidget(m_btMore);
    buttons->addWidget(m_btMode);
    m_grid->addLayout(buttons, 1, 1);
    column->addLayout(m_grid);

    Style style;
    style.buttonMinWidth = QStringLiteral("20px");
    style.buttonMinHeight = QStringLiteral("16px");
    style.fieldSelectors = QStringLiteral("#frameContent QLineEdit, #frameContent QDoubleSpinBox");
    style.labelSelectors = QStringLiteral("#FormActionStd QCheckBox");
    style.extra = spinBoxStyle() + actionMenuStyle();
    setStyleSheet(frameStyleSheet(objectName(), style));

    m_menu = new QMenu(this);
    m_menu->setProperty("class", QStringLiteral("ActionMenu"));
    // Needs the widgets built above, as it writes through their pointers.
    retranslateForm();

    connect(m_cmdForm, &DeviceCommandForm::valueChanged, this, &FormActionStd::onFormChanged);
    connect(m_btMode, &QPushButton::clicked, this, &FormActionStd::onModeButtonClicked);
    connect(m_btMore, &QPushButton::clicked, this, &FormActionStd::on_btMore_clicked);
    connect(m_buttonMore, &QPushButton::clicked, this, &FormActionStd::on_buttonMore_clicked);
    connect(m_editValue, &QLineEdit::textChanged, this, &FormActionStd::on_editValue_textChanged);
}

void FormActionStd::retranslateForm()
{
    m_line.retranslate();
    m_valueLabel->setText(tr("Value :"));
    m_btMore->setText(tr("Dynamic value..."));
    setButtonStyled(m_buttonMore);
    setButtonStyled(m_btMore);
    setButtonStyled(m_btMode);
}

// The form edits only the front output, even if the action has more. Null means no action or no
// outputs, and the callers then leave the action untouched.
Havrel::IOBase *FormActionStd::firstOutput() const
{
    if (!m_action || m_action->outputs.empty())
        return nullptr;
    return m_action->outputs.front();
}

void FormActionStd::setAction(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    // fillForm() returns from several places; measuring here covers each of them.
    fillForm(item, rule, action);
    fitToContents();
}

void FormActionStd::fillForm(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Action *action)
{
    m_action = action;
    showEntry(item, rule);
    Havrel::IOBase *io = firstOutput();
    if (!io)
        return;

    // The slots must ignore what follows. Without the flag, clear() below would store an empty
    // text for this id and drop its variable before either is read. Each return after this point
    // has to reset it.
    m_loading = true;
    const std::string type = io->param("type");
    const std::string id = io->param("id");
    m_line.show(io, true);
    m_editValue->clear();
    m_editValue->setText(QString::fromStdString(action->values.get(id)));

    m_menu->clear();
    m_buttonMore->setEnabled(true);
    // The form is reused between actions, and setFormMode() reads this flag to show or hide the
    // mode button, so the previous device's answer is dropped first.
    m_hasCommandForm = false;
    setFormMode(false);
    m_btMode->hide();

    if (auto *device = dynamic_cast<Havrel::Device *>(io)) {
        const QJsonObject doc = IODoc::deviceDoc(QString::fromStdString(device->param("impl")));
        if (IODoc::isJsonCommand(doc)) {
            m_hasCommandForm = true;
            // Set up even when the text field is shown first, so that the mode button can switch
            // to the form later.
            m_cmdForm->setDevice(doc, IODoc::commandsOf(device));
            const int kind = IODoc::commandTextKind(m_editValue->text(), doc);
            // The form opens for an empty text or a JSON object, and only without a variable
            // value, which it could not show. Readable text of another kind opens in the text
            // field, yet updateModeButton() still lets the user switch.
            const bool useForm = (kind == IODoc::EmptyText || kind == IODoc::JsonObjectText)
                && !action->valueVars.exists(id);
            if (useForm)
                m_cmdForm->setValue(m_editValue->text());
            setFormMode(useForm);
            // The menu was cleared and gets no entries on this path, so there is nothing to open.
            m_buttonMore->setEnabled(false);
            m_loading = false;
            return;
        }
    }

    // Tested before the type document, so an A/V receiver gets its own list even if its type
    // describes actions.
    if (io->guiType == "avreceiver") {
        buildAvReceiverList(io);
        m_loading = false;
        return;
    }

    // Actions described for the type win over the built-in list for the GUI type. A described
    // action sends its own name, so title and value are the same; with neither source the menu
    // button is disabled.
    const QJsonArray actions = IODoc::typeDoc(QString::fromStdString(type)).value(QStringLiteral("actions")).toArray();
    if (!actions.isEmpty()) {
        for (const QJsonValue &entry : actions) {
            const QJsonObject object = entry.toObject();
            const QString name = object.value(QStringLiteral("name")).toString();
            addMenuEntry(name, object.value(QStringLiteral("description")).toString(), name);
        }
    } else if (const std::vector<ValueEntry> *list = actionValueList(io->guiType)) {
        for (const ValueEntry &entry : *list)
            addMenuEntry(QString::fromLatin1(entry.title), QCoreApplication::translate("FormActionStd", entry.description),
                         QString::fromLatin1(entry.value));
    } else {
        m_buttonMore->setEnabled(false);
    }
    m_loading = false;
}

// Adds the fixed receiver commands, turning the "source X" entry into a submenu with one command
// per input. With no inputs that entry is left out.
void FormActionStd::buildAvReceiverList(const Havrel::IOBase *io)
{
    for (const ValueEntry &entry : avReceiverValueList()) {
        const QString title = QString::fromLatin1(entry.title);
        const bool source = title == QLatin1String("source X");
        if (source && io->avReceiverInputs.empty())
            continue;
        RuleActionMenu *added = addMenuEntry(title, QCoreApplication::translate("FormActionStd", entry.description),
                                             QString::fromLatin1(entry.value));
        if (!source)
            continue;
        // The submenu belongs to its entry and goes with it.
        auto *sources = new QMenu;
        sources->setProperty("class", QStringLiteral("ActionMenu"));
        // QAction::setMenu() takes no ownership and this menu has no parent, so without the
        // connection it would outlive its entry.
        connect(added, &QObject::destroyed, sources, &QObject::deleteLater);
        for (const auto &input : io->avReceiverInputs) {
            // The number replaces the X: an input 3 named "TV" sends "source 3" and is described
            // as "Set source to TV".
            const QString command = QStringLiteral("source %1").arg(input.first);
            auto *sub = new RuleActionMenu(sources, command,
                                           descriptionFormat().arg(QStringLiteral("Set source to %1")
                                                                       .arg(QString::fromStdString(input.second))),
                                           command);
            sources->addAction(sub);
            connect(sub, &RuleActionMenu::actionTriggered, this, &FormActionStd::menuAction);
        }
        added->setMenu(sources);
    }
}

// Wires the entry to menuAction(), so picking it puts its value in the text field. The entry is
// returned so that a caller can attach a submenu.
RuleActionMenu *FormActionStd::addMenuEntry(const QString &title, const QString &description, const QString &value)
{
    auto *entry = new RuleActionMenu(m_menu, title, descriptionFormat().arg(description), value);
    m_menu->addAction(entry);
    connect(entry, &RuleActionMenu::actionTriggered, this, &FormActionStd::menuAction);
    return entry;
}

// Swaps the command form with the text widgets without copying any value between them: callers
// pass the text to the form beforehand.
void FormActionStd::setFormMode(bool useForm)
{
    m_cmdForm->setVisible(useForm);
    m_editValue->setVisible(!useForm);
    m_buttonMore->setVisible(!useForm);
    m_btMore->setVisible(!useForm);
    // The command form can be much taller than one line, so the label moves to the top beside it;
    // an empty alignment restores the default.
    if (QLayoutItem *label = m_grid->itemAtPosition(0, 0))
        label->setAlignment(useForm ? Qt::AlignTop : Qt::Alignment());
    m_grid->invalidate();
    m_btMode->setVisible(m_hasCommandForm);
    m_btMode->setText(useForm ? tr("Edit as text") : tr("Use the form"));
    // Has to follow the visibility changes above, because it asks whether the command form is
    // hidden.
    updateModeButton();
    fitToContents();
}

// Decides whether the switch from text to form is possible. It is run again whenever the text or
// the variable changes.
void FormActionStd::updateModeButton()
{
    // Going back to text is possible at any time. isHidden() reports the form's own flag, whereas
    // isVisible() would also be false while the popup itself is not shown.
    if (!m_hasCommandForm || !m_cmdForm->isHidden()) {
        m_btMode->setEnabled(true);
        m_btMode->setToolTip(QString());
        return;
    }
    auto *device = dynamic_cast<Havrel::Device *>(firstOutput());
    if (!device)
        return;
    const bool variable = m_action->valueVars.exists(device->param("id"));
    const QJsonObject doc = IODoc::deviceDoc(QString::fromStdString(device->param("impl")));
    const int kind = IODoc::commandTextKind(m_editValue->text(), doc);
    // A variable blocks the form even when the text is readable, since the value then comes from
    // another output.
    const bool enabled = kind != IODoc::UnreadableText && !variable;
    m_btMode->setEnabled(enabled);
    m_btMode->setToolTip(enabled ? QString() : tr("The form only reads a JSON command of this device or a mode."));
}

// Common end of the typed, picked and composed values. A fixed text and a variable exclude each
// other here, so storing the text removes the variable of the same id.
void FormActionStd::storeValue(const QString &text)
{
    Havrel::IOBase *io = firstOutput();
    if (!io)
        return;
    const std::string id = io->param("id");
    m_action->values.add(id, text.toStdString());
    m_action->valueVars.remove(id);
    emit actionChanged(item(), m_action);
}

void FormActionStd::on_editValue_textChanged(const QString &text)
{
    if (m_loading)
        return;
    storeValue(text);
    updateModeButton();
}

void FormActionStd::onFormChanged(const QString &value)
{
    if (m_loading)
        return;
    // Keeps the text field in step with the form without firing textChanged, which would store the
    // value and emit actionChanged a second time.
    const QSignalBlocker blocker(m_editValue);
    m_editValue->setText(value);
    storeValue(value);
    // A change in the command form may alter the room it needs.
    fitToContents();
}

void FormActionStd::onModeButtonClicked()
{
    if (m_cmdForm->isHidden()) {
        // The form must take over the current text before it is shown. The way back needs no copy,
        // because onFormChanged() has already mirrored the form's value into the text field.
        m_cmdForm->setValue(m_editValue->text());
        setFormMode(true);
    } else {
        setFormMode(false);
    }
}

void FormActionStd::menuAction(RuleActionMenu *action)
{
    qCDebug(lcTrace).noquote() << "Set action: " + action->value;
    // Stores nothing itself: the text change runs on_editValue_textChanged(), which writes the
    // value and updates the mode button.
    m_editValue->setText(action->value);
}

void FormActionStd::on_buttonMore_clicked()
{
    UiPrompt::execMenu(m_menu, QCursor::pos());
}

void FormActionStd::on_btMore_clicked()
{
    Havrel::IOBase *io = firstOutput();
    if (!io)
        return;
    // The output goes in the second argument; the condition form passes an input in the first. A
    // null result leaves the action as it was.
    Havrel::IOBase *chosen = FormDialogs::chooseIO(nullptr, io);
    if (!chosen)
        return;
    m_action->valueVars.add(io->param("id"), chosen->param("id"));
    // This button is only visible in text mode, so the new variable now disables the switch to the
    // command form.
    updateModeButton();
    emit actionChanged(item(), m_action);
}

void FormActionStd::fitToContents()
{
    QLayout *top = layout();
    // Brings the layout up to date after widgets were shown or hidden; otherwise the sizes below
    // could be stale.
    top->activate();
    // Grows beyond the designed size only when needed: a minimum width of 500 gives 500, one of
    // 300 gives 438. The height is then computed for that width, as wrapped text may need more
    // lines in a narrow form.
    const int width = std::max(m_designedSize.width(), top->totalMinimumSize().width());
    const int contents = top->hasHeightForWidth() ? top->totalHeightForWidth(width) : top->totalSizeHint().height();
    resize(width, std::max({m_designedSize.height(), top->totalMinimumSize().height(), contents}));
}

void FormActionStd::showEvent(QShowEvent *event)
{
    RuleEntryForm::showEvent(event);
    // Size hints can change once the style is applied for showing, so a size measured while hidden
    // may not fit.
    fitToContents();
}

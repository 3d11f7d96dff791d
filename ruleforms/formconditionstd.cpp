/*
 * Edits one comparison: an operator, a value and whether it triggers the rule. The same widgets
 * serve two kinds of condition: an output event keeps its operator and value in single fields,
 * while a standard condition keeps them in maps under the id of its first input. comparedIO() and
 * isOutputEvent() make that choice for loading and for the slots. m_loading holds back the value
 * and operator slots while setCondition() fills the widgets, and refreshRow() announces their
 * later edits.
 */
#include "ruleforms/formconditionstd.h"

#include "widgets/formdialogs.h"
#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/rule.h"
#include "ruleforms/ruleactionmenu.h"
#include "ruleforms/valuelists.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Pairs the sign shown in the list with the word kept in the condition: ">=" on screen is stored
// as "SUP=".
struct Operator
{
    const char *text;
    const char *stored;
};
const Operator operators[] = {{"==", "=="}, {"!=", "!="}, {">", "SUP"}, {">=", "SUP="}, {"<", "INF"}, {"<=", "INF="}};
} // namespace

FormConditionStd::FormConditionStd(QWidget *parent)
    : RuleEntryForm(QStringLiteral("FormConditionStd"), true, parent, QStringLiteral("labelRuleIcon"))
{
    resize(423, 218);
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout"));
    contentLayout()->setObjectName(QStringLiteral("horizontalLayout_5"));
    contentLayout()->addLayout(column);
    QFrame *content = contentFrame();
    m_line.build(content, column);

    auto *grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setHorizontalSpacing(0);
    m_opLabel = new QLabel(content);
    m_opLabel->setObjectName(QStringLiteral("label_10"));
    m_comboOp = new QComboBox(content);
    m_comboOp->setObjectName(QStringLiteral("comboOp"));
    m_valueLabel = new QLabel(content);
    m_valueLabel->setObjectName(QStringLiteral("label_11"));
    QHBoxLayout *valueRow = buildValueField(content, "horizontalLayout_6", QSizePolicy::Fixed, m_editValue, m_buttonMore);
    m_triggerLabel = new QLabel(content);
    m_triggerLabel->setObjectName(QStringLiteral("label_2"));
    m_checkTrigger = new QCheckBox(content);
    m_checkTrigger->setObjectName(QStringLiteral("checkTrigger"));
    m_btMore = new QPushButton(content);
    m_btMore->setObjectName(QStringLiteral("btMore"));
    grid->addWidget(m_opLabel, 0, 0);
    grid->addWidget(m_comboOp, 0, 1);
    grid->addWidget(m_valueLabel, 1, 0);
    grid->addLayout(valueRow, 1, 1);
    grid->addWidget(m_triggerLabel, 2, 0);
    grid->addWidget(m_checkTrigger, 2, 1);
    grid->addWidget(m_btMore, 3, 1);
    column->addLayout(grid);

    Style style;
    style.buttonMinWidth = QStringLiteral("20px");
    style.buttonMinHeight = QStringLiteral("16px");
    style.fieldSelectors = QStringLiteral("#frameContent QLineEdit");
    style.extra = actionMenuStyle();
    setStyleSheet(frameStyleSheet(objectName(), style));

    m_menu = new QMenu(this);
    m_menu->setProperty("class", QStringLiteral("ActionMenu"));
    // Comes after all widgets exist, since it writes through their pointers.
    retranslateForm();

    connect(m_btMore, &QPushButton::clicked, this, &FormConditionStd::on_btMore_clicked);
    connect(m_editValue, &QLineEdit::textChanged, this, &FormConditionStd::on_editValue_textChanged);
    connect(m_buttonMore, &QPushButton::clicked, this, &FormConditionStd::on_buttonMore_clicked);
    connect(m_comboOp, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FormConditionStd::on_comboOp_currentIndexChanged);
    connect(m_checkTrigger, &QCheckBox::stateChanged, this, &FormConditionStd::on_checkTrigger_stateChanged);
}

void FormConditionStd::retranslateForm()
{
    m_line.retranslate();
    m_opLabel->setText(tr("Operator:"));
    m_valueLabel->setText(tr("Value:"));
    m_triggerLabel->setText(tr("Use for trigger"));
    m_checkTrigger->setText(tr("Trigger"));
    m_btMore->setText(tr("Dynamic value..."));
    setButtonStyled(m_buttonMore);
    setButtonStyled(m_btMore);
}

bool FormConditionStd::isOutputEvent() const
{
    return m_condition && m_condition->type == Havrel::Condition::Output;
}

// Returns the output of an output event or the first input of a standard condition. Other types,
// and a standard condition without inputs, give null, on which loading stops and the value and
// operator slots do nothing.
Havrel::IOBase *FormConditionStd::comparedIO() const
{
    if (!m_condition)
        return nullptr;
    if (m_condition->type == Havrel::Condition::Output)
        return m_condition->output;
    if (m_condition->type == Havrel::Condition::Standard && !m_condition->inputs.empty())
        return m_condition->inputs.front();
    return nullptr;
}

void FormConditionStd::setCondition(QTreeWidgetItem *item, Havrel::Rule *rule, Havrel::Condition *condition)
{
    // Set before the widgets are filled, because isOutputEvent(), comparedIO() and the trigger
    // slot all read it.
    m_condition = condition;
    showEntry(item, rule);
    if (!condition)
        return;
    const bool outputEvent = isOutputEvent();
    setHeaderIcon(outputEvent ? QStringLiteral(":/img/icon_rule_out.png") : QStringLiteral(":/img/icon_rule.png"));
    Havrel::IOBase *io = comparedIO();
    if (!io)
        return;

    // Without the flag, adding the first operator below would select it and store "==" over the
    // saved operator before that is read.
    m_loading = true;
    const std::string id = io->param("id");
    m_line.show(io, outputEvent);

    m_comboOp->clear();
    for (const Operator &op : operators)
        m_comboOp->addItem(QString::fromLatin1(op.text), QString::fromLatin1(op.stored));
    const std::string stored = outputEvent ? condition->outputOperator : condition->operators.get(id);
    // The search goes by stored word, so "INF" selects "<". An unknown or empty word gives -1 and
    // shows "==", but the condition keeps its own word until the user picks another operator.
    const int index = m_comboOp->findData(QString::fromStdString(stored));
    m_comboOp->setCurrentIndex(index < 0 ? 0 : index);

    m_menu->clear();
    m_editValue->clear();
    m_buttonMore->setEnabled(true);
    m_checkTrigger->setChecked(condition->trigger);
    m_editValue->setText(QString::fromStdString(outputEvent ? condition->outputValue : condition->values.get(id)));

    // A list for the GUI type comes first. Failing that, an output event still offers "changed",
    // and a standard condition has its menu button disabled.
    if (const std::vector<ValueEntry> *list = conditionValueList(io->guiType)) {
        for (const ValueEntry &entry : *list)
            addMenuEntry(QString::fromLatin1(entry.title),
                         QCoreApplication::translate("FormConditionStd", entry.description),
                         QString::fromLatin1(entry.value));
    } else if (outputEvent) {
        addMenuEntry(QStringLiteral("changed"), tr("On any event"), QStringLiteral("changed"));
    } else {
        m_buttonMore->setEnabled(false);
    }
    m_loading = false;
}

void FormConditionStd::addMenuEntry(const QString &title, const QString &description, const QString &value)
{
    auto *entry = new RuleActionMenu(m_menu, title, descriptionFormat().arg(description), value);
    m_menu->addAction(entry);
    connect(entry, &RuleActionMenu::actionTriggered, this, &FormConditionStd::menuAction);
}

void FormConditionStd::menuAction(RuleActionMenu *action)
{
    // The text change does the storing, through on_editValue_textChanged().
    m_editValue->setText(action->value);
}

void FormConditionStd::on_buttonMore_clicked()
{
    UiPrompt::execMenu(m_menu, QCursor::pos());
}

void FormConditionStd::refreshRow()
{
    emit conditionChanged(item(), m_condition);
}

// Stores the typed value and drops any variable, so a condition edited here compares with one or
// the other.
void FormConditionStd::on_editValue_textChanged(const QString &text)
{
    if (m_loading)
        return;
    Havrel::IOBase *io = comparedIO();
    if (!io)
        return;
    if (isOutputEvent()) {
        m_condition->outputValue = text.toStdString();
        m_condition->outputValueVar.clear();
    } else {
        const std::string id = io->param("id");
        m_condition->values.add(id, text.toStdString());
        m_condition->valueVars.remove(id);
    }
    refreshRow();
}

void FormConditionStd::on_comboOp_currentIndexChanged(int index)
{
    // A combo box reports -1 when it has no current item, and there is no operator to store then.
    if (m_loading || index < 0)
        return;
    Havrel::IOBase *io = comparedIO();
    if (!io)
        return;
    const std::string op = m_comboOp->itemData(index).toString().toStdString();
    if (isOutputEvent())
        m_condition->outputOperator = op;
    else
        m_condition->operators.add(io->param("id"), op);
    refreshRow();
}

// Not held back by m_loading: while loading, m_condition is already the new condition, so this
// writes back the value just read from it. It does not announce a change.
void FormConditionStd::on_checkTrigger_stateChanged(int state)
{
    if (m_condition)
        m_condition->trigger = state == Qt::Checked;
}

// Replaces the fixed value with the id of another input or output. Cancelling the choice changes
// nothing.
void FormConditionStd::on_btMore_clicked()
{
    Havrel::IOBase *io = comparedIO();
    if (!io)
        return;
    const bool outputEvent = isOutputEvent();
    // An output goes in the second argument and an input in the first, with null for the other.
    Havrel::IOBase *chosen = outputEvent ? FormDialogs::chooseIO(nullptr, io) : FormDialogs::chooseIO(io, nullptr);
    if (!chosen)
        return;
    if (outputEvent) {
        m_condition->outputValueVar = chosen->param("id");
        m_condition->outputValue.clear();
    } else {
        const std::string id = io->param("id");
        // The fixed text is emptied as the variable is set, the reverse of what typing does.
        m_condition->values.add(id, std::string());
        m_condition->valueVars.add(id, chosen->param("id"));
    }
    refreshRow();
}

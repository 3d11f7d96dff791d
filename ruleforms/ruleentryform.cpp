/*
 * Builds the popup frame of the rule forms and the style sheets that go with it. The constructor
 * creates the header and an empty content panel, which a derived form fills through
 * contentLayout(). Loading a row goes through showEntry(), which keeps the row and rule and
 * replaces the header's placeholder texts. A language change puts the placeholders back and then
 * lets the derived form renew its own texts. The style sheets are just returned as strings, so the
 * form has to apply them itself.
 */
#include "ruleforms/ruleentryform.h"

#include "model/rule.h"
#include "resources/icons/icons.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// The header band is laid out around a picture of this size.
constexpr int kHeaderIconSize = 48;

// Labels made with maximum set stay as narrow as their contents; the others, the rule's type and
// name, share the remaining width of the header.
QLabel *headerLabel(QWidget *parent, const QString &name, bool maximum)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    if (maximum)
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return label;
}
} // namespace

RuleEntryForm::RuleEntryForm(const QString &objectName, bool condition, QWidget *parent,
                             const QString &iconName)
    : QWidget(parent, Qt::Popup)
    , m_condition(condition)
    , m_typePlaceholder(condition ? QStringLiteral("cond_type") : QStringLiteral("action_type"))
    , m_namePlaceholder(condition ? QStringLiteral("cond_name") : QStringLiteral("action_name"))
{
    setObjectName(objectName);
    // The popup takes no focus by itself, and a setFocus() on it is passed on to the parent.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(parent);
    setMouseTracking(true);

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_frame"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("frameHeader"));
    header->setFrameShape(QFrame::NoFrame);
    header->setFrameShadow(QFrame::Plain);
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    m_icon = headerLabel(header, iconName, true);
    // Needs m_icon, both as the target and for its device pixel ratio, so it cannot move above the
    // line that creates the label.
    setHeaderIcon(QStringLiteral(":/img/icon_rule.png"));
    m_title = headerLabel(header, QStringLiteral("labelTitle"), true);
    m_ruleType = headerLabel(header, QStringLiteral("labelRuleType"), false);
    m_ruleType->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QLabel *arrow = headerLabel(header, QStringLiteral("label"), true);
    arrow->setPixmap(QIcon(QStringLiteral(":/img/1rightarrow.png")).pixmap(16, 16));
    m_ruleName = headerLabel(header, QStringLiteral("labelRuleName"), false);
    headerLayout->addWidget(m_icon);
    headerLayout->addWidget(m_title);
    headerLayout->addWidget(m_ruleType);
    headerLayout->addWidget(arrow);
    headerLayout->addWidget(m_ruleName);
    layout->addWidget(header);

    m_content = new QFrame(this);
    m_content->setObjectName(QStringLiteral("frameContent"));
    m_content->setFrameShape(QFrame::StyledPanel);
    m_content->setFrameShadow(QFrame::Raised);
    m_content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::MinimumExpanding);
    m_contentLayout = new QHBoxLayout(m_content);
    layout->addWidget(m_content);

    // Sets the frame's own texts and nothing else. retranslateForm() is left to the derived class,
    // because a virtual call made here would reach the empty base version.
    retranslateFrame();
    hide();
}

// Overwrites the type and name of a loaded rule as well; they come back with the next showEntry().
void RuleEntryForm::retranslateFrame()
{
    m_title->setText(m_condition ? tr("Condition") : tr("Action"));
    m_ruleType->setText(m_typePlaceholder);
    m_ruleName->setText(m_namePlaceholder);
}

void RuleEntryForm::setHeaderIcon(const QString &path)
{
    m_icon->setPixmap(pictogram(path, kHeaderIconSize, m_icon->devicePixelRatioF()));
}

void RuleEntryForm::setHeaderPlaceholders(const QString &type, const QString &name)
{
    m_typePlaceholder = type;
    m_namePlaceholder = name;
    retranslateFrame();
}

// The row and rule are stored before the null check, so a null rule replaces the remembered one.
// The header texts then stay as they were.
void RuleEntryForm::showEntry(QTreeWidgetItem *item, Havrel::Rule *rule)
{
    m_item = item;
    m_rule = rule;
    if (!rule)
        return;
    m_ruleName->setText(QString::fromStdString(rule->params.get("name")));
    m_ruleType->setText(QString::fromStdString(rule->params.get("type")));
}

void RuleEntryForm::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateFrame();
        retranslateForm();
    }
    QWidget::changeEvent(event);
}

// Qt does not evaluate style sheet rules again when a dynamic property changes. Unpolishing and
// polishing the button makes the .buttonStyled rules take effect even if it was already styled.
void RuleEntryForm::setButtonStyled(QWidget *button)
{
    button->setProperty("class", QStringLiteral("buttonStyled"));
    button->style()->unpolish(button);
    button->style()->polish(button);
}

// The name must be the form's object name, since it becomes the #name selector of the border and
// label rules. The extra label and field selectors are used as given, without the form's name in
// front.
QString RuleEntryForm::frameStyleSheet(const QString &name, const Style &style)
{
    const QString form = QLatin1Char('#') + name;
    QString labels = form + QStringLiteral(" QLabel");
    if (!style.labelSelectors.isEmpty())
        labels += QStringLiteral(", ") + style.labelSelectors;
    QString fields = QStringLiteral("#frameContent QComboBox");
    QString fieldsHover = QStringLiteral("#frameContent QComboBox:hover");
    // Splits the list because :hover has to follow each selector separately. "#editValue,
    // QSpinBox" adds ", #editValue, QSpinBox" to fields and ", #editValue:hover, QSpinBox:hover"
    // to fieldsHover.
    for (const QString &selector : style.fieldSelectors.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        fields += QStringLiteral(", ") + selector.trimmed();
        fieldsHover += QStringLiteral(", ") + selector.trimmed() + QStringLiteral(":hover");
    }
    // The default style gives "min-width: 80px;", and a height of "20px" makes it "min-width:
    // 80px; min-height: 20px;".
    QString buttonSize = QStringLiteral("min-width: ") + style.buttonMinWidth + QLatin1Char(';');
    if (!style.buttonMinHeight.isEmpty())
        buttonSize += QStringLiteral(" min-height: ") + style.buttonMinHeight + QLatin1Char(';');
    // One arg() call fills all five places in a single pass, so a percent sign inside an inserted
    // text is not taken for a place marker. The extra rules are added after that, which keeps them
    // unchanged and lets them win over earlier rules of equal specificity.
    return QStringLiteral(
               "#frameHeader { background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, "
               "stop:0 #a6a6a6, stop:0.08 #7f7f7f, stop:0.39999 #717171, stop:0.4 #626262, "
               "stop:0.9 #4c4c4c, stop:1 #333333); padding: 5px; border: 1px solid black; "
               "border-top-left-radius: 8px; border-top-right-radius: 8px; border-bottom: none; }\n"
               "%1 { border: 1px solid black; border-radius: 8px; }\n"
               "%2 { color: white; }\n"
               "#frameHeader #labelTitle { font-weight: bold; padding-right: 15px; "
               "border-right: 1px solid rgb(75, 75, 75); }\n"
               "#frameContent { background: rgb(78, 78, 78); padding: 5px; border: 1px solid black; "
               "border-top: none; border-bottom-right-radius: 8px; border-bottom-left-radius: 8px; }\n"
               "#frameContent .buttonStyled { color: #333; border: 2px solid #555; border-radius: 11px; "
               "padding: 5px; background: qradialgradient(cx: 0.3, cy: -0.4, fx: 0.3, fy: -0.4, "
               "radius: 1.35, stop: 0 #fff, stop: 1 #888); %3 }\n"
               "#frameContent .buttonStyled:hover { background: qradialgradient(cx: 0.3, cy: -0.4, "
               "fx: 0.3, fy: -0.4, radius: 1.35, stop: 0 #fff, stop: 1 #bbb); }\n"
               "#frameContent .buttonStyled:pressed { background: qradialgradient(cx: 0.4, cy: -0.1, "
               "fx: 0.4, fy: -0.1, radius: 1.35, stop: 0 #fff, stop: 1 #ddd); }\n"
               "%4 { border: none; background: rgb(120, 120, 120); padding: 3px; }\n"
               "%5 { background: rgb(170, 170, 170); }\n"
               "#frameContent QComboBox::drop-down { border: none; subcontrol-origin: padding; "
               "subcontrol-position: top right; width: 18px; border-left: 1px solid darkgray; "
               "border-top-right-radius: 3px; border-bottom-right-radius: 3px; }\n"
               "#frameContent QComboBox::down-arrow { image: url(:/img/1downarrow.png); width: 12px; height: 12px; }\n")
               .arg(form, labels, buttonSize, fields, fieldsHover)
        + style.extra;
}

// The selectors match the "class" property: RuleActionMenu sets MenuItem on its entries, and the
// menu holding them needs ActionMenu.
QString RuleEntryForm::actionMenuStyle()
{
    return QStringLiteral(
        ".ActionMenu { background: rgb(78, 78, 78); border: 1px solid black; min-width: 300px; }\n"
        ".ActionMenu .MenuItem { min-width: 300px; border-bottom: 1px solid rgb(72, 72, 72); }\n"
        ".ActionMenu .MenuItem:hover { background: rgb(120, 120, 120); }\n");
}

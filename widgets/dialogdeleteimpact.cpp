/*
 * Builds the confirmation shown before a deletion from an impact record that the caller has
 * already filled. The constructor turns each non-empty list of the record into text lines through
 * the two label functions and passes them to addSection, which appends one expanded branch to the
 * tree. The lead sentence and the tree's visibility are settled after that, since they depend on
 * which sections were added. The dialog deletes nothing itself: its result tells the caller what
 * was chosen.
 */
#include "widgets/dialogdeleteimpact.h"
#include "model/textutils.h"

#include "model/deleteimpact.h"
#include "model/iobase.h"
#include "model/rule.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {


} // namespace

QString impactIOLabel(const Havrel::IOBase *io)
{
    // A null IO gives an empty label, so callers can pass pointers from the record without testing
    // them.
    if (!io)
        return QString();
    const QString id = fromStd(io->param("id"));
    const QString name = fromStd(io->param("name"));
    if (name.isEmpty())
        return id;
    // Two-sided IOs may carry only "iid" and "oid": no empty parentheses.
    if (id.isEmpty())
        return name;
    // The two-argument arg() fills both places in one pass, so a name that itself contains "%2" is
    // not expanded again. Name "Lamp" and id "io_5" give "Lamp (io_5)".
    return QCoreApplication::translate("DialogDeleteImpact", "%1 (%2)").arg(name, id);
}

QString impactRuleLabel(const Havrel::Rule *rule)
{
    if (!rule)
        return QString();
    const QString name = fromStd(rule->params.get("name"));
    const QString type = fromStd(rule->params.get("type"));
    // The type is tested first, so a rule with neither type nor name gives an empty label.
    if (type.isEmpty())
        return name;
    return QCoreApplication::translate("DialogDeleteImpact", "%1 (%2)").arg(name, type);
}

DialogDeleteImpact::DialogDeleteImpact(const QString &subject, const DeleteImpact &impact, int kind,
                                       QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Havrel Installer"));
    // Removes the "?" button that some platforms put in a dialog's title bar.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setMinimumWidth(520);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);

    auto *title = new QLabel(tr("Delete %1?").arg(subject), this);
    title->setObjectName(QStringLiteral("title"));
    QFont titleFont = title->font();
    titleFont.setWeight(QFont::Bold);
    // A font sized in pixels reports a point size of -1, which must not be scaled and set back. A
    // 10 point font becomes 12 points.
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    title->setFont(titleFont);
    title->setWordWrap(true);
    layout->addWidget(title);

    auto *lead = new QLabel(this);
    lead->setObjectName(QStringLiteral("lead"));
    lead->setWordWrap(true);
    layout->addWidget(lead);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("impactTree"));
    m_tree->setHeaderHidden(true);
    // The tree is a plain listing: no expand arrows on the sections, no selection and no keyboard
    // focus, so focus stays with the buttons.
    m_tree->setRootIsDecorated(false);
    m_tree->setSelectionMode(QAbstractItemView::NoSelection);
    m_tree->setFocusPolicy(Qt::NoFocus);
    m_tree->setIndentation(18);
    m_tree->setMinimumHeight(260);
    layout->addWidget(m_tree, 1);

    const QIcon trash(QStringLiteral(":/img/user-trash.png"));
    const QIcon warn = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this);

    bool withGoing = false;
    // For a single IO this block is skipped, as the title already names all that is deleted
    // directly.
    if (kind == SubjectDevice || kind == SubjectRoom) {
        QStringList entries;
        // A device is the subject itself: only its members are listed.
        const size_t first = kind == SubjectDevice ? 1 : 0;
        // For a device, entry 0 of the list is taken to be the device, so four IOs give three
        // lines and the header says (3). An empty list is fine: the loop does not run.
        for (size_t i = first; i < impact.ios.size(); ++i)
            entries << impactIOLabel(impact.ios[i]);
        // A device without members has nothing to list with it.
        if (!entries.isEmpty()) {
            addSection(tr("Deleted with it (%1)").arg(entries.size()),
                       kind == SubjectRoom ? tr("Everything in the room.") : tr("Its own IOs."), entries, trash,
                       false);
            withGoing = true;
        }
    }
    if (!impact.deletedRules.empty()) {
        QStringList entries;
        for (const Havrel::Rule *rule : impact.deletedRules)
            entries << impactRuleLabel(rule);
        addSection(tr("Rules deleted (%1)").arg(entries.size()),
                   tr("They use something that is being deleted."), entries, trash, false);
    }
    if (!impact.silencedRules.empty()) {
        QStringList entries;
        for (const Havrel::Rule *rule : impact.silencedRules)
            entries << impactRuleLabel(rule);
        addSection(tr("Script rules that will never run (%1)").arg(entries.size()),
                   tr("No trigger left: the script is kept, but the server never runs it."), entries, warn, true);
    }
    if (!impact.danglingIds.empty()) {
        QStringList entries;
        for (const DeleteImpact::IdRef &ref : impact.danglingIds) {
            // Each case has a whole sentence pattern of its own rather than joined pieces, so a
            // translation can reorder the words.
            const QString format = ref.camera ? tr("%1, attached camera \"%2\"") : tr("%1, variable \"%2\"");
            entries << format.arg(impactRuleLabel(ref.rule), fromStd(ref.id));
        }
        addSection(tr("Rules still naming a deleted variable (%1)").arg(entries.size()),
                   tr("The id stays in the rule and is not given to a new IO."), entries, warn, true);
    }
    if (!impact.brokenLinks.empty()) {
        QStringList entries;
        for (const DeleteImpact::LinkRef &link : impact.brokenLinks)
            entries << tr("%1: link \"%2\" to %3").arg(impactIOLabel(link.device), fromStd(link.role), fromStd(link.id));
        addSection(tr("Device links left pointing at nothing (%1)").arg(entries.size()),
                   tr("The device still loads, without what that link gave it."), entries, warn, true);
    }

    // Looks just at effects outside the subject. IOs that go with it do not count here; they only
    // change the wording below from "it" to "them".
    const bool quiet = impact.deletedRules.empty() && impact.silencedRules.empty() && impact.danglingIds.empty()
                       && impact.brokenLinks.empty();
    if (quiet)
        lead->setText(withGoing ? tr("No rule and no other device uses them.") : tr("No rule and no device uses it."));
    else
        lead->setText(tr("This also changes the rest of the project:"));
    // Must come after the last addSection call. With no section at all the tree would be an empty
    // box at least 260 pixels high, so it is hidden.
    m_tree->setVisible(m_tree->topLevelItemCount() > 0);

    m_buttons = new QDialogButtonBox(this);
    QPushButton *remove = m_buttons->addButton(tr("Delete"), QDialogButtonBox::AcceptRole);
    remove->setIcon(trash);
    // Push buttons in a dialog are auto-default unless told otherwise, and would then take over
    // the Enter key on gaining focus. Turning that off here and making Cancel the default keeps a
    // stray Enter from deleting.
    remove->setAutoDefault(false);
    remove->setDefault(false);
    QPushButton *cancel = m_buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setDefault(true);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttons);

    // Done last, because the height hint depends on the sections' visibility, the wrapped labels
    // and the button row.
    resize(560, sizeHint().height());
}

// The child widgets are owned through Qt's parent links, so nothing is released by hand.
DialogDeleteImpact::~DialogDeleteImpact() = default;

// Appends one section: a bold header, then the explanation as its first child, then one child per
// entry. Three entries therefore make four children, which matters to code that walks the tree by
// index.
void DialogDeleteImpact::addSection(const QString &header, const QString &explanation, const QStringList &entries,
                                    const QIcon &icon, bool warning)
{
    // Constructing the item with the tree as parent both appends it and hands over ownership, so
    // sections appear in call order.
    auto *section = new QTreeWidgetItem(m_tree);
    section->setText(0, header);
    section->setIcon(0, icon);
    section->setToolTip(0, explanation);
    // Stored as data so that a warning section can be told from the others without comparing
    // translated header text.
    section->setData(0, WarningRole, warning);
    // Setting this flag alone drops the default ones, such as selectable and draggable.
    section->setFlags(Qt::ItemIsEnabled);
    QFont bold = section->font(0);
    bold.setWeight(QFont::Bold);
    section->setFont(0, bold);

    auto *note = new QTreeWidgetItem(section);
    note->setText(0, explanation);
    note->setFlags(Qt::ItemIsEnabled);
    const QBrush muted = m_tree->palette().brush(QPalette::Disabled, QPalette::WindowText);
    // A brush without a style would paint no text, so in that case the note keeps its normal
    // colour.
    if (muted.style() != Qt::NoBrush)
        note->setForeground(0, muted);
    QFont italic = note->font(0);
    italic.setItalic(true);
    note->setFont(0, italic);

    for (const QString &entry : entries) {
        auto *child = new QTreeWidgetItem(section);
        child->setText(0, entry);
        // The full text stays readable as a tooltip when the column is too narrow for it.
        child->setToolTip(0, entry);
        child->setFlags(Qt::ItemIsEnabled);
    }
    // The headers have no arrow to open them with, so each section is opened here. The item must
    // already belong to the tree for this to take effect.
    section->setExpanded(true);
}

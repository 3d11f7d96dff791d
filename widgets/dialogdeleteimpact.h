#pragma once

#include <QDialog>
#include <QIcon>
#include <QString>
#include <QStringList>

class QDialogButtonBox;
class QTreeWidget;
struct DeleteImpact;

namespace Havrel {
class IOBase;
class Rule;
}

// "name (id)", or the id alone when the IO has no name.
QString impactIOLabel(const Havrel::IOBase *io);
// "name (type)", or the name alone when the rule has no type.
QString impactRuleLabel(const Havrel::Rule *rule);

// Asks before a deletion, listing in sections what goes with the subject and
// what is left pointing at nothing. Accepted means delete.
// Subject kinds: 0 an IO, 1 a device, 2 a room.
//
// Only the impact record's fields are read here, so this shared widget needs no
// link to the library that computes the record.
class DialogDeleteImpact : public QDialog
{
    Q_OBJECT
public:
    enum SubjectKind { SubjectIO = 0, SubjectDevice = 1, SubjectRoom = 2 };

    // Item data role of a section header: true for the three warning sections.
    static constexpr int WarningRole = Qt::UserRole;

    DialogDeleteImpact(const QString &subject, const DeleteImpact &impact, int kind,
                       QWidget *parent = nullptr);
    ~DialogDeleteImpact() override;

    void addSection(const QString &header, const QString &explanation, const QStringList &entries,
                    const QIcon &icon, bool warning);

    QTreeWidget *impactTree() const { return m_tree; }
    QDialogButtonBox *buttonBox() const { return m_buttons; }

private:
    QTreeWidget *m_tree = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

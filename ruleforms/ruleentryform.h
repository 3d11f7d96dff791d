#pragma once

#include <QWidget>

class QFrame;
class QHBoxLayout;
class QLabel;
class QTreeWidgetItem;

namespace Havrel {
class Rule;
}

// The frame every popup form of a rule's condition or action row shares: a dark
// header (icon, title, the rule's type and name) over a content panel, one style
// sheet, a popup window that closes on a click outside it. Created once by the
// editor page with the page as parent and focus proxy, hidden until a row is
// loaded into it; remembers the clicked row and its rule (null makes it forget them).
class RuleEntryForm : public QWidget
{
    Q_OBJECT
public:
    QTreeWidgetItem *item() const { return m_item; }
    Havrel::Rule *rule() const { return m_rule; }

    // Style differences of a form from the frame's own sheet.
    struct Style
    {
        QString buttonMinWidth = QStringLiteral("80px");
        QString buttonMinHeight;          // none when empty
        QString fieldSelectors;           // extra selectors styled like the combo boxes
        QString labelSelectors;           // extra selectors shown in white
        QString extra;                    // appended as it stands
    };
    static QString frameStyleSheet(const QString &objectName, const Style &style);
    static QString frameStyleSheet(const QString &objectName) { return frameStyleSheet(objectName, Style()); }
    // The value menus of the standard forms.
    static QString actionMenuStyle();

protected:
    // condition: the title reads "Condition", else "Action"; iconName names the
    // header's icon label.
    RuleEntryForm(const QString &objectName, bool condition, QWidget *parent,
                  const QString &iconName = QStringLiteral("label_2"));
    // Remembers the row and its rule and shows the rule's name and type.
    void showEntry(QTreeWidgetItem *item, Havrel::Rule *rule);

    QFrame *contentFrame() const { return m_content; }
    QHBoxLayout *contentLayout() const { return m_contentLayout; }
    QLabel *headerIcon() const { return m_icon; }
    // Shows a pictogram in the header at the size the header is laid out for.
    void setHeaderIcon(const QString &path);
    // The designer texts the header shows until the first load and after a
    // language change, when they differ from the form kind's own.
    void setHeaderPlaceholders(const QString &type, const QString &name);

    void changeEvent(QEvent *event) override;
    // The form's own fixed texts, applied by the constructor's caller and again on
    // a language change.
    virtual void retranslateForm() {}
    // Sets a push button's style class (re-applied with the texts).
    static void setButtonStyled(QWidget *button);

private:
    void retranslateFrame();

    bool m_condition;
    QString m_typePlaceholder;
    QString m_namePlaceholder;
    QTreeWidgetItem *m_item = nullptr;
    Havrel::Rule *m_rule = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_ruleType = nullptr;
    QLabel *m_ruleName = nullptr;
    QFrame *m_content = nullptr;
    QHBoxLayout *m_contentLayout = nullptr;
};

#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace Havrel {
class Condition;
class IOBase;
}

// Chooses the inputs whose events make the server evaluate a script condition.
// Add and remove write into the condition at once; OK and Cancel only close.
class DialogInputEventScript : public QDialog
{
    Q_OBJECT
public:
    explicit DialogInputEventScript(Havrel::Condition *condition, QWidget *parent = nullptr);

    QTreeWidget *allTree() const { return m_all; }
    QTreeWidget *activeTree() const { return m_active; }

public slots:
    void on_btRemove_clicked();
    void on_btAdd_clicked();
    void on_buttonBox_accepted();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    static void addRow(QTreeWidget *tree, Havrel::IOBase *io, const QString &room);

    Havrel::Condition *m_condition;
    QTreeWidget *m_all = nullptr;
    QTreeWidget *m_active = nullptr;
    QLabel *m_allLabel = nullptr;
    QLabel *m_activeLabel = nullptr;
};

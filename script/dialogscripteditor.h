#pragma once

#include <QDialog>

class CodeEditor;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class IOBase;
class Room;
}

// Edits the Lua script of a script condition or action beside the project's rooms
// and IOs (with their identifiers). "Check" runs the script once through the
// checker and prints the outcome in colour; "Ok" closes only after a passed check.
class DialogScriptEditor : public QDialog
{
    Q_OBJECT
public:
    explicit DialogScriptEditor(const QString &script, QWidget *parent = nullptr);

    QString getScript() const;
    CodeEditor *codeEditor() const { return m_editor; }
    QPlainTextEdit *logEdit() const { return m_log; }
    QTreeWidget *homeTree() const { return m_tree; }

public slots:
    void on_pushButton_Ok_clicked();
    void on_pushButton_Valid_clicked();
    void print_message(const QString &msg);
    void on_homeTree_itemDoubleClicked(QTreeWidgetItem *item, int column);
    void on_homeTree_customContextMenuRequested(const QPoint &pos);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();
    void addRoomItem(Havrel::Room *room);
    void fillInputs(QTreeWidgetItem *roomItem, Havrel::IOBase *io);
    void fillOutputs(QTreeWidgetItem *roomItem, Havrel::IOBase *io);
    void runCheck();
    void appendLine(const QString &text, const QColor &colour);

    CodeEditor *m_editor = nullptr;
    QPlainTextEdit *m_log = nullptr;
    QTreeWidget *m_tree = nullptr;
    QPushButton *m_check = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
    bool checkFailed = false;
};

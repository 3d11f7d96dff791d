#pragma once

#include <QMainWindow>

class QTextEdit;

// The report window: printable listings of the project's IOs, in a window of its
// own beside the main window.
class TextEdit : public QMainWindow
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget *parent = nullptr);

    // Report of the project's IOs by room; heading "By room - <name>".
    void showByRoom(const QString &projectName);
    // List of the project's IOs by type; heading "I/O list - <name>".
    void showIoList(const QString &projectName);

    QTextEdit *editor() const { return m_edit; }

private:
    QTextEdit *m_edit;
};

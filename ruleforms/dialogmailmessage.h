#pragma once

#include <QDialog>

class QTextEdit;

// Edits the plain-text message of an e-mail or push notification action.
class DialogMailMessage : public QDialog
{
    Q_OBJECT
public:
    explicit DialogMailMessage(const QString &message, QWidget *parent = nullptr);

    QString getMessage() const;
    QTextEdit *textEdit() const { return m_text; }

protected:
    void changeEvent(QEvent *event) override;

private:
    QTextEdit *m_text = nullptr;
};

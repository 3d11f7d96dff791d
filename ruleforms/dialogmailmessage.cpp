/*
 * Shows a message in a text editor and keeps the edits to itself. The caller passes the text in
 * and fetches the result with getMessage, which returns the current text even after Cancel, so the
 * dialog's result has to be checked first.
 */
#include "ruleforms/dialogmailmessage.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QTextEdit>
#include <QVBoxLayout>

DialogMailMessage::DialogMailMessage(const QString &message, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogMailMessage"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(444, 328);
    auto *layout = new QVBoxLayout(this);
    m_text = new QTextEdit(this);
    m_text->setObjectName(QStringLiteral("textEdit"));
    // Formatted text is pasted as plain text, so toPlainText drops no styling the user could see.
    m_text->setAcceptRichText(false);
    m_text->setPlainText(message);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowTitle(tr("E-Mail"));
}

QString DialogMailMessage::getMessage() const
{
    return m_text->toPlainText();
}

void DialogMailMessage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("E-Mail"));
    QDialog::changeEvent(event);
}

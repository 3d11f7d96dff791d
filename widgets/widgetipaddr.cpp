/*
 * Builds a row of four line edits and makes the keyboard treat them as one address. The widget
 * filters its fields' events: Left and Right at a text edge move the focus to the neighbour, and
 * other keys emit a signal that is handled later, once the field holds the new text. That slot
 * then decides whether the field is full and the focus should go on. Both paths find the neighbour
 * by the field's position in m_fields.
 */
#include "widgetipaddr.h"

#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

void IPItemValidator::fixup(QString &input) const
{
    // An empty field is only Intermediate to QIntValidator, so the line edit calls this when
    // editing ends. Other text is left as it is.
    if (input.isEmpty())
        input = QStringLiteral("0");
}

WidgetIPAddr::WidgetIPAddr(QWidget *parent)
    : QFrame(parent)
{
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Sunken);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    for (int i = 0; i < FieldCount; ++i) {
        if (i != 0) {
            auto *dot = new QLabel(QStringLiteral("."), this);
            dot->setStyleSheet(QStringLiteral("background: white"));
            layout->addWidget(dot, 0);
        }
        auto *edit = new QLineEdit(this);
        edit->setFrame(false);
        edit->setAlignment(Qt::AlignCenter);
        QFont font = edit->font();
        font.setStyleHint(QFont::Monospace);
        font.setFixedPitch(true);
        edit->setFont(font);
        edit->setValidator(new IPItemValidator(edit));
        edit->setText(QStringLiteral("0"));
        edit->installEventFilter(this);
        layout->addWidget(edit, 1);
        m_fields[i] = edit;
    }
    setMaximumWidth(120);

    // Queued: the slot must see the field after it has taken the key.
    connect(this, &WidgetIPAddr::signalTextChanged, this, &WidgetIPAddr::slotTextChanged,
            Qt::QueuedConnection);
}

QString WidgetIPAddr::ipAddress() const
{
    // A field emptied during editing gives an empty part, such as "10..0.1".
    return QStringLiteral("%1.%2.%3.%4")
        .arg(m_fields[0]->text(), m_fields[1]->text(), m_fields[2]->text(), m_fields[3]->text());
}

int WidgetIPAddr::indexOf(QObject *object) const
{
    for (int i = 0; i < FieldCount; ++i) {
        if (m_fields[i] == object)
            return i;
    }
    return -1;
}

bool WidgetIPAddr::eventFilter(QObject *watched, QEvent *event)
{
    const int index = indexOf(watched);
    if (index >= 0 && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        QLineEdit *edit = m_fields[index];
        if (key->key() == Qt::Key_Left) {
            if (edit->cursorPosition() == 0 && index > 0) {
                QLineEdit *previous = m_fields[index - 1];
                previous->setFocus(Qt::OtherFocusReason);
                previous->setCursorPosition(previous->text().size());
            }
        } else if (key->key() == Qt::Key_Right) {
            if ((edit->text().isEmpty() || edit->cursorPosition() == edit->text().size())
                && index < FieldCount - 1) {
                QLineEdit *next = m_fields[index + 1];
                next->setFocus(Qt::OtherFocusReason);
                next->setCursorPosition(0);
            }
        } else {
            emit signalTextChanged(edit);
        }
    }
    // The base filter returns false, so the key still reaches the field; without that no digit
    // would be typed.
    return QFrame::eventFilter(watched, event);
}

void WidgetIPAddr::slotTextChanged(QLineEdit *pEdit)
{
    const int index = indexOf(pEdit);
    if (index < 0 || index >= FieldCount - 1)
        return;
    // Typing 5 after "25" gives three characters with the cursor at the end, so the focus moves
    // on; "25" alone stays.
    if (pEdit->text().size() == QStringLiteral("255").size()
        && pEdit->cursorPosition() == pEdit->text().size()) {
        QLineEdit *next = m_fields[index + 1];
        next->setFocus(Qt::OtherFocusReason);
        // With the old text selected, the next digit replaces it instead of joining it.
        next->selectAll();
    }
}

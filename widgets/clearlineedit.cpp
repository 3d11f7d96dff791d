/*
 * Shows a clear button inside a line edit while there is text. The edit's textChanged signal
 * drives the button's visibility, and a click clears the text, which hides the button again. Each
 * resize puts the button back at the right edge.
 */
#include "clearlineedit.h"

#include <QPixmap>
#include <QStyle>
#include <QToolButton>

ClearLineEdit::ClearLineEdit(QWidget *parent)
    : QLineEdit(parent)
    , m_clearButton(new QToolButton(this))
{
    m_clearButton->setIcon(QIcon(QStringLiteral(":/img/clear_left.png")));
    m_clearButton->setIconSize(QSize(18, 18));
    m_clearButton->setCursor(Qt::ArrowCursor);
    m_clearButton->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0px; }"));
    m_clearButton->setToolTip(tr("Clear text"));
    m_clearButton->hide();
    connect(m_clearButton, &QToolButton::clicked, this, &QLineEdit::clear);
    connect(this, &QLineEdit::textChanged, this, &ClearLineEdit::updateCloseButton);

    setPlaceholderText(tr("Filter..."));

    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize button = m_clearButton->sizeHint();
    // The padding keeps typed text from running under the button: a button 18 wide and a frame of
    // 2 give 21px.
    setStyleSheet(QStringLiteral("QLineEdit { padding-right: %1px; } ").arg(button.width() + frame + 1));
    const QSize hint = minimumSizeHint();
    setMinimumSize(qMax(hint.width(), button.height() + 2 * frame + 2),
                   qMax(hint.height(), button.height() + 2 * frame + 2));
}

void ClearLineEdit::updateCloseButton(const QString &text)
{
    m_clearButton->setVisible(!text.isEmpty());
}

void ClearLineEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    const QSize button = m_clearButton->sizeHint();
    const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    // With width 200, frame 2 and an 18 by 18 button in a height of 30, it lands at x 179, y 6.
    m_clearButton->move((width() - 1) - frame - button.width(),
                        (height() + 1 - button.height()) / 2);
}

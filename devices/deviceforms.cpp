/*
 * Makes the small text and widget pieces that go into the device forms: an IO description, a hint
 * label, an editor stacked over its hint, and the look of an error label. Only editorWithHint
 * builds on another of them, hintLabel; none keeps state between calls.
 */
#include "devices/deviceforms.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QLabel>
#include <QVBoxLayout>

QString ioDescription(const Havrel::IOBase *io)
{
    if (!io)
        return QString();
    Havrel::RoomList *list = Havrel::RoomList::instance();
    const int index = list->roomIndexOf(io);
    const QString room = index >= 0 ? QString::fromStdString(list->getRoom(index)->name) : QString();
    // One arg call fills the three places in a single pass, so a name that contains "%2" stays as
    // it is.
    return QStringLiteral("%1 (%2) - %3")
        .arg(QString::fromStdString(io->param("name")), QString::fromStdString(io->param("id")), room);
}

QLabel *hintLabel(const QString &hint, QWidget *parent)
{
    auto *label = new QLabel(hint, parent);
    label->setWordWrap(true);
    label->setForegroundRole(QPalette::PlaceholderText);
    QFont font = label->font();
    // A font sized in pixels reports -1 here and keeps its size; 10 pt becomes 9 pt.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.9);
    label->setFont(font);
    return label;
}

QWidget *editorWithHint(QWidget *editor, const QString &hint, QWidget *parent)
{
    auto *box = new QWidget(parent);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(editor);
    if (!hint.isEmpty())
        layout->addWidget(hintLabel(hint, box));
    return box;
}

void styleErrorLabel(QLabel *label)
{
    label->setObjectName(QStringLiteral("labelError"));
    label->setWordWrap(true);
    QFont font = label->font();
    font.setItalic(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 85, 127);"));
    label->hide();
}

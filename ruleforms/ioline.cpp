/*
 * Builds and fills the line that tells which room and IO a form is about, and builds the value
 * field with its menu button. build() has to run first, because retranslate() and show() write to
 * the labels it creates. show() finds the room by searching the room list for the IO, since it
 * gets no room from the caller.
 */
#include "ruleforms/ioline.h"

#include "widgets/roomicon.h"
#include "ioproperties/core/climateprogram.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "resources/icons/icons.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QPixmap>
#include <QSpacerItem>

#include <algorithm>

namespace {
// The room's picture stands beside one line of text.
constexpr int kRoomIconSize = 24;

// A label with the Maximum policy grows no wider than its contents, which leaves the spare width
// of the line to the item name.
QLabel *lineLabel(QWidget *parent, const char *name, bool maximum)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    if (maximum)
        label->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    return label;
}
} // namespace

void IOLine::build(QWidget *parent, QBoxLayout *layout)
{
    auto *line = new QHBoxLayout;
    line->setObjectName(QStringLiteral("horizontalLayout_2"));
    roomIcon = lineLabel(parent, "labelRoomIcon", true);
    roomIcon->setPixmap(
        pictogram(QStringLiteral(":/img/rooms/lounge_small.png"), kRoomIconSize, roomIcon->devicePixelRatioF()));
    roomName = lineLabel(parent, "labelRoomName", true);
    QLabel *arrow = lineLabel(parent, "label_9", true);
    arrow->setPixmap(QIcon(QStringLiteral(":/img/2rightarrow.png")).pixmap(16, 16));
    itemName = lineLabel(parent, "labelItemName", false);
    line->addWidget(roomIcon);
    line->addWidget(roomName);
    line->addWidget(arrow);
    line->addWidget(itemName);
    layout->addLayout(line);
    layout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // Comes last because it writes to roomName and itemName, which must exist by then.
    retranslate();
}

void IOLine::retranslate()
{
    roomName->setText(QStringLiteral("Room_name"));
    itemName->setText(QStringLiteral("Item_name"));
}

void IOLine::show(const Havrel::IOBase *io, bool amongOutputs)
{
    // The IO is matched by address. The loop has no break, so a later room holding the same IO
    // overwrites the name and picture set by an earlier one.
    for (const Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
        const auto &list = amongOutputs ? room->outputs : room->inputs;
        if (std::find(list.begin(), list.end(), io) == list.end())
            continue;
        roomName->setText(QString::fromStdString(room->name));
        roomIcon->setPixmap(pictogram(roomIconPath(room->type), kRoomIconSize, roomIcon->devicePixelRatioF()));
    }
    itemName->setText(climateProgramIOName(io));
}

// The row is returned without a parent layout, so the caller has to add it to one. The object
// names fit slots such as on_editValue_textChanged and on_buttonMore_clicked, the pattern Qt uses
// to connect slots by name.
QHBoxLayout *buildValueField(QWidget *parent, const char *layoutName, QSizePolicy::Policy buttonPolicy,
                             QLineEdit *&edit, QPushButton *&more)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QLatin1String(layoutName));
    edit = new QLineEdit(parent);
    edit->setObjectName(QStringLiteral("editValue"));
    edit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    more = new QPushButton(parent);
    more->setObjectName(QStringLiteral("buttonMore"));
    more->setIcon(QIcon(QStringLiteral(":/img/edit_add.png")));
    more->setIconSize(QSize(16, 16));
    more->setSizePolicy(buttonPolicy, QSizePolicy::Fixed);
    row->addWidget(edit);
    row->addWidget(more);
    return row;
}

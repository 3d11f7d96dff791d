/*
 * Builds the script dialog in code, lists the project's rooms and IOs beside the editor, and puts
 * the edited text through the shared checker. The constructor creates the widgets, connects them
 * and fills the tree. After that, clicks drive everything. Check and Ok both end in runCheck,
 * which hands the text to ScriptChecker and writes the outcome to the log, while lines printed by
 * the script arrive through LuaPrinter's signal. The member checkFailed carries the verdict from
 * runCheck back to the Ok handler, which closes the dialog only when it is still false.
 */
#include "script/dialogscripteditor.h"

#include "widgets/formdialogs.h"
#include "widgets/roomicon.h"
#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "script/codeeditor.h"
#include "script/core/scriptchecker.h"
#include "script/iotreeitem.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QTextCharFormat>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>
#include <string>

namespace {
// Passes the byte count along, so a zero byte inside the value does not cut the text short, and an
// empty string gives an empty QString.
QString text(const std::string &value)
{
    return QString::fromUtf8(value.data(), static_cast<int>(value.size()));
}

// Depends on the shownInputs filter in the constructor: a type added to that set without a branch
// here gets the text icon.
QString inputIconPath(const std::string &guiType)
{
    if (guiType == "switch" || guiType == "switch3" || guiType == "switch_long")
        return QStringLiteral(":/img/icon_inter.png");
    if (guiType == "temp")
        return QStringLiteral(":/img/temp.png");
    if (guiType == "time" || guiType == "time_range")
        return QStringLiteral(":/img/icon_clock.png");
    if (guiType == "analog_in")
        return QStringLiteral(":/img/icon_analog.png");
    return QStringLiteral(":/img/text.png"); // "string_in", the last listed type
}

// Outputs reach this function unfiltered, so the last return is a real case and catches whatever
// guiType has no branch above it.
QString outputIconPath(const std::string &guiType)
{
    if (guiType == "light" || guiType == "light_dimmer" || guiType == "light_rgb")
        return QStringLiteral(":/img/icon_light_on.png");
    if (guiType == "timer")
        return QStringLiteral(":/img/icon_clock.png");
    if (guiType == "shutter" || guiType == "shutter_smart")
        return QStringLiteral(":/img/icon_shutter.png");
    if (guiType == "var_int")
        return QStringLiteral(":/img/icon_int.png");
    if (guiType == "var_bool")
        return QStringLiteral(":/img/icon_bool_on.png");
    if (guiType == "scenario")
        return QStringLiteral(":/img/icon_scenario.png");
    if (guiType == "string_in" || guiType == "var_string" || guiType == "string_out")
        return QStringLiteral(":/img/text.png");
    if (guiType == "audio" || guiType == "avreceiver")
        return QStringLiteral(":/img/icon_sound.png");
    if (guiType == "camera")
        return QStringLiteral(":/img/icon_camera_on.png");
    if (guiType == "analog_out")
        return QStringLiteral(":/img/icon_analog.png");
    return QStringLiteral(":/img/icon_unkown.png");
}

// The selectors match object names, so frameHeader and frameContent must stay the same here and in
// the constructor, or the frames lose their look. The log's font is not part of this sheet; it is
// set on the log itself.
const char *dialogStyle =
    "#frameHeader { background: qlineargradient(spread:pad, x1:0, y1:0, x2:0, y2:1, stop:0 #a6a6a6, "
    "stop:0.08 #7f7f7f, stop:0.39999 #717171, stop:0.4 #626262, stop:0.9 #4c4c4c, stop:1 #333333); border: none; }\n"
    "#frameHeader QLabel { color: white; }\n"
    "#frameContent { background: grey; }\n"
    "#frameHeader QPushButton { color: #333; border: 2px solid #555; border-radius: 11px; padding: 5px; "
    "min-width: 80px; background: qradialgradient(cx: 0.3, cy: -0.4, fx: 0.3, fy: -0.4, radius: 1.35, "
    "stop: 0 #fff, stop: 1 #888); }\n"
    "#frameHeader QPushButton:hover { background: qradialgradient(cx: 0.3, cy: -0.4, fx: 0.3, fy: -0.4, "
    "radius: 1.35, stop: 0 #fff, stop: 1 #bbb); }\n"
    "#frameHeader QPushButton:pressed { background: qradialgradient(cx: 0.4, cy: -0.1, fx: 0.4, fy: -0.1, "
    "radius: 1.35, stop: 0 #fff, stop: 1 #ddd); }\n";
} // namespace

DialogScriptEditor::DialogScriptEditor(const QString &script, QWidget *parent)
    : QDialog(parent)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setObjectName(QStringLiteral("DialogScriptEditor"));
    resize(1177, 736);
    setStyleSheet(QLatin1String(dialogStyle));

    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *content = new QFrame(this);
    content->setObjectName(QStringLiteral("frameContent"));
    content->setFrameShape(QFrame::NoFrame);
    auto *contentLayout = new QHBoxLayout(content);
    contentLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    auto *splitter = new QSplitter(Qt::Horizontal, content);
    splitter->setObjectName(QStringLiteral("splitter"));
    auto *pane = new QWidget(splitter);
    pane->setObjectName(QStringLiteral("widget"));
    auto *paneLayout = new QVBoxLayout(pane);
    paneLayout->setObjectName(QStringLiteral("contentVLayout"));
    paneLayout->setContentsMargins(0, 0, 0, 0);
    m_log = new QPlainTextEdit(pane);
    m_log->setObjectName(QStringLiteral("logEdit"));
    m_log->setReadOnly(true);
    m_log->setMaximumHeight(100);
    paneLayout->addWidget(m_log);
    m_tree = new QTreeWidget(splitter);
    m_tree->setObjectName(QStringLiteral("homeTree"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setAlternatingRowColors(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setUniformRowHeights(true);
    m_tree->setAnimated(true);
    m_tree->setColumnCount(2);
    // The order of these two calls fixes the splitter indexes, 0 for the editor pane and 1 for the
    // tree, which the stretch factors further down refer to.
    splitter->addWidget(pane);
    splitter->addWidget(m_tree);
    contentLayout->addWidget(splitter);
    layout->addWidget(content);

    auto *header = new QFrame(this);
    header->setObjectName(QStringLiteral("frameHeader"));
    header->setFrameShape(QFrame::NoFrame);
    header->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *buttons = new QHBoxLayout(header);
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->setContentsMargins(10, 10, 10, 10);
    // The expanding spacer takes the spare width and so keeps the three buttons at the right edge.
    buttons->addItem(new QSpacerItem(357, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_check = new QPushButton(QIcon(QStringLiteral(":/img/checkbox.png")), QString(), header);
    m_check->setObjectName(QStringLiteral("pushButton_Valid"));
    m_ok = new QPushButton(QIcon(QStringLiteral(":/img/dialog-ok.png")), QString(), header);
    m_ok->setObjectName(QStringLiteral("pushButton_Ok"));
    m_cancel = new QPushButton(QIcon(QStringLiteral(":/img/dialog-cancel.png")), QString(), header);
    m_cancel->setObjectName(QStringLiteral("pushButton_Cancel"));
    buttons->addWidget(m_check);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    layout->addWidget(header);
    // Has to come after the three buttons exist, because it writes to them through their pointers;
    // they were created with empty texts.
    retranslate();

    m_editor = new CodeEditor(this);
    m_editor->setPlainText(script);
    m_log->setStyleSheet(QStringLiteral("font: 10pt \"Courier New\";"));
    // The log is already in this layout, so the editor is inserted at index 0 to stand above it.
    // The insertion also makes the pane the editor's parent.
    paneLayout->insertWidget(0, m_editor);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 1);

    // The printer is shared, so an open dialog receives every line it emits, whoever started the
    // script. The connection ends with the dialog.
    connect(LuaPrinter::instance(), &LuaPrinter::print, this, &DialogScriptEditor::print_message);
    // The slots carry names of the on_object_signal form but are connected by hand. Calling
    // QMetaObject::connectSlotsByName as well would run them twice per click.
    connect(m_ok, &QPushButton::clicked, this, &DialogScriptEditor::on_pushButton_Ok_clicked);
    connect(m_check, &QPushButton::clicked, this, &DialogScriptEditor::on_pushButton_Valid_clicked);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &DialogScriptEditor::on_homeTree_itemDoubleClicked);
    connect(m_tree, &QWidget::customContextMenuRequested, this,
            &DialogScriptEditor::on_homeTree_customContextMenuRequested);

    m_tree->setHeaderLabels({tr("Home"), QStringLiteral("id")});
    // Painting is held back until all rows are in and expanded, which spares a repaint for each
    // added row.
    m_tree->setUpdatesEnabled(false);
    // Inputs are listed only when their guiType is in this set; the outputs below are listed
    // without a filter.
    static const std::set<std::string> shownInputs = {"switch", "switch3", "switch_long", "time",
                                                      "time_range", "temp", "analog_in", "string_in"};
    for (Havrel::Room *room : Havrel::RoomList::instance()->rooms) {
        addRoomItem(room);
        // addRoomItem returns nothing, so the new row is fetched as the last top-level one. This
        // holds as long as addRoomItem appends at the end.
        QTreeWidgetItem *roomItem = m_tree->topLevelItem(m_tree->topLevelItemCount() - 1);
        for (Havrel::IOBase *io : room->inputs) {
            if (shownInputs.count(io->guiType))
                fillInputs(roomItem, io);
            QApplication::processEvents();
        }
        for (Havrel::IOBase *io : room->outputs)
            fillOutputs(roomItem, io);
    }
    m_tree->expandAll();
    m_tree->setUpdatesEnabled(true);
    // Comes after expandAll because collapsed rows do not count towards the column's width.
    m_tree->resizeColumnToContents(0);
}

void DialogScriptEditor::retranslate()
{
    setWindowTitle(tr("Script Editor"));
    m_check->setText(tr("Check"));
    m_ok->setText(tr("Ok"));
    m_cancel->setText(tr("Cancel"));
}

// Qt sends LanguageChange when a translator is installed or removed. The event goes on to the base
// class in either case.
void DialogScriptEditor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

// Gives the text as it stands now, even after Cancel, so a caller has to look at the dialog's
// result before using it.
QString DialogScriptEditor::getScript() const
{
    return m_editor->document()->toPlainText();
}

// Adds a room as a top-level row owned by the tree. A room named "Attic" of type "bedroom" gets
// the tip "Attic (bedroom)". Column 1 stays empty, since only IO rows show an id.
void DialogScriptEditor::addRoomItem(Havrel::Room *room)
{
    auto *item = new IOTreeItem(room);
    item->setText(0, text(room->name));
    item->setSizeHint(0, QSize(24, 24));
    item->setIcon(0, QIcon(roomIconPath(room->type)));
    const QString tip = text(room->name) + QStringLiteral(" (") + text(room->type) + QLatin1Char(')');
    item->setToolTip(0, tip);
    item->setStatusTip(0, tip);
    m_tree->addTopLevelItem(item);
    // The count is 1 only right after the first room is added, so that room becomes the current
    // row and later ones leave the selection alone.
    if (m_tree->topLevelItemCount() == 1)
        m_tree->setCurrentItem(item);
}

namespace {
// Shared by inputs and outputs, which differ only in the icon passed in. The icon was chosen by
// guiType, whereas the tip shows the "type" parameter, so the two can speak of different values.
void fillIOItem(QTreeWidgetItem *item, const Havrel::IOBase *io, const QString &icon)
{
    item->setText(0, text(io->param("name")));
    item->setIcon(0, QIcon(icon));
    const QString tip = text(io->param("name")) + QStringLiteral(" (") + text(io->param("type")) + QLatin1Char(')');
    item->setToolTip(0, tip);
    item->setStatusTip(0, tip);
    item->setText(1, text(io->param("id")));
}
} // namespace

// The false marks the row as an input. The room's row takes ownership of it.
void DialogScriptEditor::fillInputs(QTreeWidgetItem *roomItem, Havrel::IOBase *io)
{
    auto *item = new IOTreeItem(io, false);
    fillIOItem(item, io, inputIconPath(io->guiType));
    roomItem->addChild(item);
}

void DialogScriptEditor::fillOutputs(QTreeWidgetItem *roomItem, Havrel::IOBase *io)
{
    auto *item = new IOTreeItem(io, true);
    fillIOItem(item, io, outputIconPath(io->guiType));
    roomItem->addChild(item);
}

void DialogScriptEditor::appendLine(const QString &line, const QColor &colour)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour, Qt::SolidPattern));
    // Must come before the append, because the new text takes the current format. Lines already in
    // the log keep their colours.
    m_log->setCurrentCharFormat(format);
    // Appended as plain text, so markup in a script's output or in an error shows as typed.
    m_log->appendPlainText(line);
}

void DialogScriptEditor::print_message(const QString &msg)
{
    appendLine(msg, Qt::darkCyan);
}

// Runs the current text once and reports it. It only ever sets checkFailed, so the caller has to
// clear the flag first.
void DialogScriptEditor::runCheck()
{
    // Cleared before the run, not after it, so that lines printed by this run stay in the log.
    m_log->clear();
    QString script = m_editor->toPlainText();
    // Only the text before the first null character is checked: with one at index 2 of a
    // five-character text, two characters are run. Without any, indexOf gives -1 and nothing is
    // cut.
    const int zero = static_cast<int>(script.indexOf(QChar(0)));
    if (zero >= 0)
        script.truncate(zero);
    ScriptChecker *checker = ScriptChecker::instance();
    const bool result = checker->execute(script.toUtf8().toStdString());
    // The verdict is taken from hasError and not from message, which can still hold the text of an
    // earlier failure. A script that returns false has not failed: it gets both this line and the
    // green one.
    if (!checker->hasError)
        appendLine(result ? tr("The script returns \"true\"") : tr("The script returns \"false\""), Qt::darkYellow);
    if (!checker->hasError) {
        appendLine(tr("The script was successfully executed."), Qt::darkGreen);
    } else {
        checkFailed = true;
        appendLine(QString::fromStdString(checker->message), Qt::red);
    }
}

void DialogScriptEditor::on_pushButton_Valid_clicked()
{
    // Cleared for each run, otherwise one failure would keep Ok from closing after the script was
    // corrected.
    checkFailed = false;
    runCheck();
}

void DialogScriptEditor::on_pushButton_Ok_clicked()
{
    // Checks again on every Ok, so edits made since the last Check are covered. On failure the
    // dialog stays open with the red message in the log.
    on_pushButton_Valid_clicked();
    if (!checkFailed)
        accept();
}

void DialogScriptEditor::on_homeTree_itemDoubleClicked(QTreeWidgetItem *item, int)
{
    // Room rows are of the same class but have a null io, so a double click on them opens nothing.
    auto *row = dynamic_cast<IOTreeItem *>(item);
    if (row && row->io)
        FormDialogs::showIOProperties(row->io, false, nullptr);
}

void DialogScriptEditor::on_homeTree_customContextMenuRequested(const QPoint &pos)
{
    // The position is in viewport coordinates, as itemAt expects. Below the last row itemAt gives
    // null, the cast passes it on, and no menu appears.
    auto *row = dynamic_cast<IOTreeItem *>(m_tree->itemAt(pos));
    if (!row || !row->io)
        return;
    QMenu menu(m_tree);
    QAction *properties = menu.addAction(QIcon(QStringLiteral(":/img/document-properties.png")), tr("Properties"));
    // The menu is placed by the global cursor position, not by pos. The chosen action takes the
    // double-click path, so both ways open the same form.
    if (UiPrompt::execMenu(&menu, QCursor::pos()) == properties)
        on_homeTree_itemDoubleClicked(row, 0);
}

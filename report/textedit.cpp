#include "report/textedit.h"

#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"

#include <QMap>
#include <algorithm>
#include <QTextEdit>

namespace {

QString fromStd(const std::string &text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString heading(const QString &title, const QString &name)
{
    return name.isEmpty() ? title : QStringLiteral("%1 - %2").arg(title, name);
}

// Each IO once per room, inputs first (an IO of kind 3 stands in both lists).
std::vector<Havrel::IOBase *> roomIOs(const Havrel::Room *room)
{
    std::vector<Havrel::IOBase *> ios;
    for (const auto *list : {&room->inputs, &room->outputs}) {
        for (Havrel::IOBase *io : *list) {
            if (std::find(ios.begin(), ios.end(), io) == ios.end())
                ios.push_back(io);
        }
    }
    return ios;
}

} // namespace

TextEdit::TextEdit(QWidget *parent)
    // A window of its own even with a parent.
    : QMainWindow(parent, Qt::Window)
    , m_edit(new QTextEdit(this))
{
    setObjectName(QStringLiteral("TextEdit"));
    setWindowTitle(tr("Havrel Installer - Report"));
    setCentralWidget(m_edit);
}

void TextEdit::showByRoom(const QString &projectName)
{
    QString html = QStringLiteral("<h1>%1</h1>").arg(heading(tr("By room"), projectName).toHtmlEscaped());
    Havrel::RoomList *list = Havrel::RoomList::instance();
    for (int r = 0; r < list->roomCount(); ++r) {
        const Havrel::Room *room = list->getRoom(r);
        html += QStringLiteral("<h2>%1</h2><ul>").arg(fromStd(room->name).toHtmlEscaped());
        for (Havrel::IOBase *io : roomIOs(room)) {
            html += QStringLiteral("<li>%1 (%2)</li>")
                        .arg(fromStd(io->param("name")).toHtmlEscaped(),
                             fromStd(io->param("type")).toHtmlEscaped());
        }
        html += QStringLiteral("</ul>");
    }
    m_edit->setHtml(html);
}

void TextEdit::showIoList(const QString &projectName)
{
    QString html = QStringLiteral("<h1>%1</h1>").arg(heading(tr("I/O list"), projectName).toHtmlEscaped());
    QMap<QString, QStringList> byType;
    Havrel::RoomList *list = Havrel::RoomList::instance();
    for (int r = 0; r < list->roomCount(); ++r) {
        const Havrel::Room *room = list->getRoom(r);
        for (Havrel::IOBase *io : roomIOs(room)) {
            byType[fromStd(io->param("type"))]
                << QStringLiteral("%1 (%2)").arg(fromStd(io->param("name")), fromStd(room->name));
        }
    }
    for (auto it = byType.cbegin(); it != byType.cend(); ++it) {
        html += QStringLiteral("<h2>%1</h2><ul>").arg(it.key().toHtmlEscaped());
        for (const QString &line : it.value())
            html += QStringLiteral("<li>%1</li>").arg(line.toHtmlEscaped());
        html += QStringLiteral("</ul>");
    }
    m_edit->setHtml(html);
}

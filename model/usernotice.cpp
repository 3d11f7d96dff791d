/*
 * Passes user notices from model code to one process-wide handler, after writing each to the log.
 * The recorder swaps itself in as that handler and restores the earlier one at its end.
 */
#include "model/usernotice.h"

#include <QDebug>
#include <QStringList>

namespace Havrel {

namespace {
UserNotice::Handler &currentHandler()
{
    // Built on first use, so it exists even when called during static initialisation.
    static UserNotice::Handler handler;
    return handler;
}
} // namespace

UserNotice::Handler UserNotice::setHandler(Handler handler)
{
    Handler previous = std::move(currentHandler());
    currentHandler() = std::move(handler);
    return previous;
}

void UserNotice::post(Level level, const QString &text, const QString &title)
{
    UserNotice notice;
    notice.level = level;
    notice.title = title;
    notice.text = text;
    if (level == Critical)
        qWarning().noquote() << "UserNotice (critical):" << text;
    else
        qDebug().noquote() << "UserNotice:" << text;
    // Copy first: a handler may replace itself while it runs.
    Handler handler = currentHandler();
    if (handler)
        handler(notice);
}

UserNoticeRecorder::UserNoticeRecorder()
{
    // The handler captures this, so nested recorders must be destroyed in reverse order of
    // creation; otherwise a destroyed one would be put back.
    m_previous = UserNotice::setHandler([this](const UserNotice &notice) { m_notices.append(notice); });
}

UserNoticeRecorder::~UserNoticeRecorder()
{
    UserNotice::setHandler(std::move(m_previous));
}

QStringList UserNoticeRecorder::texts() const
{
    QStringList result;
    for (const UserNotice &notice : m_notices)
        result.append(notice.text);
    return result;
}

} // namespace Havrel

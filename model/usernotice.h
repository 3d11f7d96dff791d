#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace Havrel {

// How model code tells the user something without popping a window itself. The
// program connects a handler that shows a message box; tests install a recorder.
// Without a handler a notice only goes to the log.
struct UserNotice
{
    enum Level { Information, Warning, Critical };

    Level level = Information;
    QString title;
    QString text;

    using Handler = std::function<void(const UserNotice &)>;

    // Installs the handler (an empty one removes it); returns the previous one.
    static Handler setHandler(Handler handler);
    static void post(Level level, const QString &text, const QString &title = defaultTitle());

    static void information(const QString &text, const QString &title = defaultTitle())
    {
        post(Information, text, title);
    }
    static void warning(const QString &text, const QString &title = defaultTitle())
    {
        post(Warning, text, title);
    }
    static void critical(const QString &text, const QString &title = defaultTitle())
    {
        post(Critical, text, title);
    }

    static QString defaultTitle() { return QStringLiteral("Havrel Installer"); }
};

// Collects every notice posted while it lives, instead of the installed handler,
// and puts that handler back when destroyed. Meant for tests.
class UserNoticeRecorder
{
public:
    UserNoticeRecorder();
    ~UserNoticeRecorder();
    UserNoticeRecorder(const UserNoticeRecorder &) = delete;
    UserNoticeRecorder &operator=(const UserNoticeRecorder &) = delete;

    const QList<UserNotice> &notices() const { return m_notices; }
    QStringList texts() const;
    void clear() { m_notices.clear(); }

private:
    QList<UserNotice> m_notices;
    UserNotice::Handler m_previous;
};

} // namespace Havrel

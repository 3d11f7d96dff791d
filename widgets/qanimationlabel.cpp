/*
 * Plays a movie in a label that fills the widget. Both constructors go through init(), which
 * settles a fixed size and leaves the widget hidden; start() and stop() then switch playback and
 * visibility together.
 */
#include "qanimationlabel.h"

#include <QDebug>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

QAnimationLabel::QAnimationLabel(const QString &animationPath, QWidget *parent)
    : QAnimationLabel(animationPath, QSize(-1, -1), parent)
{
}

QAnimationLabel::QAnimationLabel(const QString &animationPath, const QSize &size, QWidget *parent)
    : QWidget(parent)
{
    init(animationPath, size);
}

QAnimationLabel::~QAnimationLabel()
{
    // Deferred: the destructor may run from a slot of the label or the movie.
    if (m_label) {
        // Detached first, or the base destructor would delete the label at once with the other
        // children.
        m_label->setParent(nullptr);
        m_label->hide();
        m_label->deleteLater();
    }
    // The movie has no parent, so it must be released here.
    if (m_movie) {
        m_movie->stop();
        m_movie->deleteLater();
    }
}

void QAnimationLabel::init(const QString &animationPath, const QSize &requested)
{
    QSize size = requested;
    m_movie = new QMovie(animationPath);
    // A size with either side below 1, such as (-1, -1), is replaced by that of the first frame;
    // (40, 40) is used as given.
    if (size.width() < 1 || size.height() < 1) {
        if (!m_movie->jumpToNextFrame()) {
            qDebug() << "QMovie: failed to jump to next frame";
            qDebug() << "Supported formats:";
            for (const QByteArray &format : QMovie::supportedFormats())
                qDebug() << "\tFormat: " << format;
        }
        size = m_movie->currentImage().size();
        if (size.width() < 1 || size.height() < 1)
            qDebug() << "QMovie: failed to determine size of first frame";
        // Measuring advanced the movie, so it is rewound.
        m_movie->jumpToFrame(0);
    }

    hide();

    m_label = new QLabel(this);
    if (size.isValid())
        m_label->setFixedSize(size);
    else
        m_label->setFixedSize(0, 0);
    m_label->setMovie(m_movie);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    setFixedSize(size.isValid() ? size : QSize(0, 0));
}

void QAnimationLabel::start()
{
    // A repeated start() must not disturb a running movie.
    if (!m_movie || m_movie->state() == QMovie::Running)
        return;
    m_movie->start();
    show();
}

void QAnimationLabel::stop()
{
    if (!m_movie || m_movie->state() != QMovie::Running)
        return;
    m_movie->stop();
    hide();
}

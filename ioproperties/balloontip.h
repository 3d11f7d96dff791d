#pragma once

#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QRect>
#include <QStyle>
#include <QWidget>

class QPropertyAnimation;

// The small square button of a balloon: a cross to close it, or a pin.
class TipButton : public QPushButton
{
    Q_OBJECT
public:
    enum TipButtonRoles { Close = 0, Config = 1 };

    explicit TipButton(TipButtonRoles role = Close, QWidget *parent = nullptr);
    TipButtonRoles role() const { return m_role; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TipButtonRoles m_role;
};

// A frameless tool-tip window with a bold title, an optional 15 x 15 icon and a
// wrapped message in a white rounded body whose arrow points at a screen position.
// It closes from its button, and fades out and closes once the window it belongs to
// moves or resizes. Closing hides it; its owner deletes it.
class BalloonTip : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(ArrowPosition my_arrowPos READ arrowPos WRITE setArrowPos)
public:
    enum ArrowPosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };
    Q_DECLARE_FLAGS(ArrowPositions, ArrowPosition)
    Q_FLAG(ArrowPositions)

    BalloonTip(const QString &title, const QString &text, int duration, QWidget *parent = nullptr);
    BalloonTip(QStyle::StandardPixmap pixmap, const QString &title, const QString &text, int duration,
               QWidget *parent = nullptr);
    BalloonTip(const QPixmap &pixmap, const QString &title, const QString &text, int duration,
               QWidget *parent = nullptr);

    ArrowPosition arrowPos() const { return m_arrowPos; }
    void setArrowPos(ArrowPosition position);
    // Places the balloon so that its arrow tip lies on the global point, the arrow
    // side chosen by the quarter of the screen the point lies in.
    void pointAt(const QPoint &globalPoint);

    QRect bodyRect() const { return m_bodyRect; }
    QRect textRect() const { return m_textRect; }
    QString title() const { return m_title; }
    QString text() const { return m_text; }
    QPixmap icon() const { return m_icon; }
    QPropertyAnimation *fadeAnimation() const { return m_fade; }
    TipButton *closeButton() const { return m_closeButton; }

    // Arrow side for a top-left corner at globalTopLeft on a screen of that size.
    static ArrowPosition arrowPositionFor(const QPoint &globalTopLeft, const QSize &screenSize);
    // Where the window moves so that the arrow tip of a body of that size lies on point.
    static QPoint topLeftFor(const QPoint &point, ArrowPosition position, const QSize &bodySize);

signals:
    void finished();

public slots:
    void show();
    bool close();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void init();
    void createFadeAnimation();
    void computeGeometry();
    void chooseArrowPosition();
    // The arrow and the rounded body as one shape, in the balloon's coordinates.
    QPainterPath outline() const;
    void updateMask();

    QPixmap m_icon;
    QString m_text;
    QString m_title;
    ArrowPosition m_arrowPos = TopLeft;
    QRect m_bodyRect;
    QRect m_textRect;
    int m_duration = 0;
    QPropertyAnimation *m_fade = nullptr;
    TipButton *m_closeButton = nullptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BalloonTip::ArrowPositions)

/*
 * Shows a speech balloon whose arrow tip touches a given screen point and which fades out when its
 * parent window moves or resizes. computeGeometry() measures title and message into m_textRect and
 * m_bodyRect, and the other positions derive from these. The body starts 30 pixels below the
 * window's top, leaving a band above and below for the arrow. outline() gives the one shape used
 * for both mask and painting, so a change of arrow corner needs updateMask() as well as a repaint.
 */
#include "ioproperties/balloontip.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPropertyAnimation>
#include <QScreen>

namespace {

// Off in a normal run; QT_LOGGING_RULES="havrel.balloon.debug=true" shows it.
Q_LOGGING_CATEGORY(lcBalloon, "havrel.balloon", QtInfoMsg)

QFont balloonFont(QFont font, int weight)
{
    font.setWeight(static_cast<QFont::Weight>(weight));
    // A size in pixels keeps the text in step with the fixed pixel offsets of the layout.
    font.setPixelSize(12);
    return font;
}

// The icon fits 15 x 15 points, from as many pixels as the screen has there.
QPixmap iconOf(const QPixmap &pixmap)
{
    // Stays null, which paintEvent() tests to decide where the title starts.
    if (pixmap.isNull())
        return {};
    const qreal ratio = qApp->devicePixelRatio();
    // At a ratio of 2 the side is 30 pixels, and setting the ratio on the result shows them as 15
    // points. A 64 x 32 picture becomes 30 x 15.
    const int side = qRound(15 * ratio);
    QPixmap icon = pixmap.scaled(side, side, Qt::KeepAspectRatio,
                                 ratio > 1 ? Qt::SmoothTransformation : Qt::FastTransformation);
    icon.setDevicePixelRatio(ratio);
    return icon;
}

} // namespace

TipButton::TipButton(TipButtonRoles role, QWidget *parent)
    : QPushButton(parent)
    , m_role(role)
{
}

// Draws the whole button without the base class, so no style frame appears. The coordinates assume
// the 20 x 20 size set in BalloonTip::init().
void TipButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor grey(150, 150, 150);
    painter.setPen(QPen(grey, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(2, 2, 16, 16), 3, 3, Qt::AbsoluteSize);
    if (m_role == Close) {
        painter.setPen(QPen(grey, 3, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
        painter.drawLine(QPointF(6, 6), QPointF(14, 14));
        painter.drawLine(QPointF(6, 14), QPointF(14, 6));
    } else {
        QPainterPath pin;
        pin.addEllipse(QRectF(4, 3, 12, 9));
        pin.addRect(QRectF(8, 3, 4, 4));
        pin.addRect(QRectF(8, 11, 4, 5));
        painter.setPen(Qt::NoPen);
        painter.setBrush(grey);
        painter.drawPath(pin.simplified());
    }
}

BalloonTip::BalloonTip(const QString &title, const QString &text, int duration, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_title(title)
    , m_duration(duration)
{
    init();
}

BalloonTip::BalloonTip(QStyle::StandardPixmap pixmap, const QString &title, const QString &text, int duration,
                       QWidget *parent)
    : QWidget(parent)
    , m_icon(QApplication::style()->standardIcon(pixmap).pixmap(15, 15))
    , m_text(text)
    , m_title(title)
    , m_duration(duration)
{
    init();
}

BalloonTip::BalloonTip(const QPixmap &pixmap, const QString &title, const QString &text, int duration,
                       QWidget *parent)
    : QWidget(parent)
    , m_icon(iconOf(pixmap))
    , m_text(text)
    , m_title(title)
    , m_duration(duration)
{
    init();
}

void BalloonTip::init()
{
    m_closeButton = new TipButton(TipButton::Close, this);
    m_closeButton->setFixedSize(20, 20);

    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    createFadeAnimation();
    // Must come before the lines below, which all work from m_bodyRect.
    computeGeometry();
    // A first choice, made before the balloon is placed; pointAt() chooses again for the real
    // point.
    chooseArrowPosition();
    // For a body 210 wide the button covers x 179 to 199, 11 short of the right edge, and starts 5
    // below the body's top at 30.
    m_closeButton->move(m_bodyRect.width() - 31, 35);
    setFixedSize(m_bodyRect.width() + 60, m_bodyRect.height() + 60);
    updateMask();
    connect(m_closeButton, &QPushButton::clicked, this, &BalloonTip::close);

    // Any move or resize of the window chain the balloon belongs to fades it out.
    for (QWidget *watched = parentWidget(); watched; watched = watched->parentWidget()) {
        // Moving a window sends no Move event to the widgets inside it, so the chain is watched up
        // to the window itself. Without a parent nothing is watched and no fade starts.
        watched->installEventFilter(this);
        if (watched->isWindow())
            break;
    }
}

void BalloonTip::createFadeAnimation()
{
    m_fade = new QPropertyAnimation(this, "windowOpacity", this);
    m_fade->setDuration(m_duration);
    m_fade->setStartValue(0.9);
    m_fade->setEndValue(0.0);
    // The balloon stays readable at first and then goes quickly: at half time the curve stands at
    // 0.125, so the opacity is still about 0.79.
    m_fade->setEasingCurve(QEasingCurve::InCubic);
    connect(m_fade, &QPropertyAnimation::finished, this, &BalloonTip::close);
}

void BalloonTip::computeGeometry()
{
    const QFont titleFont = balloonFont(font(), 700);
    // Measured in the bold font that paintEvent() uses for the title, or a long title would
    // outgrow the body.
    const QRect titleRect = QFontMetrics(titleFont).boundingRect(QRect(10, 10, 500, 500), Qt::TextSingleLine, m_title);
    const int titleWidth = qMax(titleRect.width(), 100);

    setFont(balloonFont(font(), 400));
    // A title 60 wide counts as 100, so the message wraps within 190. A message 40 wide is then
    // widened to 190 and the body becomes 210; one 150 wide keeps its width and gives 170.
    m_textRect = QFontMetrics(font()).boundingRect(QRect(10, 30, titleWidth + 90, 500), Qt::TextWordWrap, m_text);
    if (m_textRect.width() < titleWidth)
        m_textRect.setWidth(titleWidth + 90);
    // The 40 extra pixels of height are 30 for the title above the message and 10 below it.
    m_bodyRect = QRect(0, 0, m_textRect.width() + 20, m_textRect.height() + 40);
}

// Picks the balloon corner that carries the arrow, so that the body extends towards the middle of
// the screen. On 1920 x 1080 the point (1500, 200) gives TopRight; a point exactly on a middle
// line counts as right or lower.
BalloonTip::ArrowPosition BalloonTip::arrowPositionFor(const QPoint &globalTopLeft, const QSize &screenSize)
{
    const bool left = globalTopLeft.x() < screenSize.width() / 2;
    const bool upper = globalTopLeft.y() < screenSize.height() / 2;
    if (upper)
        return left ? TopLeft : TopRight;
    return left ? BottomLeft : BottomRight;
}

void BalloonTip::chooseArrowPosition()
{
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all the previous corner is kept.
    if (!screen)
        return;
    m_arrowPos = arrowPositionFor(pos(), screen->availableSize());
}

// Turns the arrow's tip into the window's position. A 210 x 55 body with BottomRight has its tip
// at (180, 115) in the window, so the window goes 180 left of the point and 115 above it. These
// offsets must match outline().
QPoint BalloonTip::topLeftFor(const QPoint &point, ArrowPosition position, const QSize &bodySize)
{
    const int w = bodySize.width();
    const int h = bodySize.height();
    switch (position) {
    case TopLeft:
        return point + QPoint(-30, 0);
    case TopRight:
        return point + QPoint(-w + 30, 0);
    case BottomLeft:
        return point + QPoint(-30, -h - 60);
    case BottomRight:
        return point + QPoint(-w + 30, -h - 60);
    }
    return point;
}

void BalloonTip::setArrowPos(ArrowPosition position)
{
    m_arrowPos = position;
    m_closeButton->move(m_bodyRect.width() - 31, 35);
    updateMask();
}

void BalloonTip::pointAt(const QPoint &globalPoint)
{
    // chooseArrowPosition() reads pos(), so the window is first put on the point itself; the
    // second move then brings the arrow's tip there.
    move(globalPoint);
    chooseArrowPosition();
    move(topLeftFor(globalPoint, m_arrowPos, m_bodyRect.size()));
    updateMask();
    update();
}

void BalloonTip::show()
{
    qCDebug(lcBalloon) << "void BalloonTip::show()" << m_title << this;
    QWidget::show();
}

bool BalloonTip::close()
{
    qCDebug(lcBalloon) << "bool BalloonTip::close()" << m_title << this;
    // Stopping a fade part-way does not emit the animation's finished(), so close() is not entered
    // a second time from here.
    m_fade->stop();
    emit finished();
    return QWidget::close();
}

bool BalloonTip::eventFilter(QObject *watched, QEvent *event)
{
    // Dragging a window sends many Move events; the first starts the fade and the others let it
    // run on.
    if ((event->type() == QEvent::Move || event->type() == QEvent::Resize)
        && m_fade->state() != QAbstractAnimation::Running)
        m_fade->start();
    return QWidget::eventFilter(watched, event);
}

void BalloonTip::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
}

void BalloonTip::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
}

// The arrow's base lies on the body's edge, between 60 and 90 pixels from the side.
// computeGeometry() makes the body at least 120 wide, so the base always fits.
QPainterPath BalloonTip::outline() const
{
    const int w = m_bodyRect.width();
    const int h = m_bodyRect.height();
    QPolygon arrow;
    switch (m_arrowPos) {
    case TopLeft:
        arrow << QPoint(30, 0) << QPoint(60, 30) << QPoint(90, 30);
        break;
    case TopRight:
        arrow << QPoint(w - 30, 0) << QPoint(w - 60, 30) << QPoint(w - 90, 30);
        break;
    case BottomLeft:
        arrow << QPoint(30, h + 60) << QPoint(60, h + 30) << QPoint(90, h + 30);
        break;
    case BottomRight:
        arrow << QPoint(w - 30, h + 60) << QPoint(w - 60, h + 30) << QPoint(w - 90, h + 30);
        break;
    }
    QPainterPath path;
    path.addPolygon(arrow);
    path.addRoundedRect(QRectF(0, 30, w, h), 5, 5, Qt::AbsoluteSize);
    // Joins arrow and body along their shared edge, so that the pen draws no line across the
    // arrow's base.
    return path.simplified();
}

void BalloonTip::updateMask()
{
    // The window is cut to the balloon's outline: without a compositing manager a
    // translucent window shows black where it is transparent.
    setMask(QRegion(outline().toFillPolygon().toPolygon()));
}

void BalloonTip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // White under the outline's soft edge, so that it looks alike with and
    // without a compositing manager.
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(50, 50, 50, 90), 1));
    painter.setBrush(Qt::white);
    painter.drawPath(outline());

    // m_textRect is measured from the body's top, so the arrow band of 30 is added here.
    const QRect text = m_textRect.translated(0, 30);
    painter.setPen(QColor(20, 20, 20));
    painter.setFont(font());
    painter.drawText(text, Qt::TextWordWrap, m_text);

    painter.setFont(balloonFont(font(), 700));
    painter.setPen(QColor(48, 159, 220));
    // Title and icon sit in the body's top band, above the moved message.
    const int titleLeft = m_textRect.left() + (m_icon.isNull() ? 5 : 20);
    // The point is the text's baseline, at y 50, which is 10 above the message's top at 60.
    painter.drawText(QPoint(titleLeft, m_textRect.top() + 20), m_title);
    if (!m_icon.isNull())
        painter.drawPixmap(QPoint(m_textRect.left(), m_textRect.top() + 8), m_icon);
}

#pragma once

#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

// A waiting animation: an animated image played in a fixed-size label.
// Hidden and stopped until start().
class QAnimationLabel : public QWidget
{
    Q_OBJECT
public:
    QAnimationLabel(const QString &animationPath, QWidget *parent = nullptr);
    QAnimationLabel(const QString &animationPath, const QSize &size, QWidget *parent = nullptr);
    ~QAnimationLabel() override;

    QMovie *movie() const { return m_movie; }
    QLabel *label() const { return m_label; }

public slots:
    void start();
    void stop();

private:
    void init(const QString &animationPath, const QSize &size);

    QPointer<QLabel> m_label;
    QPointer<QMovie> m_movie;
};

#pragma once

#include <QLineEdit>

class QToolButton;

// A filter box: a line edit with a small clear button inside its right edge.
class ClearLineEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit ClearLineEdit(QWidget *parent = nullptr);

    QToolButton *clearButton() const { return m_clearButton; }

public slots:
    void updateCloseButton(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QToolButton *m_clearButton;
};

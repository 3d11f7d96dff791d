#pragma once

#include <QFrame>

class QComboBox;
class QPushButton;

// A choice of IO beside a "..." button, in one frame without margins.
class IOEditorSelection : public QFrame
{
    Q_OBJECT
public:
    explicit IOEditorSelection(QWidget *parent = nullptr);

    QComboBox *comboBox() const { return m_comboBox; }
    QPushButton *button() const { return m_button; }

private:
    QComboBox *m_comboBox = nullptr;
    QPushButton *m_button = nullptr;
};

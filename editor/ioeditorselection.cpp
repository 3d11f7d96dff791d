/*
 * Puts a stretching combo box and a fixed-width button in one row, both owned by the frame as
 * their Qt parent.
 */
#include "editor/ioeditorselection.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>

IOEditorSelection::IOEditorSelection(QWidget *parent)
    : QFrame(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_comboBox = new QComboBox(this);
    m_button = new QPushButton(QStringLiteral("..."), this);
    layout->addWidget(m_comboBox, 1);
    layout->addWidget(m_button, 0);
}

#pragma once

#include <QDialog>

// Installs the wall-panel firmware onto a supported board. Run modally.
class DialogFlashDevice : public QDialog
{
    Q_OBJECT
public:
    explicit DialogFlashDevice(QWidget *parent = nullptr);
};

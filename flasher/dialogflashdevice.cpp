#include "flasher/dialogflashdevice.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

DialogFlashDevice::DialogFlashDevice(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("DialogFlashDevice"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(tr("Flash Remote UI Device"));
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(tr("No supported board is available in this version."), this);
    label->setObjectName(QStringLiteral("labelStatus"));
    layout->addWidget(label);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

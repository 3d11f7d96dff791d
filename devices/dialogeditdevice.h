#pragma once

#include "devices/deviceedit.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollArea;

namespace Havrel {
class Device;
class IOBase;
}

// Edits what a documented device is linked to and how it is set.
class DialogEditDevice : public QDialog
{
    Q_OBJECT
public:
    DialogEditDevice(Havrel::Device *device, QWidget *parent = nullptr);
    ~DialogEditDevice() override;

    // True once OK wrote the edits into the device.
    bool applied = false;

    struct LinkRow
    {
        DeviceEdit::LinkRole role;
        QLabel *label = nullptr;
        QComboBox *combo = nullptr; // null for a role linked to an own IO
    };
    struct ParamRow
    {
        DeviceEdit::ParamSpec spec;
        QLineEdit *lineEdit = nullptr;
        QCheckBox *checkBox = nullptr;
        QComboBox *comboBox = nullptr;
        bool hasValue = false;
        QString value;
        QString initialState;
        QString stateText() const;
    };

    DeviceEdit::Values collectValues() const;
    void refreshLinkState();
    void acceptEdits();

private:
    QGroupBox *linksBox(const DeviceEdit::Values &current);
    QGroupBox *paramsBox(const DeviceEdit::Values &current);
    QGroupBox *undocumentedBox();
    QGroupBox *ownedIOsBox();

    Havrel::Device *m_device = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_warning = nullptr;
    QLabel *m_error = nullptr;
    QList<LinkRow> m_linkRows;
    QList<ParamRow> m_paramRows;
};

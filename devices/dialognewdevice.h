/*
 * Declares the dialog that builds a form from a device template and keeps the outcome for its
 * caller. The caller runs the dialog and, once it is accepted, reads the device, room and notes
 * through the getters. The form can also be driven from code through selectTemplate and setValues.
 */
#pragma once

#include "mqtt/widgetesphomediscovery.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QStringList>
#include <QVariantMap>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QScrollArea;

namespace Havrel {
class Device;
class Room;
}

// Adds a device made from one of the device templates to the project.
class DialogNewDevice : public QDialog
{
    Q_OBJECT
public:
    DialogNewDevice(const QJsonArray &templates, Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogNewDevice() override;

    // Ties one template field to its widgets. The pointers do not own anything: the widgets belong
    // to the form and go with it.
    struct FieldEditor
    {
        QJsonObject spec;
        QWidget *editor = nullptr;
        // Filled only for fields of type multi, where editor is just the container around these
        // boxes.
        QList<QCheckBox *> choiceBoxes;
    };

    // Null until createDevice has succeeded.
    Havrel::Device *createdDevice() const { return m_createdDevice; }
    Havrel::Room *createdRoom() const { return m_createdRoom; }
    QStringList notes() const { return m_notes; }

    bool selectTemplate(const QString &id);
    QJsonObject currentTemplate() const;
    void buildTemplateForm();
    QWidget *fieldEditor(FieldEditor &row, const QVariant &initial);
    QVariant editorValue(const FieldEditor &row) const;
    QVariantMap values() const;
    void setValues(const QVariantMap &values);
    void fieldEdited(const QString &name);
    void syncBrokerHost();
    MqttListener::BrokerInfo brokerFromForm(const QString &host) const;
    void createDevice();
    void applyClimate(const EsphomeDiscovery::Climate &climate);

    WidgetEsphomeDiscovery *discoveryBox() const { return m_discovery; }

private:
    QJsonArray m_templates;
    Havrel::Room *m_room = nullptr;
    QComboBox *m_templateBox = nullptr;
    QLabel *m_description = nullptr;
    WidgetEsphomeDiscovery *m_discovery = nullptr;
    QScrollArea *m_scroll = nullptr;
    QLabel *m_error = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    // One entry per field of the current form, in template order; rebuilt on each change of
    // template.
    QList<FieldEditor> m_editors;
    // Edited values by field name; never cleared, so they carry over between templates.
    QVariantMap m_edited;
    Havrel::Device *m_createdDevice = nullptr;
    Havrel::Room *m_createdRoom = nullptr;
    QStringList m_notes;
};

// The "Device created" dialog with the setup notes; the caller runs and deletes it.
QDialog *showDeviceCreatedNotes(const QString &deviceName, const QStringList &notes, QWidget *parent);

/*
 * Holds the widgets, listener and discovery state of one search-and-import dialog. Searching,
 * listing and importing are separate private steps, and what they gather stays in members between
 * them. The caller reads the outcome and the room through the public getters.
 */
#pragma once

#include "mqtt/core/homeassistantdiscovery.h"
#include "mqtt/core/mqttlistener.h"

#include <QDialog>
#include <QJsonArray>

#include <memory>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTreeWidget;

// Searches a broker for Home Assistant discovery entities, lists them by device
// with what each would become, and imports the checked ones into a room.
class DialogHomeAssistantMqtt : public QDialog
{
    Q_OBJECT

public:
    DialogHomeAssistantMqtt(const QJsonArray &templates, Havrel::Room *room, QWidget *parent = nullptr);
    ~DialogHomeAssistantMqtt() override;

    Havrel::Room *selectedRoom() const;
    const HomeAssistantDiscovery::ImportResult &result() const { return m_result; }

    // Listening time and answer time-out of a search, for tests.
    int listenMs = 3000;
    // Both times are in milliseconds and are plain members, so a test can shorten them on a dialog
    // already built.
    int answerMs = 5000;

    MqttListener *listener() const { return m_listener; }

signals:
    void searchFinished();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refreshProbeHost();
    void setStatus(const QString &text, bool error);
    MqttBroker serverBroker() const;
    void search();
    void onSearchFinished(const QString &error);
    void fillEntityList();
    QList<HomeAssistantDiscovery::Entity> checkedEntities() const;
    void updateImportButton();
    void importChecked();

    QJsonArray m_templates;
    // The raw pointers here and below have no initialiser, so the constructor has to set them
    // before anything reads them.
    MqttListener *m_listener;
    std::unique_ptr<HomeAssistantDiscovery::State> m_state;
    QList<HomeAssistantDiscovery::Entity> m_entities;
    // result() hands this out by reference: copy it if it has to outlive the dialog.
    HomeAssistantDiscovery::ImportResult m_result;
    bool m_probeHostEdited = false;
    bool m_credentialsEdited = false;

    QLineEdit *m_serverHost;
    QSpinBox *m_serverPort;
    QLineEdit *m_serverUser;
    QLineEdit *m_serverPassword;
    QLineEdit *m_probeHost;
    QLineEdit *m_prefix;
    QPushButton *m_searchButton;
    QLabel *m_status;
    QTreeWidget *m_entityList;
    QComboBox *m_room;
    QLabel *m_labelError;
    QDialogButtonBox *m_buttons;
};

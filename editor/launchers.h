#pragma once

class HomePage;
class QTreeWidgetItem;

// The larger creation tools of the add menu: a device from a template, one
// Zigbee2MQTT IO, a Home Assistant MQTT discovery import and the Hue wizard.
// Their dialogs are reached through the page's dialog openers; what they created
// gets its items in the home tree.
class Launchers
{
public:
    explicit Launchers(HomePage &page);

    void addDeviceFromTemplate();
    void openZigbee2mqttDevice();
    void openHomeAssistantDiscovery();
    void openHueWizard();

private:
    HomePage &m_page;
};

// Refreshes the text of a device, input or output item; leaves anything else.
void updateIOItemText(QTreeWidgetItem *item);

#pragma once

#include "model/params.h"

#include <QDialog>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QStandardItemModel>

#include <memory>

class MqttListener;
class QAnimationLabel;

namespace Ui {
class DialogZigbee2mqtt;
}

// Lists the devices of a Zigbee2MQTT gateway from its broker; the expose chosen
// becomes the params of one Mqtt IO, which the caller creates.
class DialogZigbee2mqtt : public QDialog
{
    Q_OBJECT

public:
    // Roles of the tree's items: the expose on its Name item, the device on its row.
    static constexpr int ExposeRole = Qt::UserRole + 1;
    static constexpr int DeviceRole = Qt::UserRole + 2;

    explicit DialogZigbee2mqtt(QWidget *parent = nullptr);
    ~DialogZigbee2mqtt() override;

    Params getParams() const { return m_params; }

    MqttListener *listener() const { return m_listener; }
    QStandardItemModel *model() { return &m_model; }

public slots:
    void messageReceived(const QByteArray &message);

private slots:
    void on_pushButtonConnect_clicked();
    void on_pushButtonLoadDemo_clicked();
    void on_buttonBox_accepted();
    void brokerAccepted();
    void listening();
    void listenerFinished(const QString &error);

private:
    void showIdle();
    void addDevice(const QJsonObject &device);
    void setFieldsEnabled(bool enabled);
    void stopAnimation();

    std::unique_ptr<Ui::DialogZigbee2mqtt> m_form;
    Params m_params;
    QStandardItemModel m_model;
    MqttListener *m_listener = nullptr;
    QPointer<QAnimationLabel> m_animation;
};

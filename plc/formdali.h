#pragma once

#include <QList>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

class DialogDaliDeviceConfig;
class QAnimationLabel;
class QListWidgetItem;
class QMenu;
class QTimer;

namespace Ui {
class FormDali;
}

// Commissioning of DALI line 1 of the controller's DALI master: addressing,
// the lights that answer, switching a light, a group or the whole line, group
// membership and device parameters. Every action is a controller command sent
// through the process-wide link; the page keeps only what the controller last
// reported.
class FormDali : public QWidget
{
    Q_OBJECT
public:
    explicit FormDali(QWidget *parent = nullptr);
    ~FormDali() override;

    // Starts the page afresh: waits for the line to be ready, then lists the lights.
    void Init();

    // Period of the addressing-status poll (500 ms by default).
    void setAddressingPollInterval(int ms) { m_pollIntervalMs = ms; }
    int addressingPollInterval() const { return m_pollIntervalMs; }
    bool isBusy() const { return !loader.isNull(); }
    bool isPolling() const { return !addressingTimer.isNull(); }
    QList<bool> usedAddressList() const { return usedAddresses; }
    QStringList groupFlagList() const { return groupFlags; }

signals:
    void closeDaliForm();

public slots:
    void on_buttonAddressing_clicked();
    void on_buttonCentralOn_clicked();
    void on_buttonCentralOff_clicked();
    void on_pushButton_clicked();
    void on_listLights_currentItemChanged(QListWidgetItem *current, QListWidgetItem *previous);
    void on_listLights_customContextMenuRequested(QPoint pos);
    void on_buttonOn_clicked();
    void on_buttonOff_clicked();
    void on_buttonBlink_clicked();
    void on_buttonBlinkStop_clicked();
    void on_buttonAdvanced_clicked();
    void on_sliderLight_sliderReleased();
    void on_comboGroups_currentIndexChanged(int index);
    void on_listGroups_customContextMenuRequested(QPoint pos);
    void on_buttonGrpOn_clicked();
    void on_buttonGrpOff_clicked();
    void on_buttonGrpBlink_clicked();
    void on_buttonGrpBlinkStop_clicked();

    void newAddressing();
    void expansionAddressing();
    void addToGroup();
    void delFromGroup();
    void deleteAddress();
    void changeAddress(int new_address);
    void addressingInProgress_cb();

    // Reply slots, called by name by the controller link.
    void Init_cb(QString cmd, QString res);
    void searchDevices_cb(QString cmd, QString res);
    void addressingStatus_cb(QString cmd, QString res);
    void LoadGroups_cb(QString cmd, QString res);
    void modifyGroup_cb(QString cmd, QString res);
    void advancedInfo_cb(QString cmd, QString res);

protected:
    void changeEvent(QEvent *event) override;

private:
    void showLoading();
    void hideLoading();
    void LoadGroups();
    void ShowGroup(int group);
    void sendDeviceInfo();

    void send(const QString &command, const char *replySlot = nullptr);
    void startAddressingPoll();
    void stopAddressingPoll();
    void linkDown();
    // Address of the light list's current item; 0 when it is not a light.
    int selectedAddress() const;
    int chosenGroup() const;
    bool groupCursorValid() const;

    Ui::FormDali *ui;
    QMenu *addressingMenu = nullptr;
    QPointer<QTimer> addressingTimer;
    QList<bool> usedAddresses;
    // Items of the addresses where a device answered, in address order.
    QList<QPair<QListWidgetItem *, int>> lights;
    // Index in `lights` of the light asked next while memberships load; -1
    // (past the last light) when no load runs.
    int groupCursor = -1;
    QStringList groupFlags;
    QPointer<QAnimationLabel> loader;
    int currentGroup = 0;

    int m_pollIntervalMs = 500;
    // A status request of the poll awaits its reply: the next ticks skip.
    bool m_pollOutstanding = false;
    // A change of membership was answered while the page was busy for
    // another reason: the memberships are loaded again once it is idle.
    bool m_groupsReloadPending = false;
    QPointer<DialogDaliDeviceConfig> m_deviceDialog;
};

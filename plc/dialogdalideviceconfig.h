#pragma once

#include <QDialog>

namespace Ui {
class DialogDaliDeviceConfig;
}

// Shows and edits the six parameters of one DALI device. It sends and keeps
// nothing: the DALI line page fills it from the controller's reply and reads
// the values back when the user confirms.
class DialogDaliDeviceConfig : public QDialog
{
    Q_OBJECT
public:
    explicit DialogDaliDeviceConfig(QWidget *parent = nullptr);
    ~DialogDaliDeviceConfig() override;

    // Each setter brings a value outside its spin box's range to the nearer bound.
    void setFadeRate(int value);
    void setFadeTime(int value);
    void setMaxValue(int value);
    void setMinValue(int value);
    void setSystemFailureLevel(int value);
    void setPowerOnLevel(int value);

    int fadeRate() const;
    int fadeTime() const;
    int maxValue() const;
    int minValue() const;
    int systemFailureLevel() const;
    int powerOnLevel() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogDaliDeviceConfig *ui;
};

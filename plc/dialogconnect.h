#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class DialogConnect;
}

// Asks for the controller's IP address; OK stores it as the controller host and,
// unless opened only to choose the address, connects the controller link.
class DialogConnect : public QDialog
{
    Q_OBJECT
public:
    explicit DialogConnect(bool hostOnly, QWidget *parent = nullptr);
    ~DialogConnect() override;

    // Address of the maker's support pages behind the help text's link.
    static QString supportUrl();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_buttonBox_accepted();

private:
    void fillSupportLink();

    Ui::DialogConnect *ui;
    bool hostOnly;
};

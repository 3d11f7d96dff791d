#pragma once

#include <QDialog>

namespace Ui {
class DialogOptions;
}

// The program's options: interface language (taken at the next start) and the
// default controller address.
class DialogOptions : public QDialog
{
    Q_OBJECT
public:
    explicit DialogOptions(QWidget *parent = nullptr);
    ~DialogOptions() override;

    // Writes the choices; the opener calls it after exec() returned Accepted.
    void applySettings();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::DialogOptions *ui;
};

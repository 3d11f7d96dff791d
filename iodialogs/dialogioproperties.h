#pragma once

#include "model/params.h"

#include <QDialog>

class WidgetIOProperties;

namespace Havrel {
class IOBase;
}

namespace Ui {
class DialogIOProperties;
}

// The modal frame around the parameter editor of one IO: editable with OK and
// Cancel, or read-only with Close. It edits a copy; the opener takes the edited
// parameters after acceptance and decides what to do with them.
class DialogIOProperties : public QDialog
{
    Q_OBJECT
public:
    DialogIOProperties(const Params &params, bool editable, QWidget *parent = nullptr);
    DialogIOProperties(Havrel::IOBase *io, bool editable, QWidget *parent = nullptr);
    ~DialogIOProperties() override;

    Params getParams() const;
    WidgetIOProperties *editor() const { return m_editor; }

private slots:
    void on_buttonBox_accepted();

private:
    Ui::DialogIOProperties *ui;
    WidgetIOProperties *m_editor = nullptr;
};

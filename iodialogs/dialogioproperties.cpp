/*
 * Puts a WidgetIOProperties editor into the dialog; the editor holds the values, and getParams
 * reads them from it whenever asked.
 */
#include "iodialogs/dialogioproperties.h"
#include "ui_dialogioproperties.h"

#include "widgets/uiprompt.h"
#include "ioproperties/widgetioproperties.h"
#include "model/iobase.h"

DialogIOProperties::DialogIOProperties(const Params &params, bool editable, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogIOProperties)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->setupUi(this);
    m_editor = new WidgetIOProperties(params, editable, this);
    ui->verticalLayout->insertWidget(0, m_editor);
    if (!editable)
        ui->buttonBox->setStandardButtons(QDialogButtonBox::Close);
}

// A null io opens the editor on an empty parameter set.
DialogIOProperties::DialogIOProperties(Havrel::IOBase *io, bool editable, QWidget *parent)
    : DialogIOProperties(io ? io->params() : Params(), editable, parent)
{
}

DialogIOProperties::~DialogIOProperties()
{
    delete ui;
}

Params DialogIOProperties::getParams() const
{
    return m_editor->getParams();
}

void DialogIOProperties::on_buttonBox_accepted()
{
    // On a validation error the dialog stays open with the input kept, so OK leads to acceptance
    // only once this check passes.
    const QString error = m_editor->validationError();
    if (!error.isEmpty()) {
        UiPrompt::warning(this, tr("Havrel Installer"), error);
        return;
    }
    accept();
}

/*
 * Holds what the dialogs for new IOs have in common: window set-up, styled labels, the button box,
 * scaling parameters and access to the controller. The free functions work on a dialog or widget
 * passed in, while NewIODialogBase keeps the room and calls the derived retranslate() when the
 * language changes. Accepting is left to the derived dialog, so that it can check its fields
 * before closing.
 */
#include "iodialogs/newiodialog.h"

#include "ioproperties/formanalogproperties.h"
#include "model/iobase.h"
#include "model/textutils.h"
#include "model/ioxml.h"
#include "plc/wagoconnect.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>

namespace NewIODialog {

void setUpWindow(QDialog *dialog, const QString &iconPath)
{
    // Changing window flags hides a visible window, so this belongs in the constructor, before the
    // dialog is shown.
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setModal(true);
    if (!iconPath.isEmpty())
        dialog->setWindowIcon(QIcon(iconPath));
    // Child widgets inherit the dialog's font, so the weight is set once here for the whole form.
    QFont normal = dialog->font();
    normal.setWeight(QFont::Normal);
    dialog->setFont(normal);
}

QLabel *helpLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(126, 126, 126); font-style: italic;"));
    return label;
}

QLabel *errorLabel(QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    // An explicit hide() survives the showing of the parent, so the message stays out of sight
    // until a caller shows it.
    label->hide();
    return label;
}

QDialogButtonBox *addButtonBox(QDialog *dialog, QBoxLayout *layout, bool withLine)
{
    if (withLine) {
        auto *line = named<QFrame>(dialog, "line");
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
    }
    auto *box = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    // The dialogs' on_buttonBox_ slots are matched against this name by connectSlotsByName().
    box->setObjectName(QStringLiteral("buttonBox"));
    // Cancel closes the dialog directly. accepted() is deliberately not connected to accept(), as
    // that would close the form before its input is checked.
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(box);
    return box;
}


std::string typedNumber(double value, int decimals)
{
    return plainNumberText(value, decimals).toStdString();
}

void addScaling(Params &params, const FormAnalogProperties *scaling, bool withStep)
{
    // As many decimals as the form's fields show.
    auto decimals = [scaling](const char *field) {
        const auto *spin = scaling->findChild<QDoubleSpinBox *>(QString::fromLatin1(field));
        // Falls back to two decimals when the form has no field of that name.
        return spin ? spin->decimals() : 2;
    };
    params.add("unit", toStd(scaling->getUnit()));
    params.add("coeff_a", typedNumber(scaling->getCoeff(), decimals("spin_coeff")));
    params.add("coeff_b", typedNumber(scaling->getOffset(), decimals("spin_offset")));
    if (withStep)
        params.add("step", typedNumber(scaling->getStep(), decimals("spin_step")));
}

// The first IO on a host enters that host in the shared map as true. Later ones take the stored
// value, so if it has since become false, they get false and the entry is not overwritten.
void applyWago841(Havrel::IOBase *io)
{
    if (!io)
        return;
    const std::string host = io->param("host");
    auto found = Havrel::wago841ByHost.find(host);
    if (found == Havrel::wago841ByHost.end())
        found = Havrel::wago841ByHost.emplace(host, true).first;
    io->setParam("wago_841", flag(found->second));
}

// Returns nothing and does not test the connection first, so a caller that depends on one has to
// ask isConnected() itself, as startDetection() does.
void sendToController(const QString &command)
{
    WagoConnect::Instance().SendCommand(command, nullptr, QString());
}

} // namespace NewIODialog

NewIODialogBase::NewIODialogBase(Havrel::Room *room, QWidget *parent)
    : QDialog(parent)
    , m_room(room)
{
}

void NewIODialogBase::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    // The test is essential: setting the font or window title also sends change events, some of
    // them before the form's widgets exist, and retranslate() itself sets the title.
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

// Call it once per dialog, since a widget takes a single top-level layout. The returned pointers
// belong to the dialog's widget tree, and the texts are left blank for retranslate().
NewIODialogBase::Frame NewIODialogBase::buildFrame(const char *objectName)
{
    setObjectName(QString::fromLatin1(objectName));
    Frame f;
    f.top = new QVBoxLayout(this);
    f.groupBox = NewIODialog::named<QGroupBox>(this, "groupBox");
    f.top->addWidget(f.groupBox);
    f.box = new QVBoxLayout(f.groupBox);
    f.label = NewIODialog::named<QLabel>(f.groupBox, "label");
    f.name = NewIODialog::named<QLineEdit>(f.groupBox, "edit_name");
    f.box->addWidget(f.label);
    f.box->addWidget(f.name);
    return f;
}

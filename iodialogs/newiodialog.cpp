#include "iodialogs/newiodialog.h"

#include "model/iobase.h"
#include "model/ioxml.h"
#include "plc/wagoconnect.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QFont>
#include <QIcon>
#include <QLabel>

namespace NewIODialog {

void setUpWindow(QDialog *dialog, const QString &iconPath)
{
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog->setModal(true);
    if (!iconPath.isEmpty())
        dialog->setWindowIcon(QIcon(iconPath));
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
    box->setObjectName(QStringLiteral("buttonBox"));
    QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(box);
    return box;
}

std::string utf8(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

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

void sendToController(const QString &command)
{
    WagoConnect::Instance().SendCommand(command, nullptr, QString());
}

} // namespace NewIODialog

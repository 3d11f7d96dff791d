/*
 * Two creation forms for sound devices. DialogNewAudio has one tab per kind of player, and the tab
 * that is open on OK decides which fields are checked and which parameters are stored; its detect
 * button runs DialogDetectSqueezebox and copies the chosen player into the fields.
 * DialogNewAVReceiver asks for name, model and host. Both check before they create, hand the
 * parameters to the room list, keep the result in m_io and close through accept.
 */
#include "iodialogs/dialognewaudio.h"

#include "widgets/uiprompt.h"
#include "iodialogs/dialogdetectsqueezebox.h"
#include "model/params.h"
#include "model/roomlist.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using NewIODialog::named;

namespace {
// Shown in the server field until typing or a detection replaces it.
const QString DefaultServer = QStringLiteral("192.168.0.10");
} // namespace

// ---- DialogNewAudio ----

DialogNewAudio::DialogNewAudio(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_sound.png"));
    setObjectName(QStringLiteral("DialogNewAudio"));
    setFixedSize(367, 442);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *top = new QVBoxLayout(this);
    label = named<QLabel>(this, "label");
    edit_name = named<QLineEdit>(this, "edit_name");
    top->addWidget(label);
    top->addWidget(edit_name);
    tabWidget = named<QTabWidget>(this, "tabWidget");
    top->addWidget(tabWidget);

    auto *squeeze = named<QWidget>(tabWidget, "tabSqueezebox");
    auto *sLayout = new QVBoxLayout(squeeze);
    label_2 = named<QLabel>(squeeze, "label_2");
    edit_ip = named<QLineEdit>(squeeze, "edit_ip");
    label_4 = named<QLabel>(squeeze, "label_4");
    edit_mac = named<QLineEdit>(squeeze, "edit_mac");
    pushButton = named<QPushButton>(squeeze, "pushButton");
    label_3 = NewIODialog::helpLabel(squeeze);
    label_3->setObjectName(QStringLiteral("label_3"));
    // A braced list in a range-for needs one element type, hence the casts to QWidget.
    for (QWidget *w : {static_cast<QWidget *>(label_2), static_cast<QWidget *>(edit_ip),
                       static_cast<QWidget *>(label_4), static_cast<QWidget *>(edit_mac)})
        sLayout->addWidget(w);
    auto *detectRow = new QHBoxLayout;
    detectRow->addStretch();
    detectRow->addWidget(pushButton);
    sLayout->addLayout(detectRow);
    sLayout->addWidget(label_3);
    sLayout->addStretch();
    // The order of the addTab calls matters: this page gets index 0 and the next one 1, and both
    // retranslate and on_buttonBox_accepted rely on these numbers. The titles are set by
    // retranslate.
    tabWidget->addTab(squeeze, QString());

    auto *roon = named<QWidget>(tabWidget, "tabRoon");
    auto *rLayout = new QVBoxLayout(roon);
    label_5 = named<QLabel>(roon, "label_5");
    edit_roon_zid = named<QLineEdit>(roon, "edit_roon_zid");
    label_6 = NewIODialog::helpLabel(roon);
    label_6->setObjectName(QStringLiteral("label_6"));
    rLayout->addWidget(label_5);
    rLayout->addWidget(edit_roon_zid);
    rLayout->addWidget(label_6);
    rLayout->addStretch();
    tabWidget->addTab(roon, QString());

    label_error_empty = NewIODialog::errorLabel(this);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    top->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
    retranslate();
    // on_pushButton_clicked and on_buttonBox_accepted are found by object name; renaming a widget
    // without its slot would cut the connection.
    QMetaObject::connectSlotsByName(this);
    tabWidget->setCurrentIndex(0);
}

DialogNewAudio::~DialogNewAudio() = default;

void DialogNewAudio::retranslate()
{
    setWindowTitle(tr("New Audio player"));
    label->setText(tr("Item name :"));
    tabWidget->setTabText(0, tr("Squeezebox"));
    tabWidget->setTabText(1, tr("Roon Player"));
    label_2->setText(tr("Logitech Media Server IP address:"));
    edit_ip->setText(DefaultServer);
    label_4->setText(tr("MAC address of the Squeezebox :"));
    pushButton->setText(tr("Detect..."));
    label_3->setText(tr("Please enter the IP address of Logitech Media Server and the ID of the Squeezebox. The MAC "
                        "address can be found in the &quot;Settings&quot; menu of Squeezebox Server int the tab "
                        "Informations."));
    label_5->setText(tr("Roon Zone ID :"));
    edit_roon_zid->clear();
    label_6->setText(tr("You can find the Roon Zone ID of your player using <span style=\"font-style:normal;\">%1</span> "
                        "directly on the Havrel Server.")
                         .arg(QStringLiteral("havrel_roon --list")));
    label_error_empty->setText(tr("Please enter a name for this item.."));
}

void DialogNewAudio::on_pushButton_clicked()
{
    DialogDetectSqueezebox detect(nullptr);
    // Runs before the search dialog opens, so a hook can change its settings ahead of the first
    // search.
    if (m_discoverySetup)
        m_discoverySetup(&detect);
    if (UiPrompt::exec(&detect) != QDialog::Accepted)
        return;
    // OK is possible without a chosen row; then the fields stay as they were, just as after
    // Cancel.
    const std::optional<SqueezePlayer> player = detect.selectedPlayer();
    if (!player)
        return;
    edit_ip->setText(player->server);
    edit_mac->setText(player->id);
    // A detection also overwrites a name typed before.
    edit_name->setText(player->name);
}

void DialogNewAudio::on_buttonBox_accepted()
{
    // Just the open tab counts: with index 1 the zone ID must be filled, and an empty MAC field is
    // no obstacle. The name is tested first, and one message is shown at a time.
    const bool roon = tabWidget->currentIndex() == 1;
    QString problem;
    if (edit_name->text().isEmpty())
        problem = tr("Please enter a name for this item..");
    else if (roon && edit_roon_zid->text().isEmpty())
        problem = tr("Please enter valid Roon Zone ID");
    else if (!roon && edit_mac->text().isEmpty())
        problem = tr("Please enter valid Squeezebox ID");
    if (!problem.isEmpty()) {
        // The label serves three messages, so its text is set anew before it is shown.
        label_error_empty->setText(problem);
        label_error_empty->show();
        return;
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    if (roon) {
        params.add("zone_id", toStd(edit_roon_zid->text()));
        // A zone keeps its own ID under zone_id and gets a generated one as id, whereas the other
        // branch stores the typed MAC address as id directly.
        params.add("id", Havrel::makeUniqueId("io_"));
        params.add("type", "roon");
    } else {
        params.add("host", toStd(edit_ip->text()));
        params.add("id", toStd(edit_mac->text()));
        // Fixed here; the same number is the detection dialog's default for cliPort.
        params.add("port", "9090");
        params.add("type", "slim");
    }
    m_io = Havrel::RoomList::instance()->createAudio(params, m_room);
    accept();
}

// ---- DialogNewAVReceiver ----

DialogNewAVReceiver::DialogNewAVReceiver(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QString());
    setObjectName(QStringLiteral("DialogNewAVReceiver"));
    resize(415, 221);
    auto *top = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    label = named<QLabel>(this, "label");
    lineEditName = named<QLineEdit>(this, "lineEditName");
    label_2 = named<QLabel>(this, "label_2");
    comboBoxType = named<QComboBox>(this, "comboBoxType");
    label_3 = named<QLabel>(this, "label_3");
    lineEditHost = named<QLineEdit>(this, "lineEditHost");
    // A starting text to be edited; retranslate leaves it alone.
    lineEditHost->setText(QStringLiteral("192.168.0.0"));
    form->addRow(label, lineEditName);
    form->addRow(label_2, comboBoxType);
    form->addRow(label_3, lineEditHost);
    top->addLayout(form);
    labelError = NewIODialog::errorLabel(this);
    labelError->setObjectName(QStringLiteral("labelError"));
    top->addWidget(labelError);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
    // First the text shown, then the value stored as the model parameter. on_buttonBox_accepted
    // reads the item data, so the entry with a model number in brackets is saved as its short
    // lower-case name, and a shown text can change without altering what is stored.
    const std::pair<const char *, const char *> models[] = {
        {"Pioneer", "pioneer"}, {"Denon", "denon"}, {"Onkyo", "onkyo"},
        {"Marantz", "marantz"}, {"Yamaha", "yamaha"}, {"HifiRose (RS520)", "hifirose"},
    };
    for (const auto &[shown, model] : models)
        comboBoxType->addItem(QString::fromLatin1(shown), QString::fromLatin1(model));
    retranslate();
    QMetaObject::connectSlotsByName(this);
}

DialogNewAVReceiver::~DialogNewAVReceiver() = default;

void DialogNewAVReceiver::retranslate()
{
    setWindowTitle(tr("Add an A/V Receiver"));
    label->setText(tr("Name:"));
    label_2->setText(tr("Type of A/V Receiver:"));
    label_3->setText(tr("Host:"));
    // One text is enough, as an empty name is the one entry refused here.
    labelError->setText(tr("Please enter a name for this item.."));
}

void DialogNewAVReceiver::on_buttonBox_accepted()
{
    if (lineEditName->text().isEmpty()) {
        labelError->show();
        return;
    }
    Params params;
    params.add("name", toStd(lineEditName->text()));
    // The first model added becomes current by itself, so a model is chosen even if the user
    // doesn't touch the box.
    params.add("model", toStd(comboBoxType->currentData().toString()));
    params.add("host", toStd(lineEditHost->text()));
    params.add("visible", "true");
    params.add("type", "AVReceiver");
    m_io = Havrel::RoomList::instance()->createAVReceiver(params, m_room);
    accept();
}

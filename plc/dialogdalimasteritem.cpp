/*
 * Edits one list entry through a type combo box and a set of spin boxes for each type, and writes
 * the result into the tree item. One index ties the parts together: typeNames(), typeLabel(),
 * m_spins and the switch in fillItem() all follow the same order of types. The constructor loads
 * an existing item through itemDevice(), and OK goes through fillItem(), which changes the stored
 * data and the visible texts together.
 */
#include "plc/dialogdalimasteritem.h"
#include "ui_dialogdalimasteritem.h"

#include <QIcon>
#include <QEvent>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

// For display only: items and the combo box data carry the untranslated name, so stored entries do
// not depend on the language.
QString typeLabel(int index)
{
    switch (index) {
    case 0: return DialogDaliMasterItem::tr("Dali Ballast");
    case 1: return DialogDaliMasterItem::tr("Dali Ballast Group");
    case 2: return DialogDaliMasterItem::tr("Multi Sensor Type 1");
    case 3: return DialogDaliMasterItem::tr("Push Button Sensor Type 1");
    case 4: return DialogDaliMasterItem::tr("Multi Sensor Type 2");
    case 5: return DialogDaliMasterItem::tr("Push Button Sensor Type 2");
    default: return QString();
    }
}

} // namespace

DialogDaliMasterItem::DialogDaliMasterItem(QTreeWidget *list, QTreeWidgetItem *item, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogDaliMasterItem), m_list(list), m_item(item)
{
    // Must come first, since m_spins collects pointers to widgets created here.
    ui->setupUi(this);
    // Spin boxes of each page, in the order of the type's numbers.
    m_spins = {
        {ui->spinBox1_addr},
        {ui->spinBox2_addr},
        {ui->spinBox3_addrPresence, ui->spinBox3_addrLight, ui->spinBox3_timeout},
        {ui->spinBox4_addr1, ui->spinBox4_addr2, ui->spinBox4_addr3, ui->spinBox4_addr4},
        {ui->spinBox5_addrPresence, ui->spinBox5_addrLight, ui->spinBox5_addrIR, ui->spinBox5_timeout},
        {ui->spinBox6_addr},
    };
    fillTypes();
    ui->comboBox->setCurrentIndex(0);
    ui->stackedWidget->setCurrentIndex(0);
    if (m_item) {
        const DaliMasterCsv::Device d = itemDevice(m_item);
        // A type that is not in the combo box gives -1, and the dialog then stays on the first
        // type with the form's own values. "MultiSensorType2" gives 4, and its four numbers go
        // into the four boxes of that row.
        const int index = ui->comboBox->findData(d.type);
        if (index >= 0) {
            ui->comboBox->setCurrentIndex(index);
            const QList<QSpinBox *> &spins = m_spins.at(index);
            for (int i = 0; i < spins.size(); ++i)
                spins.at(i)->setValue(d.numbers[size_t(i)]); // clamped to the box's range
        }
    }
}

DialogDaliMasterItem::~DialogDaliMasterItem()
{
    delete ui;
}

void DialogDaliMasterItem::fillTypes()
{
    const QStringList &types = DaliMasterCsv::typeNames();
    // The first call adds the entries; later calls change only their texts, so the selected type
    // survives a language change.
    if (ui->comboBox->count() == 0) {
        for (int i = 0; i < types.size(); ++i)
            ui->comboBox->addItem(typeLabel(i), types.at(i));
    } else {
        for (int i = 0; i < types.size(); ++i)
            ui->comboBox->setItemText(i, typeLabel(i));
    }
}

void DialogDaliMasterItem::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        fillTypes();
    }
    QDialog::changeEvent(event);
}

void DialogDaliMasterItem::on_buttonBox_accepted()
{
    const int index = ui->comboBox->currentIndex();
    if (index < 0 || index >= m_spins.size())
        return;
    // A new item is created only on OK, so cancelling leaves the list unchanged. The list takes
    // ownership of it, and it must not be null when no item was given.
    if (!m_item) {
        m_item = new QTreeWidgetItem;
        m_list->addTopLevelItem(m_item);
    }
    // Numbers the type does not use are stored as 0, which also wipes what a former type left:
    // changing from four buttons to a group clears the last three.
    int n[4] = {0, 0, 0, 0};
    const QList<QSpinBox *> &spins = m_spins.at(index);
    for (int i = 0; i < spins.size() && i < 4; ++i)
        n[i] = spins.at(i)->value();
    fillItem(m_item, ui->comboBox->itemData(index).toString(), n[0], n[1], n[2], n[3]);
    accept();
}

void DialogDaliMasterItem::fillItem(QTreeWidgetItem *item, const QString &type, int n1, int n2, int n3, int n4)
{
    if (!item)
        return;
    // The data is stored before the type is looked up, so an unknown type is kept in the item
    // while its texts and icon stay as they were.
    item->setData(0, TypeRole, type);
    const int n[4] = {n1, n2, n3, n4};
    for (int i = 0; i < 4; ++i)
        item->setData(0, FirstNumberRole + i, n[i]);

    const int index = int(DaliMasterCsv::typeNames().indexOf(type));
    QString addresses;
    QString timeout;
    // Timeouts go to a column of their own: MultiSensorType1 with 5, 6, 300 shows addresses 5 and
    // 6 in column 1 and "300 ms" in column 2. For MultiSensorType2 the timeout is the fourth
    // number.
    switch (index) {
    case 0: addresses = tr("Address: %1").arg(n1); break;
    case 1: addresses = tr("Group address: %1").arg(n1); break;
    case 2:
        addresses = tr("Presence_address: %1 Light_address: %2").arg(n1).arg(n2);
        timeout = tr("%1 ms").arg(n3);
        break;
    case 3: addresses = tr("Button1: %1 Button2: %2 Button3: %3 Button4: %4").arg(n1).arg(n2).arg(n3).arg(n4); break;
    case 4:
        addresses = tr("Presence_address: %1 Light_address: %2 IR_address: %3").arg(n1).arg(n2).arg(n3);
        timeout = tr("%1 ms").arg(n4);
        break;
    case 5: addresses = tr("Buttons_address: %1").arg(n1); break;
    default: return;
    }
    item->setText(0, typeLabel(index));
    item->setIcon(0, QIcon(index <= 1 ? QStringLiteral(":/img/icon_light_on.png") : QStringLiteral(":/img/icon_inter.png")));
    item->setText(1, addresses);
    item->setText(2, timeout);
}

// A null item gives an empty type and zeros, and a role that was not set also reads as 0.
DaliMasterCsv::Device DialogDaliMasterItem::itemDevice(const QTreeWidgetItem *item)
{
    DaliMasterCsv::Device d;
    if (!item)
        return d;
    d.type = item->data(0, TypeRole).toString();
    for (int i = 0; i < 4; ++i)
        d.numbers[size_t(i)] = item->data(0, FirstNumberRole + i).toInt();
    return d;
}

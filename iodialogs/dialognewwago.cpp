/*
 * Builds a form that creates one digital input or output for a room, with a test page for outputs
 * and a detection page for inputs. The constructor's kind picks the page and a provisional type;
 * OK and "Ok, next" both end in acceptInput(), which settles the type, has the room list create
 * the IO and closes the dialog. Detection revolves around m_detecting: startDetection() locks the
 * form and listens to the controller link, processUDPRequest() copies the first fitting report
 * into the form, and stopDetection() undoes the lock, also when the dialog closes or is destroyed.
 */
#include "iodialogs/dialognewwago.h"

#include "widgets/qanimationlabel.h"
#include "iodialogs/newiodialog.h"
#include "model/iobase.h"
#include "model/params.h"
#include "model/roomlist.h"
#include "plc/wagoconnect.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstdio>

DialogNewWago::DialogNewWago(int kind, Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_inter.png"));
    buildForm();
    // Texts are set through the member pointers and slots are bound by object name, so both steps
    // need the finished form.
    retranslate();
    QMetaObject::connectSlotsByName(this);

    // Created after the first retranslate(), so it gets its text here and retranslate() has to
    // test the pointer. With ActionRole the box emits clicked() but not accepted(), so one press
    // does not reach acceptInput() twice.
    m_okNext = new QPushButton(tr("Ok, next"), this);
    m_okNext->setObjectName(QStringLiteral("button_ok_next"));
    m_okNext->setAutoDefault(true);
    buttonBox->addButton(m_okNext, QDialogButtonBox::ActionRole);

    label_error_empty->hide();
    // Kind 1 is an input; any other value gives an output. "WIDigital" is provisional, as
    // acceptInput() replaces it with the switch type chosen in comboBox, which has no use for an
    // output and is hidden there.
    if (kind == 1) {
        pager->setCurrentIndex(1);
        m_ioType = "WIDigital";
    } else {
        pager->setCurrentIndex(0);
        m_ioType = "WODigital";
        comboBox->hide();
    }
}

// Covers a dialog destroyed without passing through done(): the override cursor belongs to the
// application and would otherwise outlive it. The child widgets still exist here, because the
// QWidget destructor deletes them later.
DialogNewWago::~DialogNewWago()
{
    stopDetection();
}

void DialogNewWago::buildForm()
{
    setObjectName(QStringLiteral("DialogNewWago"));
    setFixedSize(411, 451);
    auto *top = new QVBoxLayout(this);
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    top->addWidget(groupBox);
    auto *grid = new QGridLayout(groupBox);

    label = new QLabel(groupBox);
    label->setObjectName(QStringLiteral("label"));
    edit_name = new QLineEdit(groupBox);
    edit_name->setObjectName(QStringLiteral("edit_name"));
    label_2 = new QLabel(groupBox);
    label_2->setObjectName(QStringLiteral("label_2"));
    spin_var = new QSpinBox(groupBox);
    spin_var->setObjectName(QStringLiteral("spin_var"));
    spin_var->setRange(0, 9999);
    grid->addWidget(label, 0, 0);
    grid->addWidget(label_2, 0, 1);
    grid->addWidget(edit_name, 1, 0);
    grid->addWidget(spin_var, 1, 1);

    auto *left = new QVBoxLayout;
    comboBox = new QComboBox(groupBox);
    comboBox->setObjectName(QStringLiteral("comboBox"));
    // Three blank entries reserve the indexes that retranslate() fills with text and acceptInput()
    // maps to types, so the order must agree in all three places.
    comboBox->addItems({QString(), QString(), QString()});
    label_3 = NewIODialog::helpLabel(groupBox);
    label_3->setObjectName(QStringLiteral("label_3"));
    auto *checks = new QHBoxLayout;
    checkKNX = new QCheckBox(groupBox);
    checkKNX->setObjectName(QStringLiteral("checkKNX"));
    check841 = new QCheckBox(groupBox);
    check841->setObjectName(QStringLiteral("check841"));
    // The user cannot toggle this box directly; ticking checkKNX clears it through its slot. The
    // slots are not connected yet, so setting the initial state triggers none of them.
    check841->setChecked(true);
    check841->setEnabled(false);
    checks->addWidget(checkKNX);
    checks->addWidget(check841);
    label_4 = NewIODialog::helpLabel(groupBox);
    label_4->setObjectName(QStringLiteral("label_4"));
    left->addWidget(comboBox);
    left->addWidget(label_3);
    left->addLayout(checks);
    left->addWidget(label_4);
    left->addStretch();
    grid->addLayout(left, 2, 0);

    // The constructor selects pages by number, so the test page must be added first (index 0) and
    // the detection page second (index 1).
    pager = new QStackedWidget(groupBox);
    pager->setObjectName(QStringLiteral("pager"));
    auto *page = new QWidget(pager);
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    groupBox_2 = new QGroupBox(page);
    groupBox_2->setObjectName(QStringLiteral("groupBox_2"));
    auto *testLayout = new QVBoxLayout(groupBox_2);
    button_test_enable = new QPushButton(groupBox_2);
    button_test_enable->setObjectName(QStringLiteral("button_test_enable"));
    button_test_disable = new QPushButton(groupBox_2);
    button_test_disable->setObjectName(QStringLiteral("button_test_disable"));
    label_5 = NewIODialog::helpLabel(groupBox_2);
    label_5->setObjectName(QStringLiteral("label_5"));
    testLayout->addWidget(button_test_enable);
    testLayout->addWidget(button_test_disable);
    testLayout->addWidget(label_5);
    testLayout->addStretch();
    pageLayout->addWidget(groupBox_2);
    pager->addWidget(page);

    auto *page_2 = new QWidget(pager);
    page_2->setObjectName(QStringLiteral("page_2"));
    auto *page2Layout = new QVBoxLayout(page_2);
    groupBox_3 = new QGroupBox(page_2);
    groupBox_3->setObjectName(QStringLiteral("groupBox_3"));
    auto *detectLayout = new QVBoxLayout(groupBox_3);
    button_detect = new QPushButton(groupBox_3);
    button_detect->setObjectName(QStringLiteral("button_detect"));
    label_7 = NewIODialog::helpLabel(groupBox_3);
    label_7->setObjectName(QStringLiteral("label_7"));
    // Empty holder for the waiting animation, which startDetection() puts in and stopDetection()
    // deletes.
    auto *layoutWidget = new QWidget(groupBox_3);
    layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    spinnerLayout = new QVBoxLayout(layoutWidget);
    spinnerLayout->setObjectName(QStringLiteral("spinnerLayout"));
    spinnerLayout->setContentsMargins(0, 0, 0, 0);
    detectLayout->addWidget(button_detect);
    detectLayout->addWidget(label_7);
    detectLayout->addWidget(layoutWidget);
    detectLayout->addStretch();
    page2Layout->addWidget(groupBox_3);
    pager->addWidget(page_2);
    grid->addWidget(pager, 2, 1);

    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    grid->addWidget(label_error_empty, 3, 0, 1, 2);

    buttonBox = NewIODialog::addButtonBox(this, top, true);
}

void DialogNewWago::retranslate()
{
    setWindowTitle(tr("Add Wago item"));
    groupBox->setTitle(tr("Add a new Wago IO"));
    label->setText(tr("Item name :"));
    label_2->setText(tr("Address:"));
    comboBox->setItemText(0, tr("Normal switch"));
    comboBox->setItemText(1, tr("Triple click switch"));
    comboBox->setItemText(2, tr("Long press switch"));
    label_3->setText(tr("Veuillez entrer un nom d'élément, ainsi que donner le numéro de la variable (entrée ou sortie Wago)."));
    checkKNX->setText(tr("KNX"));
    check841->setText(tr("841/849/881"));
    label_4->setText(tr("Choose if the I/O is connected to a KNX bus."));
    groupBox_2->setTitle(tr("Test"));
    button_test_enable->setText(tr("Switch ON"));
    button_test_disable->setText(tr("Switch OFF"));
    label_5->setText(tr("You can try an output by enterring its address and click on the buttons."));
    groupBox_3->setTitle(tr("Detect"));
    // A language change can arrive while detection runs, so the caption follows the state instead
    // of going back to the start text.
    button_detect->setText(m_detecting ? tr("Stop...") : tr("Detection"));
    label_7->setText(tr("Click the button to start automatic detection of the input switch."));
    label_error_empty->setText(tr("Please give a valid item name..."));
    if (m_okNext)
        m_okNext->setText(tr("Ok, next"));
}

// Together with on_checkKNX_stateChanged() this keeps the two boxes from being ticked at once.
// Clearing the other box fires its slot with an unchecked state, which fails the first test there,
// so the calls do not bounce back and forth.
void DialogNewWago::on_check841_stateChanged(int state)
{
    if (state == Qt::Checked && checkKNX->isChecked())
        checkKNX->setChecked(false);
}

void DialogNewWago::on_checkKNX_stateChanged(int state)
{
    if (state == Qt::Checked && check841->isChecked())
        check841->setChecked(false);
}

// Runs for the standard buttons too, hence the test. OK is handled by on_buttonBox_accepted() and
// Cancel by the reject connection made in addButtonBox().
void DialogNewWago::on_buttonBox_clicked(QAbstractButton *button)
{
    if (button != m_okNext)
        return;
    // Set before acceptInput(), because accept() emits the dialog's closing signals and a slot on
    // them may already ask isNextRequested().
    m_nextRequested = true;
    if (!acceptInput())
        m_nextRequested = false; // a refused "Ok, next" does not carry over to a later OK
}

void DialogNewWago::on_buttonBox_accepted()
{
    acceptInput();
}

// Returns false and leaves the dialog open when the name is empty. Otherwise it creates the IO,
// stores it in m_io and closes the dialog.
bool DialogNewWago::acceptInput()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return false;
    }
    // Placed after the name check, so a refused attempt leaves "WIDigital" in place and the
    // selector is read afresh next time. Index 2, for example, turns it into "WIDigitalLong";
    // index 0 falls to the default, "WIDigitalBP".
    if (m_ioType == "WIDigital") {
        switch (comboBox->currentIndex()) {
        case 1:
            m_ioType = "WIDigitalTriple";
            break;
        case 2:
            m_ioType = "WIDigitalLong";
            break;
        default:
            m_ioType = "WIDigitalBP";
            break;
        }
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    params.add("type", m_ioType);
    params.add("var", NewIODialog::decimal(spin_var->value()));
    // The key is left out altogether for an IO that is not on KNX, rather than written as false.
    if (checkKNX->isChecked())
        params.add("knx", "true");
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    if (m_ioType == "WODigital") {
        params.add("gtype", "light");
        m_io = rooms->createOutput(params, m_room);
    } else {
        m_io = rooms->createInput(params, m_room);
    }
    // Done before accept(), so that whoever reacts to the closing finds the parameter already set.
    // A null m_io is tolerated by the helper.
    NewIODialog::applyWago841(m_io);
    accept();
    return true;
}

// Uses the address and KNX box as they stand in the form, so an output can be tried before it is
// created. Address 12 without KNX, switched on, sends "WAGO_SET_OUTPUT 12 1".
void DialogNewWago::sendTestOutput(bool on)
{
    const QString command = (checkKNX->isChecked() ? QStringLiteral("WAGO_SET_KNX_OUTPUT ") : QStringLiteral("WAGO_SET_OUTPUT "))
        + QString::number(spin_var->value()) + (on ? QStringLiteral(" 1") : QStringLiteral(" 0"));
    NewIODialog::sendToController(command);
}

void DialogNewWago::on_button_test_enable_clicked()
{
    sendTestOutput(true);
}

void DialogNewWago::on_button_test_disable_clicked()
{
    sendTestOutput(false);
}

void DialogNewWago::on_button_detect_clicked()
{
    if (m_detecting)
        stopDetection();
    else
        startDetection();
}

void DialogNewWago::startDetection()
{
    WagoConnect &link = WagoConnect::Instance();
    // Leaves before any state changes, so a failed start needs no clean-up and the button keeps
    // its caption.
    if (!link.isConnected()) {
        emit link.error(2);
        std::fputs("WagoConnect::SendCommand(): Not connected.\n", stdout);
        std::fflush(stdout);
        return;
    }
    m_detecting = true;
    button_detect->setText(tr("Stop..."));
    // The form is locked while a report may overwrite it; button_detect stays enabled as the way
    // to stop. The list must match the one in stopDetection(), or a widget would stay disabled.
    // The casts give the braced list a single element type.
    for (QWidget *w : {static_cast<QWidget *>(edit_name), static_cast<QWidget *>(spin_var),
                       static_cast<QWidget *>(checkKNX), static_cast<QWidget *>(comboBox),
                       static_cast<QWidget *>(buttonBox)})
        w->setEnabled(false);
    m_animation = new QAnimationLabel(QStringLiteral(":/img/loader.gif"), this);
    spinnerLayout->addWidget(m_animation, 0, Qt::AlignHCenter | Qt::AlignVCenter);
    m_animation->start();
    // Override cursors form a stack in QApplication, so this call needs exactly one matching
    // restore; m_cursorOverridden records that it is due.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cursorOverridden = true;
    connect(&link, &WagoConnect::responseReceived, this, &DialogNewWago::processUDPRequest);
}

// May be called at any time and repeatedly: without a running detection it returns at once. The
// button, processUDPRequest(), done() and the destructor all rely on that.
void DialogNewWago::stopDetection()
{
    if (!m_detecting)
        return;
    m_detecting = false;
    button_detect->setText(tr("Detection"));
    for (QWidget *w : {static_cast<QWidget *>(edit_name), static_cast<QWidget *>(spin_var),
                       static_cast<QWidget *>(checkKNX), static_cast<QWidget *>(comboBox),
                       static_cast<QWidget *>(buttonBox)})
        w->setEnabled(true);
    // Deleting the label also takes it out of spinnerLayout, and the QPointer then becomes null by
    // itself. Deleting a null pointer would do nothing.
    delete m_animation.data();
    if (m_cursorOverridden) {
        QApplication::restoreOverrideCursor();
        m_cursorOverridden = false;
    }
    // Without this, a second detection would add a second connection and each report would be
    // handled twice.
    disconnect(&WagoConnect::Instance(), &WagoConnect::responseReceived, this, &DialogNewWago::processUDPRequest);
}

// Waits for a report such as "WAGO INT 12 1" and takes over the bus from the second word and the
// address from the third. Anything that does not fit is ignored and listening goes on.
void DialogNewWago::processUDPRequest(QString &command, QString response)
{
    Q_UNUSED(command);
    if (!m_detecting)
        return;
    // At most four words; the fourth keeps the rest of the report.
    const QString text = QString::fromUtf8(response.toUtf8()).trimmed();
    QStringList words;
    QString rest = text;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Cuts off one word per pass. "WAGO INT 12 1 x" leaves the loop with three words and "1 x" in
    // rest, which is appended below as the fourth.
    while (words.size() < 3) {
        const QRegularExpressionMatch m = blanks.match(rest);
        if (!m.hasMatch()) {
            // No blank is left, so the remainder is the last word. Clearing rest keeps it from
            // being appended again after the loop.
            if (!rest.isEmpty())
                words << rest;
            rest.clear();
            break;
        }
        words << rest.left(m.capturedStart());
        rest = rest.mid(m.capturedEnd());
    }
    if (!rest.isEmpty())
        words << rest;
    if (words.size() < 3 || words[0] != QLatin1String("WAGO")
        || (words[1] != QLatin1String("INT") && words[1] != QLatin1String("KNX")))
        return;
    // The leading decimal number of the third word; 0 when it begins with none.
    const QString third = words[2];
    // isDigit() also accepts digits of other scripts, so the code point test limits the run to
    // ASCII. "12abc" gives 2 digits, "abc" gives 0.
    int digits = 0;
    while (digits < third.size() && third[digits].isDigit() && third[digits].unicode() < 128)
        ++digits;
    bool ok = false;
    // Twelve digits fit easily into a qlonglong, so a long run cannot overflow; an empty run fails
    // to convert and becomes 0.
    qlonglong number = third.left(qMin(digits, 12)).toLongLong(&ok);
    if (!ok)
        number = 0;
    checkKNX->setChecked(words[1] == QLatin1String("KNX"));
    // The value is limited while still 64 bits wide, since casting first could wrap it. With the
    // range 0 to 9999, a reported 123456 becomes 9999.
    spin_var->setValue(int(qBound(qlonglong(spin_var->minimum()), number, qlonglong(spin_var->maximum()))));
    // Ends at the first match, so later reports cannot change the address that was found.
    stopDetection();
}

// accept() and reject() both pass through here, including Escape and the window's close button,
// which remain as ways out while the button box is disabled.
void DialogNewWago::done(int result)
{
    stopDetection();
    QDialog::done(result);
}

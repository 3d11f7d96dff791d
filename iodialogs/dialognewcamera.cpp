/*
 * Builds the form that describes a network camera and turns the current tab into the parameters
 * from which the room list creates it. The Synology tab also runs a chain of requests, each
 * started by the callback of the one before: look up the login API, log in, look up the camera
 * API, fetch the list. The Connect button starts the chain, dsmBusy marks it as running, and
 * loginUrl, sid and listUrl carry results between the steps. An empty string handed to a callback
 * means that its step failed. Closing the dialog aborts what is still running, so no callback
 * reaches a finished form.
 */
#include "iodialogs/dialognewcamera.h"

#include "widgets/uiprompt.h"
#include "common/core/replyerrortext.h"
#include "iodialogs/core/synologyapi.h"
#include "common/core/tlstrust.h"
#include "iodialogs/newiodialog.h"
#include "model/params.h"
#include "model/roomlist.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPushButton>
#include <QSslConfiguration>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

using NewIODialog::named;

namespace {
// These values are the page indexes of tab_camera_model and must keep the order of the newTab()
// calls in buildForm(). Otherwise retranslate() titles the wrong page and on_buttonBox_accepted()
// reads the wrong fields.
enum Tab { AxisTab, PlanetTab, MjpegTab, SynologyTab, FoscamTab };

// One text for each label in m_rowLabels, matched by position alone: two for Axis, two for Planet,
// then four each for MJPEG, Synology and Foscam, 16 in all. Entry 8, counted from 0, is thus the
// first Synology row. A row added in buildForm() needs its text at the same place here; with more
// labels than texts, retranslate() would read past the end.
const char *const LabelTexts[] = {
    QT_TRANSLATE_NOOP("DialogNewCamera", "IP Address :"), QT_TRANSLATE_NOOP("DialogNewCamera", "Camera Number :"),
    QT_TRANSLATE_NOOP("DialogNewCamera", "IP Address :"), QT_TRANSLATE_NOOP("DialogNewCamera", "Model :"),
    QT_TRANSLATE_NOOP("DialogNewCamera", "UP Address :"), QT_TRANSLATE_NOOP("DialogNewCamera", "URL (jpeg) :"),
    QT_TRANSLATE_NOOP("DialogNewCamera", "URL (mjpeg) :"), QT_TRANSLATE_NOOP("DialogNewCamera", "URL (mpeg4) :"),
    QT_TRANSLATE_NOOP("DialogNewCamera", "DSM Url :"), QT_TRANSLATE_NOOP("DialogNewCamera", "Username :"),
    QT_TRANSLATE_NOOP("DialogNewCamera", "Password :"), QT_TRANSLATE_NOOP("DialogNewCamera", "Camera ID :"),
    QT_TRANSLATE_NOOP("DialogNewCamera", "IP Address :"), QT_TRANSLATE_NOOP("DialogNewCamera", "port :"),
    QT_TRANSLATE_NOOP("DialogNewCamera", "Username"), QT_TRANSLATE_NOOP("DialogNewCamera", "Password"),
};

const char *const AuthApi = "SYNO.API.Auth";
const char *const CameraApi = "SYNO.SurveillanceStation.Camera";
} // namespace

DialogNewCamera::DialogNewCamera(Havrel::Room *room, QWidget *parent)
    : NewIODialogBase(room, parent)
{
    NewIODialog::setUpWindow(this, QStringLiteral(":/img/icon_camera_on.png"));
    buildForm();
    retranslate();
    // Pairs slots such as on_pushButtonConnectDsm_clicked() with the child of that object name, so
    // the widgets must already be built and named.
    QMetaObject::connectSlotsByName(this);
    label_error_empty->hide();
    m_network = new QNetworkAccessManager(this);
    // Errors are never ignored wholesale: a certificate that does not verify goes
    // on only when the trust store knows it (or meets it first).
    connect(m_network, &QNetworkAccessManager::sslErrors, this, [this](QNetworkReply *reply, const QList<QSslError> &errors) {
        // The refusal is kept because the request fails only later: unless the errors are ignored,
        // finished arrives with an error, and whenAnswered() then shows this text instead of the
        // general one.
        QString refusal;
        if (cameraTlsTrusted(reply->url(), reply->sslConfiguration().peerCertificate(), &refusal))
            reply->ignoreSslErrors(errors);
        else if (!refusal.isEmpty())
            m_tlsRefusal = refusal;
    });
}

DialogNewCamera::~DialogNewCamera()
{
    abortRequests();
}

void DialogNewCamera::buildForm()
{
    resize(673, 551);
    setMinimumSize(411, 408);
    const Frame frame = buildFrame("DialogNewCamera");
    QVBoxLayout *top = frame.top;
    QVBoxLayout *box = frame.box;
    groupBox = frame.groupBox;
    label = frame.label;
    edit_name = frame.name;
    tab_camera_model = named<QTabWidget>(groupBox, "tab_camera_model");
    box->addWidget(tab_camera_model);

    QFormLayout *form = nullptr;
    // The lambdas share form, which points to the layout of the page made last. All rows of one
    // tab must therefore be added before the next newTab() call.
    auto newTab = [&](const char *name) {
        auto *page = named<QWidget>(tab_camera_model, name);
        form = new QFormLayout(page);
        tab_camera_model->addTab(page, QString());
        return page;
    };
    // The label stays blank until retranslate(), and its position in m_rowLabels decides its text.
    // Rows added directly with form->addRow(), such as the Connect button, take no entry and so do
    // not shift the numbering.
    auto row = [&](QWidget *page, QWidget *field) {
        auto *rowLabel = new QLabel(page);
        m_rowLabels << rowLabel;
        form->addRow(rowLabel, field);
    };
    auto edit = [&](QWidget *page, const char *name, const QString &text) {
        auto *line = named<QLineEdit>(page, name);
        line->setText(text);
        row(page, line);
        return line;
    };
    const QString defaultIp = QStringLiteral("192.168.0.10");

    QWidget *axis = newTab("tab_axis");
    axis_ip = edit(axis, "axis_ip", defaultIp);
    axis_cam = edit(axis, "axis_cam", QStringLiteral("1"));
    label_4 = NewIODialog::helpLabel(axis);
    label_4->setObjectName(QStringLiteral("label_4"));
    form->addRow(label_4);

    QWidget *planet = newTab("tab_planet");
    planet_ip = edit(planet, "planet_ip", defaultIp);
    planet_model = named<QListWidget>(planet, "planet_model");
    planet_model->setAlternatingRowColors(true);
    planet_model->setSelectionBehavior(QAbstractItemView::SelectRows);
    planet_model->addItems({QStringLiteral("ICA-210W"), QStringLiteral("ICA-210"), QStringLiteral("ICA-500"),
                            QStringLiteral("ICA-302"), QStringLiteral("ICA-300")});
    // Row 4, counted from 0, is ICA-300. A row that is current from the start gives the camera a
    // model even if the list is never touched.
    planet_model->setCurrentRow(4);
    row(planet, planet_model);

    QWidget *mjpeg = newTab("tab_mjpeg");
    std_ip = edit(mjpeg, "std_ip", QString());
    std_url_jpeg = edit(mjpeg, "std_url_jpeg", QString());
    std_url_mjpeg = edit(mjpeg, "std_url_mjpeg", QString());
    std_url_mpeg4 = edit(mjpeg, "std_url_mpeg4", QString());

    QWidget *dsm = newTab("tab_synology");
    dsm_url = edit(dsm, "dsm_url", QString());
    dsm_url->setPlaceholderText(QStringLiteral("http://192.168.0.235:5000"));
    dsm_username = edit(dsm, "dsm_username", QString());
    dsm_username->setPlaceholderText(QStringLiteral("admin"));
    dsm_password = edit(dsm, "dsm_password", QString());
    dsm_password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    pushButtonConnectDsm = named<QPushButton>(dsm, "pushButtonConnectDsm");
    form->addRow(QString(), pushButtonConnectDsm);
    treeWidgetDsmCam = named<QTreeWidget>(dsm, "treeWidgetDsmCam");
    treeWidgetDsmCam->setEditTriggers(QAbstractItemView::NoEditTriggers);
    treeWidgetDsmCam->setRootIsDecorated(false);
    treeWidgetDsmCam->setColumnCount(2);
    row(dsm, treeWidgetDsmCam);

    QWidget *foscam = newTab("tab_foscam");
    foscam_ip = edit(foscam, "foscam_ip", defaultIp);
    foscam_port = edit(foscam, "foscam_port", QStringLiteral("88"));
    foscam_port->setMaxLength(5);
    foscam_username = edit(foscam, "foscam_username", QString());
    foscam_password = edit(foscam, "foscam_password", QString());
    foscam_password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    tab_camera_model->setCurrentIndex(FoscamTab);

    label_error_empty = NewIODialog::errorLabel(groupBox);
    label_error_empty->setObjectName(QStringLiteral("label_error_empty"));
    box->addWidget(label_error_empty);
    buttonBox = NewIODialog::addButtonBox(this, top, false);
}

void DialogNewCamera::retranslate()
{
    setWindowTitle(tr("New Camera ..."));
    groupBox->setTitle(tr("Create a new Camera Item"));
    label->setText(tr("Camera name :"));
    tab_camera_model->setTabText(AxisTab, tr("Axis"));
    tab_camera_model->setTabText(PlanetTab, tr("Planet"));
    tab_camera_model->setTabText(MjpegTab, tr("Standard MJPEG"));
    tab_camera_model->setTabText(SynologyTab, tr("Synology Surveillance Station"));
    tab_camera_model->setTabText(FoscamTab, tr("Foscam"));
    for (int i = 0; i < m_rowLabels.size(); ++i)
        m_rowLabels[i]->setText(tr(LabelTexts[i]));
    label_4->setText(tr("The Camera number is used for Axis Video encoder, to select the channel. Value can be "
                        "1,2,3,4 or quad, in that case the 4 cameras are displayed at the same time."));
    pushButtonConnectDsm->setText(tr("Connect"));
    treeWidgetDsmCam->setHeaderLabels({tr("id"), tr("Name")});
    label_error_empty->setText(tr("Please enter a name for this item.."));
}

// Only the fields of the current tab are read. An empty name shows the error label and leaves the
// dialog open with nothing created.
void DialogNewCamera::on_buttonBox_accepted()
{
    if (edit_name->text().isEmpty()) {
        label_error_empty->show();
        return;
    }
    Params params;
    params.add("name", toStd(edit_name->text()));
    switch (tab_camera_model->currentIndex()) {
    case AxisTab:
        params.add("type", "axis");
        params.add("port", "80");
        params.add("host", toStd(axis_ip->text()));
        params.add("model", toStd(axis_cam->text()));
        break;
    case PlanetTab:
        params.add("type", "planet");
        params.add("port", "80");
        params.add("host", toStd(planet_ip->text()));
        params.add("model", planet_model->currentItem() ? toStd(planet_model->currentItem()->text()) : std::string());
        break;
    case MjpegTab:
        params.add("type", "standard_mjpeg");
        params.add("port", "80");
        params.add("host", toStd(std_ip->text()));
        params.add("url_jpeg", toStd(std_url_jpeg->text()));
        params.add("url_mjpeg", toStd(std_url_mjpeg->text()));
        params.add("url_mpeg", toStd(std_url_mpeg4->text()));
        break;
    case SynologyTab: {
        params.add("type", "SynoSurveillanceStation");
        params.add("url", toStd(dsm_url->text()));
        params.add("username", toStd(dsm_username->text()));
        params.add("password", toStd(dsm_password->text()));
        const QList<QTreeWidgetItem *> selected = treeWidgetDsmCam->selectedItems();
        // Column 0 holds the identifier written by doGetList(). With nothing selected, for
        // instance when no listing was made, "0" is sent.
        params.add("camera_id", selected.isEmpty() ? std::string("0") : toStd(selected.first()->text(0)));
        break;
    }
    default:
        params.add("type", "foscam");
        params.add("port", toStd(foscam_port->text()));
        params.add("host", toStd(foscam_ip->text()));
        params.add("username", toStd(foscam_username->text()));
        params.add("password", toStd(foscam_password->text()));
        break;
    }
    Params copy = params;
    // m_io is set before accept(), so the camera is in place when the dialog closes. accept()
    // leads to done(), which also ends a listing still under way.
    m_io = Havrel::RoomList::instance()->createCamera(copy, m_room);
    accept();
}

// ---- Synology listing ----

void DialogNewCamera::warn(const QString &text)
{
    UiPrompt::warning(this, tr("Havrel Installer"), text);
}

QNetworkReply *DialogNewCamera::get(const QString &address)
{
    QNetworkRequest request{QUrl(address)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // Redirects stay on the DSM: the next request carries the session.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    // A QPointer turns null once its reply is deleted, so this drops the finished requests and the
    // list does not grow with each one.
    m_replies.removeAll(nullptr);
    m_replies << reply;
    return reply;
}

void DialogNewCamera::whenAnswered(QNetworkReply *reply, std::function<void(const SynologyApi::Reply *)> handler)
{
    connect(reply, &QNetworkReply::finished, this, [this, reply, handler]() {
        // The deletion waits until control returns to the event loop, so the error and the body
        // can still be read below.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            warn(m_tlsRefusal.isEmpty() ? replyErrorText(reply) : m_tlsRefusal);
            // Cleared once shown, or a later failure of another kind would be explained by an old
            // certificate refusal.
            m_tlsRefusal.clear();
            handler(nullptr);
            return;
        }
        const SynologyApi::Reply answer = SynologyApi::parseSynoReply(reply->readAll());
        // The answer is a local variable: a handler may read it while it runs but must not keep
        // the pointer.
        handler(&answer);
    });
}

void DialogNewCamera::on_pushButtonConnectDsm_clicked()
{
    treeWidgetDsmCam->clear();
    pushButtonConnectDsm->setEnabled(false);
    loginUrl.clear();
    sid.clear();
    listUrl.clear();
    if (dsmBusy)
        return;
    // From here one chain runs at a time. Each way it can end, success or failure, resets this
    // flag and enables the button again.
    dsmBusy = true;
    queryApiUrl(QLatin1String(AuthApi), QStringLiteral("Login"), QStringLiteral("6"), [this](const QString &address) {
        if (address.isEmpty()) {
            dsmBusy = false;
            pushButtonConnectDsm->setEnabled(true);
            warn(tr("Failed to get api to login"));
            return;
        }
        loginUrl = address;
        tryLogin();
    });
}

// Common end for failures after the login address is known. The partial results and the busy state
// are cleared before the message, so the form is already prepared for another try.
void DialogNewCamera::listingFailed(const QString &text)
{
    loginUrl.clear();
    sid.clear();
    listUrl.clear();
    dsmBusy = false;
    pushButtonConnectDsm->setEnabled(true);
    warn(text);
}

// Asks the DSM about an API and hands the callback the full request address for the method. The
// answer is keyed by the API name: for the login, the "path" inside the SYNO.API.Auth object is
// joined with the base address, Login and version 6. A network failure, an error answer or a
// missing entry gives an empty string.
void DialogNewCamera::queryApiUrl(const QString &api, const QString &method, const QString &version,
                                  std::function<void(const QString &)> callback)
{
    const QString base = SynologyApi::baseAddress(dsm_url->text());
    // base is captured by value, so the address built from the answer keeps the host that was
    // asked even if the field is edited meanwhile.
    whenAnswered(get(SynologyApi::infoQuery(base, api)), [base, api, method, version, callback](const SynologyApi::Reply *answer) {
        if (!answer) {
            callback(QString());
            return;
        }
        const QJsonValue info = answer->data.value(api);
        if (answer->error || !info.isObject()) {
            callback(QString());
            return;
        }
        callback(SynologyApi::apiRequest(base, info.toObject().value(QStringLiteral("path")).toString(), api, method,
                                         version));
    });
}

void DialogNewCamera::tryLogin()
{
    doLogin([this](const QString &session) {
        if (session.isEmpty()) {
            listingFailed(tr("Failed to login"));
            return;
        }
        sid = session;
        tryGetList();
    });
}

void DialogNewCamera::doLogin(std::function<void(const QString &)> callback)
{
    // The address carries the password: it goes to no log.
    whenAnswered(get(SynologyApi::loginRequest(loginUrl, dsm_username->text(), dsm_password->text())),
                 [callback](const SynologyApi::Reply *answer) {
        // No answer, an error or a sid that is not a string all become an empty session, which
        // tryLogin() treats as a failed login.
        const QJsonValue session = answer ? answer->data.value(QStringLiteral("sid")) : QJsonValue();
        callback(answer && !answer->error && session.isString() ? session.toString() : QString());
    });
}

void DialogNewCamera::tryGetList()
{
    queryApiUrl(QLatin1String(CameraApi), QStringLiteral("List"), QStringLiteral("9"), [this](const QString &address) {
        if (address.isEmpty()) {
            listingFailed(tr("Failed to get api to list cameras"));
            return;
        }
        listUrl = address;
        doGetList();
    });
}

void DialogNewCamera::doGetList()
{
    getCameraList([this](const QJsonArray &cameras) {
        // Also reached when the listing failed, with an empty array: the busy state ends here
        // either way and the tree stays empty.
        dsmBusy = false;
        pushButtonConnectDsm->setEnabled(true);
        for (const QJsonValue &value : cameras) {
            const QJsonObject camera = value.toObject();
            // An entry without an id is skipped, since the id is what identifies the chosen camera
            // in the parameters.
            if (!value.isObject() || !camera.contains(QStringLiteral("id")))
                continue;
            QString name = camera.value(QStringLiteral("name")).toString();
            if (name.isEmpty())
                name = camera.value(QStringLiteral("newName")).toString();
            auto *item = new QTreeWidgetItem(treeWidgetDsmCam);
            item->setText(0, QString::number(camera.value(QStringLiteral("id")).toInt()));
            item->setText(1, name);
            // The count is 1 only just after the first usable entry is added, so that camera is
            // preselected and accepting without a click takes it.
            if (treeWidgetDsmCam->topLevelItemCount() == 1)
                item->setSelected(true);
        }
    });
}

void DialogNewCamera::getCameraList(std::function<void(const QJsonArray &)> callback)
{
    whenAnswered(get(SynologyApi::listRequest(listUrl, sid)), [this, callback](const SynologyApi::Reply *answer) {
        // A null answer needs no message here, as whenAnswered() has already warned.
        if (answer && answer->error)
            warn(tr("Failed to list cameras\nDetails: %1").arg(answer->errorText));
        callback(answer && !answer->error ? answer->data.value(QStringLiteral("cameras")).toArray() : QJsonArray());
    });
}

void DialogNewCamera::abortRequests()
{
    for (const QPointer<QNetworkReply> &reply : m_replies) {
        if (!reply)
            continue;
        // abort() emits finished. Without the disconnect, the handler would warn about the
        // cancelled request and call back into the chain. Replies cut off here skip deleteLater()
        // and are destroyed with m_network, their parent.
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
    }
    m_replies.clear();
}

void DialogNewCamera::done(int result)
{
    // accept() and reject() both come through here. The disconnected callbacks can no longer reset
    // dsmBusy, so it is done by hand.
    abortRequests();
    dsmBusy = false;
    QDialog::done(result);
}

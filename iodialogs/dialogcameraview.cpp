/*
 * Shows a camera's snapshots as a self-driving loop: startCamera sends one request,
 * onSnapshotReceived decodes the answer into label_cam and calls startCamera again, so the pace is
 * set by how fast the camera answers. m_stopped ends the loop. It is set by fail on a bad address
 * or a failed request, and by stopFetching on closing or destruction; nothing here clears it, so a
 * stopped dialog stays stopped. m_manager and m_reply hold the current request, and a finished
 * reply other than m_reply is ignored.
 */
#include "iodialogs/dialogcameraview.h"

#include "widgets/uiprompt.h"
#include "common/core/replyerrortext.h"
#include "iodialogs/newiodialog.h"
#include "model/iobase.h"
#include "resources/icons/icons.h"

#include <QAuthenticator>
#include <QDebug>
#include <QDialogButtonBox>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPixmap>
#include <QVBoxLayout>

namespace {

// What it did, off in a normal run: QT_LOGGING_RULES="havrel.camera.debug=true" shows it.
Q_LOGGING_CATEGORY(lcTrace, "havrel.camera", QtInfoMsg)

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    // A missing port counts as the default of the scheme: http without a port equals http on port
    // 80, while http and https on one host already differ by scheme.
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0
        && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(a.scheme() == QLatin1String("https") ? 443 : 80) == b.port(b.scheme() == QLatin1String("https") ? 443 : 80);
}

const QString Title = QStringLiteral("Havrel Installer");

} // namespace

DialogCameraView::DialogCameraView(Havrel::IOBase *camera, QWidget *parent)
    : QDialog(parent)
    , camera(camera)
{
    setObjectName(QStringLiteral("DialogCameraView"));
    setWindowIcon(QIcon(QStringLiteral(":/img/icon_camera_on.png")));
    setFixedSize(701, 592);
    auto *top = new QVBoxLayout(this);
    label = NewIODialog::named<QLabel>(this, "label");
    label->setTextFormat(Qt::RichText);
    label_2 = NewIODialog::named<QLabel>(this, "label_2");
    label_2->setFixedSize(680, 518);
    label_2->setAlignment(Qt::AlignCenter); // the placeholder stands in the middle of the picture's place
    label_2->setPixmap(pictogram(QStringLiteral(":/img/camera_big_border.png"), 48, label_2->devicePixelRatioF()));
    label_cam = NewIODialog::named<QLabel>(this, "label_cam");
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Close, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Close has the reject role, so it ends in reject and from there in done, which stops the
    // fetching.
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    top->addWidget(label);
    top->addWidget(label_2);
    top->addWidget(label_cam);
    top->addWidget(buttonBox);
    retranslate();
}

DialogCameraView::~DialogCameraView()
{
    stopFetching();
}

void DialogCameraView::retranslate()
{
    setWindowTitle(tr("Camera"));
    label->setText(QStringLiteral("<span style=\"font-size:12pt; font-weight:600;\">%1</span>").arg(tr("Camera View")));
}

void DialogCameraView::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

QString DialogCameraView::snapshotAddress(const Havrel::IOBase *camera)
{
    if (!camera)
        return QString();
    auto p = [camera](const char *key) { return QString::fromUtf8(camera->param(key).c_str()); };
    const QString type = p("type");
    const QString origin = QStringLiteral("http://") + p("host") + QLatin1Char(':') + p("port");
    if (type == QLatin1String("axis")) {
        const QString model = p("model");
        // For this type the model parameter is the camera number: "2" gives "camera=2", an empty
        // one "camera=1".
        return origin + QStringLiteral("/axis-cgi/jpg/image.cgi?camera=") + (model.isEmpty() ? QStringLiteral("1") : model);
    }
    if (type == QLatin1String("gadspot"))
        return origin + QStringLiteral("/Jpeg/CamImg.jpg");
    if (type == QLatin1String("planet")) {
        const QString model = p("model");
        if (model == QLatin1String("ICA-300") || model == QLatin1String("ICA-302") || model == QLatin1String("ICA-500"))
            return origin + QStringLiteral("/Jpeg/CamImg.jpg");
        return origin + QStringLiteral("/goform/video2");
    }
    // The project gives the whole address here, with its own scheme and perhaps a user name and
    // password. The host and port parameters play no part, which is why startCamera has to check
    // the scheme.
    if (type == QLatin1String("standard_mjpeg"))
        return p("url_jpeg");
    return QString();
}

void DialogCameraView::fail(const QString &text)
{
    // Set before the prompt, so that a startCamera call made while it is open returns at once.
    m_stopped = true;
    UiPrompt::warning(this, Title, tr("Havrel Installer: Erreur !") + QLatin1Char('\n') + text);
}

void DialogCameraView::startCamera()
{
    if (m_stopped)
        return;
    QUrl url = QUrl(snapshotAddress(camera), QUrl::TolerantMode);
    // User info and query are cut from the trace, as both can carry credentials.
    qCDebug(lcTrace) << "DialogCameraView: snapshot" << url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);

    // A project from elsewhere may name any address: only the web is fetched.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        fail(tr("The camera has no http or https snapshot address."));
        return;
    }

    // Taken out decoded ("p%40ss" becomes "p@ss") and then removed from the URL: the request goes
    // out without them, and the authentication handler below supplies them when asked.
    const QString user = url.userName(QUrl::FullyDecoded);
    const QString password = url.password(QUrl::FullyDecoded);
    url.setUserInfo(QString());

    // The previous manager is done with; each snapshot has its own.
    if (m_manager)
        m_manager->deleteLater();
    // startCamera can run inside the old manager's finished signal, so that manager is released by
    // deleteLater and not destroyed on the spot.
    m_manager = new QNetworkAccessManager(this);
    connect(m_manager, &QNetworkAccessManager::finished, this, &DialogCameraView::onSnapshotReceived);
    if (!user.isEmpty() || !password.isEmpty()) {
        // A shared flag, since the non-mutable lambda can't change a captured copy. A second
        // question means the first answer was refused, and answering again would only repeat it.
        auto answered = std::make_shared<bool>(false);
        connect(m_manager, &QNetworkAccessManager::authenticationRequired, this,
                [url, user, password, answered](QNetworkReply *reply, QAuthenticator *authenticator) {
                    if (*answered || !sameOrigin(reply->url(), url))
                        return; // left unanswered: the reply fails
                    *answered = true;
                    authenticator->setUser(user);
                    authenticator->setPassword(password);
                });
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    m_reply = m_manager->get(request);
}

void DialogCameraView::onSnapshotReceived(QNetworkReply *reply)
{
    if (reply != m_reply)
        return;
    if (reply->error() != QNetworkReply::NoError) {
        fail(replyErrorText(reply));
        return;
    }
    if (!m_formatsLogged) {
        qDebug() << "DialogCameraView: image formats" << QImageReader::supportedImageFormats();
        m_formatsLogged = true;
    }
    const QImage image = QImage::fromData(reply->readAll(), "JPEG");
    reply->deleteLater();
    // Cleared before a prompt can open: if the dialog is closed meanwhile, stopFetching finds no
    // reply to abort.
    m_reply = nullptr;
    if (image.isNull() && !m_nullWarned) {
        // Once: the fetching goes on, and a camera that keeps sending something
        // else must not bury the installer under warnings.
        m_nullWarned = true;
        UiPrompt::warning(this, Title, tr("Havrel Installer: Error, image is NULL !"));
    }
    label_cam->setPixmap(QPixmap::fromImage(image));
    if (!image.isNull())
        ++m_shown;
    startCamera();
}

void DialogCameraView::stopFetching()
{
    m_stopped = true;
    // abort makes the manager emit finished. Cutting the connection first keeps onSnapshotReceived
    // from reporting the user's own closing as a failure.
    if (m_manager)
        disconnect(m_manager, nullptr, this, nullptr);
    if (m_reply) {
        m_reply->abort();
        m_reply = nullptr;
    }
}

void DialogCameraView::done(int result)
{
    // Accept and reject both come through here, so the loop ends with the closing even if the
    // dialog object is kept.
    stopFetching();
    QDialog::done(result);
}

/*
 * Loads a panel's stored parameters and page XML into a RemoteUIModel, shows that model in a Qt
 * Quick scene and writes it back on OK. The constructor fills the model before it loads the scene,
 * which sees the model and this dialog as context properties. While editing, the scene calls
 * openIOSelector and validateIO; a picked IO returns through the ioSelected signal. acceptChanges
 * checks the widgets first and only then touches the IO, so Cancel or a failed check leaves it as
 * it was.
 */
#include "remoteui/dialogremoteuieditor.h"

#include "widgets/uiprompt.h"
#include "model/iobase.h"
#include "model/room.h"
#include "model/roomlist.h"
#include "remoteui/core/remoteuimodel.h"
#include "remoteui/core/timezones.h"
#include "remoteui/dialogioselector.h"

#include <QDialogButtonBox>
#include <QQmlContext>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWidget>
#include <QVBoxLayout>

namespace {

QString param(const Havrel::IOBase *io, const char *key)
{
    return QString::fromStdString(io->param(key));
}

void setParam(Havrel::IOBase *io, const char *key, const QString &value)
{
    io->setParam(key, value.toStdString());
}

// A grid dimension: a decimal integer of at least 1, else 3.
int gridSize(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // "4" gives 4, while an empty text, "0" and "4x" all give 3.
    return ok && value >= 1 ? value : 3;
}

// Writes the same text that the constructor compares with "true" when it loads the flags.
QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString DialogRemoteUIEditor::sceneStyle()
{
    const QString fromEnvironment = qEnvironmentVariable("QT_QUICK_CONTROLS_STYLE");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return QStringLiteral("FluentWinUI3");
#else
    // The Windows 11 style came with Qt 6.8; the scene cannot load with it before.
    return QStringLiteral("Fusion");
#endif
}

void DialogRemoteUIEditor::useSceneStyle()
{
    // Qt takes the style once, when the first scene imports the controls; set
    // again later it only warns. The environment's choice Qt reads by itself.
    static bool set = false;
    if (set)
        return;
    set = true;
    if (qEnvironmentVariableIsEmpty("QT_QUICK_CONTROLS_STYLE"))
        QQuickStyle::setStyle(sceneStyle());
}

DialogRemoteUIEditor::DialogRemoteUIEditor(Havrel::IOBase *io, QWidget *parent)
    : QDialog(parent)
    , m_io(io)
    , m_model(new RemoteUIModel(this))
{
    setWindowTitle(QStringLiteral("Havrel Remote UI Editor"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
    auto *layout = new QVBoxLayout(this);

    // Has to run before the first scene is loaded, because Qt fixes the style at that moment.
    useSceneStyle();
    m_quick = new QQuickWidget(this);
    m_quick->setObjectName(QStringLiteral("quickWidget"));
    m_quick->setResizeMode(QQuickWidget::SizeRootObjectToView);
    // The scene can use the registered types only if this happens before setSource.
    registerRemoteUIQmlTypes();

    m_model->setGridSize(gridSize(param(io, "grid_w")), gridSize(param(io, "grid_h")));
    // Here and below, a parameter that is empty is skipped, so the model keeps its own default.
    if (!param(io, "screensaver_timeout").isEmpty())
        m_model->setScreensaverTimeout(param(io, "screensaver_timeout").toInt());
    if (!param(io, "screensaver_dimming").isEmpty())
        m_model->setScreensaverDimming(param(io, "screensaver_dimming").toInt());
    if (!param(io, "screensaver_mode").isEmpty())
        m_model->setScreensaverMode(param(io, "screensaver_mode"));
    // The IANA zone wins over the legacy text, which is read only when no IANA zone is stored.
    const QString iana = param(io, "screensaver_clock_timezone_iana");
    const QString legacy = param(io, "screensaver_clock_timezone");
    if (!iana.isEmpty()) {
        m_model->setScreensaverClockTimezone(iana);
    } else if (!legacy.isEmpty()) {
        // posixTzToIana expects POSIX signs, so the stored text is normalised first. When no zone
        // fits, the original text is remembered, and acceptChanges can put it back instead of
        // losing it.
        const QString zone = posixTzToIana(normalizeLegacyTimezone(legacy));
        m_model->setScreensaverClockTimezone(zone);
        if (zone.isEmpty())
            m_keptLegacyZone = legacy;
    }
    if (!param(io, "screensaver_clock_format").isEmpty())
        m_model->setScreensaverClockFormat(param(io, "screensaver_clock_format"));
    if (!param(io, "screensaver_clock_show_date").isEmpty())
        m_model->setScreensaverClockShowDate(param(io, "screensaver_clock_show_date") == QLatin1String("true"));
    if (!param(io, "screensaver_clock_date_format").isEmpty())
        m_model->setScreensaverClockDateFormat(param(io, "screensaver_clock_date_format"));
    if (!param(io, "screensaver_clock_seconds").isEmpty())
        m_model->setScreensaverClockSeconds(param(io, "screensaver_clock_seconds") == QLatin1String("true"));

    m_model->fromXml(io->pagesXml);
    // Loading is not an edit, so the flag is cleared once the stored values and pages are in.
    m_model->setModified(false);

    // The properties are set before setSource, so the bindings find them on their first
    // evaluation.
    QQmlContext *context = m_quick->rootContext();
    context->setContextProperty(QStringLiteral("remoteUIModel"), m_model);
    context->setContextProperty(QStringLiteral("availableWidgetTypes"), WidgetModel::availableWidgetTypes());
    context->setContextProperty(QStringLiteral("availableCategories"), WidgetModel::availableCategories());
    context->setContextProperty(QStringLiteral("availableTimezones"), WidgetModel::availableTimezones());
    context->setContextProperty(QStringLiteral("availableDateFormats"), WidgetModel::availableDateFormats());
    context->setContextProperty(QStringLiteral("remoteUIEditor"), this);

    m_model->setTitle(param(io, "name"));

    connect(m_quick, &QQuickWidget::statusChanged, this, &DialogRemoteUIEditor::onStatusChanged);
    m_quick->setSource(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    // A load that fails at once reports no change of status.
    if (m_quick->status() == QQuickWidget::Error)
        showQmlErrors();
    else if (m_quick->status() == QQuickWidget::Ready)
        onStatusChanged();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // OK goes to acceptChanges rather than accept, since the widget check may refuse to close.
    connect(buttons, &QDialogButtonBox::accepted, this, &DialogRemoteUIEditor::acceptChanges);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_quick);
    layout->addWidget(buttons);
}

// Only the scene is deleted by hand. The model is a child of the dialog and goes later, with the
// base classes.
DialogRemoteUIEditor::~DialogRemoteUIEditor()
{
    // The scene goes first: its bindings read the model and this dialog.
    delete m_quick;
    m_quick = nullptr;
}

// Called by the signal and also directly by the constructor, so it may run twice for one load; the
// second run just sets the same sizes again.
void DialogRemoteUIEditor::onStatusChanged()
{
    if (!m_quick)
        return;
    if (m_quick->status() == QQuickWidget::Error) {
        showQmlErrors();
        return;
    }
    if (m_quick->status() != QQuickWidget::Ready || !m_quick->rootObject())
        return;
    QQuickItem *root = m_quick->rootObject();
    m_quick->setMinimumSize(200, 200);
    const QMargins margins = layout()->contentsMargins();
    // The dialog takes its size from the scene's implicit size. With an implicit size of 800 by
    // 600 and side margins of 9, it becomes 818 by 650.
    resize(int(root->implicitWidth()) + margins.left() + margins.right(), int(root->implicitHeight()) + 50);
}

void DialogRemoteUIEditor::showQmlErrors()
{
    if (m_errorsShown)
        return;
    // Set before the prompt opens, so a second report of the same failure, from the signal or the
    // constructor's own check, shows nothing more.
    m_errorsShown = true;
    QStringList lines;
    for (const QQmlError &error : m_quick->errors())
        lines << error.toString();
    UiPrompt::critical(this, tr("QML Load Error"), tr("Failed to load QML:\n\n%1").arg(lines.join(QLatin1Char('\n'))));
}

void DialogRemoteUIEditor::acceptChanges()
{
    int page = 0;
    int x = 0;
    int y = 0;
    // On failure, page, x and y tell which widget has no IO. Nothing has been written to the IO at
    // this point.
    if (!m_model->validateWidgets(page, x, y)) {
        UiPrompt::warning(this, tr("Validation Error"),
                          tr("All IO widgets must have an IO linked.\n\nPage %1 contains a widget at position (%2, %3) "
                             "without an IO.\n\nPlease link an IO to all widgets before saving.")
                              .arg(page + 1)
                              .arg(x)
                              .arg(y));
        if (m_quick && m_quick->rootObject()) {
            // The function lives in the scene and is found by name at run time. Untyped QML
            // parameters arrive as QVariant, so the arguments must be passed as such.
            QMetaObject::invokeMethod(m_quick->rootObject(), "highlightInvalidWidget", Q_ARG(QVariant, page),
                                      Q_ARG(QVariant, x), Q_ARG(QVariant, y));
        }
        return;
    }

    m_io->pagesXml = m_model->toXml();
    setParam(m_io, "grid_w", QString::number(m_model->gridW()));
    setParam(m_io, "grid_h", QString::number(m_model->gridH()));
    setParam(m_io, "screensaver_timeout", QString::number(m_model->screensaverTimeout()));
    setParam(m_io, "screensaver_dimming", QString::number(m_model->screensaverDimming()));
    setParam(m_io, "screensaver_mode", m_model->screensaverMode());
    // Both zone keys are removed first, so at most one of them is stored afterwards: the model's
    // zone under the IANA key, or else the legacy text that could not be converted. Choosing a
    // zone in the scene therefore drops the legacy text.
    m_io->params().remove("screensaver_clock_timezone");
    m_io->params().remove("screensaver_clock_timezone_iana");
    if (!m_model->screensaverClockTimezone().isEmpty())
        setParam(m_io, "screensaver_clock_timezone_iana", m_model->screensaverClockTimezone());
    else if (!m_keptLegacyZone.isEmpty())
        setParam(m_io, "screensaver_clock_timezone", m_keptLegacyZone);
    setParam(m_io, "screensaver_clock_format", m_model->screensaverClockFormat());
    setParam(m_io, "screensaver_clock_show_date", boolText(m_model->screensaverClockShowDate()));
    setParam(m_io, "screensaver_clock_date_format", m_model->screensaverClockDateFormat());
    setParam(m_io, "screensaver_clock_seconds", boolText(m_model->screensaverClockSeconds()));
    setParam(m_io, "name", m_model->title());
    accept();
}

QVariantMap DialogRemoteUIEditor::validateIO(const QString &ioId)
{
    // The map has the same six keys in every case, so the scene can read them without testing for
    // each. The early returns leave "exists" false and the names empty.
    QVariantMap info{{QStringLiteral("exists"), false},       {QStringLiteral("ioId"), ioId},
                     {QStringLiteral("ioName"), QString()},   {QStringLiteral("roomName"), QString()},
                     {QStringLiteral("guiType"), QString()},  {QStringLiteral("widgetType"), QString()}};
    if (ioId.isEmpty())
        return info;
    Havrel::RoomList *rooms = Havrel::RoomList::instance();
    const std::string id = ioId.toStdString();
    // Inputs are searched before outputs, so an input wins if both have the id.
    Havrel::IOBase *io = rooms->findInput(id);
    if (!io)
        io = rooms->findOutput(id);
    if (!io)
        return info;
    const int roomIndex = rooms->roomIndexOf(io);
    // An IO that belongs to no room is reported as not existing, and getRoom is not called with a
    // negative index.
    if (roomIndex < 0)
        return info;
    const QString gui = QString::fromStdString(io->guiType);
    info[QStringLiteral("exists")] = true;
    info[QStringLiteral("ioName")] = param(io, "name");
    info[QStringLiteral("roomName")] = QString::fromStdString(rooms->getRoom(roomIndex)->name);
    info[QStringLiteral("guiType")] = gui;
    info[QStringLiteral("widgetType")] = WidgetModel::widgetTypeForGuiType(gui);
    return info;
}

// The choice is sent as a signal instead of a return value. Cancelling emits nothing, and the
// widget keeps its present link.
void DialogRemoteUIEditor::openIOSelector(const QString &currentIoId)
{
    DialogIOSelector selector(currentIoId, this);
    if (UiPrompt::exec(&selector) != QDialog::Accepted)
        return;
    // The pointers lead to objects of the model; the selector itself lives only until the end of
    // this method.
    Havrel::IOBase *io = selector.selectedIO();
    Havrel::Room *room = selector.selectedRoom();
    if (!io || !room)
        return;
    emit ioSelected(param(io, "id"), param(io, "name"), QString::fromStdString(room->name),
                    WidgetModel::widgetTypeForGuiType(QString::fromStdString(io->guiType)));
}

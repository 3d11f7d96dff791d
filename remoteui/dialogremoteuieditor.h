#pragma once

#include <QDialog>
#include <QVariantMap>

class QQuickWidget;
class RemoteUIModel;

namespace Havrel {
class IOBase;
}

// Edits the pages of one wall panel in the Qt Quick page editor scene; writes
// the model back into the panel's IO only when OK passes the check.
class DialogRemoteUIEditor : public QDialog
{
    Q_OBJECT

public:
    explicit DialogRemoteUIEditor(Havrel::IOBase *io, QWidget *parent = nullptr);
    ~DialogRemoteUIEditor() override;

    RemoteUIModel *model() const { return m_model; }
    QQuickWidget *quickWidget() const { return m_quick; }

    Q_INVOKABLE void openIOSelector(const QString &currentIoId);
    Q_INVOKABLE QVariantMap validateIO(const QString &ioId);

    // The Qt Quick Controls style the scene is loaded with: "FluentWinUI3" where
    // Qt has it, "Fusion" otherwise; the environment's choice wins.
    static QString sceneStyle();
    // Gives the scenes that style, once per process, before the first one loads
    // (every dialog does it; only the first call counts).
    static void useSceneStyle();

signals:
    void ioSelected(const QString &ioId, const QString &ioName, const QString &roomName, const QString &widgetType);

public slots:
    void acceptChanges();

private:
    void onStatusChanged();
    void showQmlErrors();

    Havrel::IOBase *m_io;
    RemoteUIModel *m_model;
    QQuickWidget *m_quick = nullptr;
    QString m_keptLegacyZone;
    bool m_errorsShown = false;
};

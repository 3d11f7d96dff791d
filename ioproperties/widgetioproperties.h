#pragma once

#include "model/params.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>
#include <set>
#include <string>
#include <vector>

class BalloonTip;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace Ui {
class WidgetIOProperties;
}

// Swallows the paint events of the widgets it watches: they keep their place in
// the layout and their clicks, but are not drawn (the revert buttons of unchanged rows).
class Hider : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void hideWidget();
};

// Edits the documented parameters of one IO on a copy of its map: one row per
// parameter of the IO documentation of its "type", with an editor by the documented
// type, a revert button and a help balloon. Undocumented keys pass through untouched.
class WidgetIOProperties : public QWidget
{
    Q_OBJECT
public:
    struct ParamEditor
    {
        enum Kind { LineEdit = 0, CheckBox = 1, IntSpin = 2, DoubleSpin = 3, List = 4 };
        int kind = LineEdit;
        QLineEdit *lineEdit = nullptr;
        QCheckBox *checkBox = nullptr;
        QSpinBox *spinBox = nullptr;
        QDoubleSpinBox *doubleSpinBox = nullptr;
        QComboBox *comboBox = nullptr;
    };

    // Decimals of the decimal editor, and of the numbers it stores.
    static constexpr int decimals = 3;

    WidgetIOProperties(const Params &params, bool editable, QWidget *parent = nullptr);
    ~WidgetIOProperties() override;

    // The first problem among the edited values, or the empty text.
    QString validationError() const;
    Params getParams() const { return m_edited; }

    const std::map<std::string, ParamEditor> &editors() const { return m_editors; }
    BalloonTip *openBalloon() const;

    // "%1 to %2", "at least %1", "at most %1" or "no documented bound", by which of
    // the entry's own "min" and "max" texts are given.
    static QString documentedRangeText(const QJsonObject &entry, const QString &minText, const QString &maxText);
    // Whether a parameter holds a secret that the editor masks.
    static bool isSecretParam(const QString &name);

private:
    void buildFromDocumentation();
    void addRow(const QJsonObject &entry, QGridLayout *grid, int row);
    QWidget *buildEditor(const QJsonObject &entry, const std::string &name, const QString &initial, QLabel *label,
                         QPushButton *revert);
    template <typename Spin, typename T>
    Spin *buildSpin(const QJsonObject &entry, const std::string &name, const QString &initial, QLabel *label,
                    QPushButton *revert, T defaultMin, T defaultMax, bool (*read)(const QString &, T &),
                    QString (*text)(T));
    void setValueChanged(const std::string &name, const QString &reported, const QString &initial, QLabel *label,
                         QPushButton *revert);
    void noteMandatory(const std::string &name, const QJsonObject &entry, const QString &initial);
    void flagOutOfRange(QWidget *spin, QLabel *label, const QString &value, const QString &range);
    void showHelp(QPushButton *button, const QString &title, const QString &description);

    Params m_params;
    Params m_edited;
    bool m_editable;
    Hider m_hider;
    QPointer<BalloonTip> m_balloon;
    std::map<std::string, ParamEditor> m_editors;
    std::vector<std::string> m_plainNumberNames;
    std::set<std::string> m_addedMandatory;
    Ui::WidgetIOProperties *ui;
};

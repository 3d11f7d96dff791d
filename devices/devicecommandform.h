#pragma once

#include "model/iocommands.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGridLayout;
class QLabel;

// Composes the JSON command that an action sends to a device from one row per
// command field the device can take (a tick and an editor), and reads a stored
// command back. Members of the stored command that no row takes are kept and sent
// as they stand. Writes nothing into the project: each user change is reported
// through valueChanged.
class DeviceCommandForm : public QWidget
{
    Q_OBJECT
public:
    struct CommandRow
    {
        CommandField field;
        QCheckBox *check = nullptr;
        QComboBox *combo = nullptr;      // enumerated field
        QDoubleSpinBox *spin = nullptr;  // number field
        bool warned = false;
        bool keepStored = false;         // send stored, not the spin box value
        double stored = 0;

        QWidget *editor() const;
        double numberValue() const;
    };

    explicit DeviceCommandForm(QWidget *parent = nullptr);

    // Rebuilds the rows for a device (its documentation entry and what it offers);
    // every row unticked, nothing kept. Emits nothing.
    void setDevice(const QJsonObject &doc, const CommandValues &values);
    // Loads a stored command text (a JSON object, a documented mode word, or "").
    // Emits nothing.
    void setValue(const QString &text);
    // The command for the current rows and kept keys; "" when nothing is sent.
    QString value() const;

    const QList<CommandRow> &rows() const { return m_rows; }
    const QJsonObject &keptKeys() const { return m_kept; }
    QLabel *fieldsNote() const { return m_fieldsNote; }
    QLabel *keptNote() const { return m_keptNote; }
    QLabel *rangeNote() const { return m_rangeNote; }

    // Label of a field or of an enumerated value.
    static QString fieldLabel(const QString &name);
    static QString valueLabel(const QString &value);

signals:
    void valueChanged(const QString &value);

private:
    void clearRows();
    void buildRow(const CommandField &field);
    void applyRowLook(CommandRow &row, bool ticked);
    void markRow(CommandRow &row, const QString &text);
    void onTicked(int index, bool ticked);
    void onEdited(int index);
    void onActivated(int index);
    void updateNotes();
    void checkRange();
    void emitValueChanged();
    QString unofferedReason(const CommandField &field, const QString &value) const;
    int rowIndexOf(const QString &name) const;

    QJsonObject m_doc;
    CommandValues m_values;
    CommandSet m_set;
    QList<CommandRow> m_rows;
    QJsonObject m_kept;
    bool m_updating = false;
    QGridLayout *m_grid = nullptr;
    QLabel *m_fieldsNote = nullptr;
    QLabel *m_keptNote = nullptr;
    QLabel *m_rangeNote = nullptr;
};

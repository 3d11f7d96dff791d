#pragma once

#include <QFrame>
#include <QIntValidator>

class QLineEdit;

// Validator of one byte field of an IPv4 address: 0 to 255, empty becomes "0".
class IPItemValidator : public QIntValidator
{
    Q_OBJECT
public:
    explicit IPItemValidator(QObject *parent = nullptr)
        : QIntValidator(0, 255, parent)
    {
    }
    void fixup(QString &input) const override;
};

// A compact IPv4 address editor: four numeric fields in one row, starting at 0.0.0.0.
class WidgetIPAddr : public QFrame
{
    Q_OBJECT
public:
    static constexpr int FieldCount = 4;

    explicit WidgetIPAddr(QWidget *parent = nullptr);

    // The four field texts joined with dots, unchanged.
    QString ipAddress() const;
    QLineEdit *field(int index) const { return m_fields[index]; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void signalTextChanged(QLineEdit *pEdit);

public slots:
    void slotTextChanged(QLineEdit *pEdit);

private:
    int indexOf(QObject *object) const;

    QLineEdit *m_fields[FieldCount];
};

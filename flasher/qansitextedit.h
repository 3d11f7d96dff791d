#pragma once

#include <QList>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>

// One run of text in one character format, as cut from terminal output.
struct AnsiSegment
{
    AnsiSegment(const QString &t, const QTextCharFormat &f) : text(t), format(f) {}
    QString text;
    QTextCharFormat format;
};

// A plain-text view that shows terminal output with the colours and emphasis of its
// SGR sequences and drops the other escape sequences. The parser keeps its state
// between calls, so a sequence split across two reads is still understood and a
// colour set in one read stays in force in the next.
class QAnsiTextEdit : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit QAnsiTextEdit(QWidget *parent = nullptr);
    explicit QAnsiTextEdit(const QString &text, QWidget *parent = nullptr);
    ~QAnsiTextEdit() override;

    QList<AnsiSegment> parseEscapeCodes(const QString &text, const QTextCharFormat &base);

    static QColor ansiColor(int index);
    static void dumpCharFormat(const QString &label, const QTextCharFormat &format);

    void setUseDefaultFormat() { useDefaultFormat = true; }
    void setCurrentFormat(const QTextCharFormat &format)
    {
        currentFormat = format;
        useDefaultFormat = false;
    }
    QTextCharFormat formatInForce() const { return currentFormat; }

public slots:
    void setAnsiText(const QString &text);
    void appendAnsiText(const QString &text);
    void insertAnsiText(const QString &text);

private:
    void applySgr(const QStringList &params, QTextCharFormat &format, const QTextCharFormat &base);
    bool applyExtendedColor(const QStringList &params, int &j, QTextCharFormat &format, bool foreground);

    bool useDefaultFormat = true;
    bool inControlString = false;
    QString stringTerminator;
    QTextCharFormat currentFormat;
    QString pendingEscape;
};

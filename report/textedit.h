#pragma once

#include <QMainWindow>
#include <QTextCharFormat>

class QAction;
class QComboBox;
class QFontComboBox;
class QPrinter;
class QTextDocument;
class QTextEdit;

// The report window: the project's IO listings as an editable rich-text document
// that can be saved as ODF or HTML, printed, previewed and exported as PDF.
class TextEdit : public QMainWindow
{
    Q_OBJECT
public:
    explicit TextEdit(QWidget *parent = nullptr);
    ~TextEdit() override;

    // The wiring list, grouped by bus and category.
    void showIoList(const QString &projectName);
    // Room after room, inputs then outputs.
    void showByRoom(const QString &projectName);

    // The report's HTML template at a resource path; empty when it cannot be read.
    static QString loadTemplate(const QString &resource);

    void setContent(const QString &text);
    bool loadFile(const QString &fileName);

    QTextEdit *editor() const { return textEdit; }
    QString currentFileName() const { return fileName; }

public slots:
    bool fileSave();
    bool fileSaveAs();
    void filePrint();
    void filePrintPreview();
    void filePrintPdf();
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString &f);
    void textSize(const QString &p);
    void textStyle(int styleIndex);
    void textColor();
    void textAlign(QAction *a);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void clipboardDataChanged();
    void printPreview(QPrinter *printer);

private:
    void setupFileActions();
    void setupEditActions();
    void setupTextActions();
    void setCurrentFileName(const QString &name);
    void markModified(bool modified);
    void mergeFormat(const QTextCharFormat &format);
    void updateFontWidgets(const QFont &font);
    void updateColorIcon(const QColor &color);
    void updateAlignmentActions(Qt::Alignment alignment);

public:
    QAction *actionBold = nullptr;
    QAction *actionUnderline = nullptr;
    QAction *actionItalic = nullptr;
    QAction *actionColor = nullptr;
    QAction *actionAlignLeft = nullptr;
    QAction *actionAlignCenter = nullptr;
    QAction *actionAlignRight = nullptr;
    QAction *actionAlignJustify = nullptr;
    QAction *actionUndo = nullptr;
    QAction *actionRedo = nullptr;
    QAction *actionCut = nullptr;
    QAction *actionCopy = nullptr;
    QAction *actionPaste = nullptr;
    QComboBox *comboStyle = nullptr;
    QFontComboBox *comboFont = nullptr;
    QComboBox *comboSize = nullptr;

private:
    QString fileName;
    QTextEdit *textEdit = nullptr;
};

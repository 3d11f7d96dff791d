#pragma once

#include <QDialog>

class QTreeWidget;
class QTreeWidgetItem;

namespace Ui {
class DialogIOList;
}

namespace Havrel {
class IOBase;
}

// Lists the inputs (or the outputs) of the project whose value can stand for the
// reference IO's: those of the same value type and every text-valued one, the
// reference itself left out. The first row is chosen at start.
class DialogIOList : public QDialog
{
    Q_OBJECT
public:
    explicit DialogIOList(Havrel::IOBase *input = nullptr, Havrel::IOBase *output = nullptr,
                          QWidget *parent = nullptr);
    ~DialogIOList() override;

    // The chosen IO when it is listed as an input (an output); null otherwise.
    Havrel::IOBase *getInput() const;
    Havrel::IOBase *getOutput() const;

    QTreeWidget *treeWidget() const;

private slots:
    void on_treeWidget_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fill(Havrel::IOBase *reference, bool inputs);

    Ui::DialogIOList *ui;
    Havrel::IOBase *m_input = nullptr;
    Havrel::IOBase *m_output = nullptr;
    QTreeWidgetItem *m_chosen = nullptr;
};

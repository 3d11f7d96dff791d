/*
 * Holds the state of a schedule editor between the tree, the option widgets and the IO. Opening
 * copies the schedule into m_copy; choosing a tree item puts one range into m_current and the two
 * Side groups, and Apply moves it back into m_copy.
 */
#pragma once

#include "model/timerange.h"

#include <QDialog>
#include <QList>

#include <memory>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QFrame;
class QGroupBox;
class QPushButton;
class QStackedWidget;
class QTimeEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class IOBase;
}

// The weekly schedule of one time-range input: its ranges by weekday and its
// months. Edits go to a copy; the opener calls saveTimeRange() after acceptance.
class DialogEditTimeRange : public QDialog
{
    Q_OBJECT
public:
    explicit DialogEditTimeRange(Havrel::IOBase *io);
    // Defined in the source file because unique_ptr needs the complete IOBase type to delete
    // m_copy, and here it is only forward declared.
    ~DialogEditTimeRange() override;

    void saveTimeRange();

    // Whether a range has an end of its own, read from its stored fields.
    static bool hasEnd(const TimeRange &range);

private slots:
    // connectSlotsByName finds these slots by the widget's object name and signal, so renaming
    // either side breaks the connection without a compile error.
    void on_checkBoxEndTime_stateChanged(int);
    void on_comboTypeStart_currentIndexChanged(int index);
    void on_comboTypeEnd_currentIndexChanged(int index);
    void on_addButton_clicked();
    void on_delButton_clicked();
    void on_treeRanges_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_pushButtonApply_clicked();
    void on_comboSunStart_currentIndexChanged(int index);
    void on_comboSunEnd_currentIndexChanged(int index);

private:
    struct Side
    {
        QComboBox *type = nullptr;
        QStackedWidget *stack = nullptr;
        QTimeEdit *fixed = nullptr;
        QComboBox *sun = nullptr;
        QTimeEdit *offset = nullptr;
    };

    void buildForm();
    QWidget *buildSide(Side &side, const QString &suffix);
    void fillTree();
    void addRangeItem(const TimeRange &range);
    void clearEditor();
    void loadEditor(const TimeRange &range);
    void updateEnabling();
    void removeRange(const TimeRange &range);
    void readSide(const Side &side, int &kind, int &factor, std::string &hour, std::string &minute,
                  std::string &second) const;

    Havrel::IOBase *m_io;
    std::unique_ptr<Havrel::IOBase> m_copy;
    TimeRange m_current;
    // The position in both lists is the bit number: months count from January, weekdays from
    // Monday.
    QList<QCheckBox *> m_months;
    QList<QCheckBox *> m_weekdays;

    QTreeWidget *m_tree = nullptr;
    QGroupBox *m_rangeBox = nullptr;
    QCheckBox *m_endCheck = nullptr;
    QFrame *m_endFrame = nullptr;
    Side m_start;
    Side m_end;
};

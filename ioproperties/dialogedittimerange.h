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

// Edits the weekly ranges and the months of one time-range input on a working
// copy. A range that occurs on several weekdays is one row with its weekday set.
// The IO changes only when the opener calls saveTimeRange after acceptance.
class DialogEditTimeRange : public QDialog
{
    Q_OBJECT
public:
    explicit DialogEditTimeRange(Havrel::IOBase *io);
    ~DialogEditTimeRange() override;

    // Writes the months and the seven weekday lists back into the IO.
    void saveTimeRange();

    // Row texts of a range: first line, and second line (empty when it has none).
    static QString firstLineText(TimeRange &range);
    static QString secondLineText(TimeRange &range);
    // "07:30:00", or "Sunset -30:00 (20:41:12)" with today's time in brackets.
    static QString describeEnd(int kind, int factor, int clockSeconds, int secondsToday);

private slots:
    void on_checkBoxEndTime_stateChanged(int state);
    void on_comboTypeStart_currentIndexChanged(int index);
    void on_comboTypeEnd_currentIndexChanged(int index);
    void on_addButton_clicked();
    void on_delButton_clicked();
    void on_treeRanges_currentItemChanged(QTreeWidgetItem *current, QTreeWidgetItem *previous);
    void on_pushButtonApply_clicked();
    void on_comboSunStart_currentIndexChanged(int index);
    void on_comboSunEnd_currentIndexChanged(int index);

private:
    struct EndWidgets
    {
        QComboBox *type = nullptr;
        QStackedWidget *stack = nullptr;
        QTimeEdit *fixed = nullptr;
        QComboBox *sun = nullptr;
        QTimeEdit *offset = nullptr;
    };

    void buildForm();
    QFrame *buildEnd(EndWidgets &end, const QString &suffix);
    void fillTree();
    void addRangeItem(const TimeRange &range);
    void clearEditor();
    void loadEditor();
    void applyEnabling();
    void removeRange(const TimeRange &range);

    Havrel::IOBase *m_io;
    std::unique_ptr<Havrel::IOBase> m_copy;
    TimeRange m_current;
    QList<QCheckBox *> m_months;
    QList<QCheckBox *> m_weekdays;

    QTreeWidget *m_tree = nullptr;
    QPushButton *m_add = nullptr;
    QPushButton *m_delete = nullptr;
    QGroupBox *m_rangeBox = nullptr;
    EndWidgets m_start;
    EndWidgets m_end;
    QCheckBox *m_endCheck = nullptr;
    QFrame *m_endFrame = nullptr;
    QPushButton *m_apply = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};

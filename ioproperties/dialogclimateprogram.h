#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

namespace Havrel {
class Device;
class IOBase;
}

// The heating and cooling programs of a climate: whether each mode has one, the
// default and level setpoints, the level time ranges, the cooling-off default, the
// minimum gap and the program switch. Turning a program on only stores its level
// count (the server creates the IOs); shrinking one deletes the program IOs
// concerned after a preview of what goes with them.
class DialogClimateProgram : public QDialog
{
    Q_OBJECT
public:
    DialogClimateProgram(Havrel::Device *climate, int readOnly, QWidget *parent = nullptr);

    // Set when OK wrote something or a level's time ranges were stored.
    bool isModified() const { return m_modified; }
    // The program IOs that OK deleted; they only identify IOs that are gone.
    const std::vector<Havrel::IOBase *> &removedIOs() const { return m_removedIOs; }

    // Level count of a mode as the Program check now says.
    int effectiveLevelCount(int mode) const;
    // Runs the time range editor of one level and stores what it accepts at once.
    void editTimeRanges(Havrel::IOBase *timeRangeIO);

    static QLabel *newNoteLabel(const QString &text, QWidget *parent);

public slots:
    void accept() override;

private:
    struct LevelRow
    {
        QLabel *label = nullptr;
        QDoubleSpinBox *spin = nullptr;
        QPushButton *timeRangesButton = nullptr;
        QLabel *note = nullptr;
    };

    struct ModeTab
    {
        int mode = 0;
        QGroupBox *box = nullptr;
        int levelCount = 0;
        QCheckBox *programCheck = nullptr;
        QDoubleSpinBox *defaultSpin = nullptr;
        double defaultValue = 0;
        QCheckBox *coolOffCheck = nullptr;
        bool coolOffValue = false;
        std::array<LevelRow, 10> rows;
        std::array<double, 10> levelValues{};
    };

    void buildModeBox(ModeTab &tab);
    void updateLevelRows(ModeTab &tab);
    void setupSetpointSpin(QDoubleSpinBox *spin, Havrel::IOBase *setpointIO);
    bool writeValues();
    const ModeTab &tab(int mode) const { return mode == 0 ? m_heating : m_cooling; }

    Havrel::Device *m_climate;
    bool m_readOnly;
    bool m_modified = false;
    std::vector<Havrel::IOBase *> m_removedIOs;
    ModeTab m_heating;
    ModeTab m_cooling;
    QDoubleSpinBox *m_minGapSpin = nullptr;
    double m_minGapValue = 2;
    QCheckBox *m_programEnabledCheck = nullptr;
    bool m_programEnabledValue = true;
};

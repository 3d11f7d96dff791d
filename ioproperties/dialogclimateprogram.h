#pragma once

#include <QDialog>

#include <array>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace Havrel {
class Device;
class IOBase;
}

// The heating and cooling programs of a climate device: which mode has a program,
// its default setpoint, the ten level setpoints and their time ranges, the cooling
// off default, the minimum gap in auto mode and the program switch.
class DialogClimateProgram : public QDialog
{
    Q_OBJECT
public:
    DialogClimateProgram(Havrel::Device *climate, int readOnly, QWidget *parent = nullptr);

    bool modified = false;
    std::vector<Havrel::IOBase *> removedIOs; // deleted by accept; identify only

    // A note in the style's muted colour.
    static QLabel *newNoteLabel(const QString &text, QWidget *parent);

    // Runs the time range editor on a level's time range IO; stored when accepted.
    void editTimeRanges(Havrel::IOBase *timeRangeIO);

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

    QGroupBox *buildModeBox(ModeTab &tab, int mode);
    void updateLevelRows(ModeTab &tab);
    int effectiveLevelCount(const ModeTab &tab) const;
    void setupSetpointSpin(QDoubleSpinBox *spin, const Havrel::IOBase *setpointIO);
    bool writeValues();

    Havrel::Device *climate;
    bool readOnly;
    ModeTab heating;
    ModeTab cooling;
    QDoubleSpinBox *minGapSpin = nullptr;
    double minGapValue = 0;
    QCheckBox *programEnabledCheck = nullptr;
    bool programEnabledValue = true;
};

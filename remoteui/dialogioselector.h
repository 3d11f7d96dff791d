#pragma once

#include <QDialog>

class ClearLineEdit;
class QDialogButtonBox;
class QTreeWidget;
class QTreeWidgetItem;

namespace Havrel {
class IOBase;
class Room;
}

// Picks one IO of the project from a filterable tree of the rooms.
class DialogIOSelector : public QDialog
{
    Q_OBJECT

public:
    explicit DialogIOSelector(const QString &currentIOId = QString(), QWidget *parent = nullptr);
    ~DialogIOSelector() override;

    Havrel::IOBase *selectedIO() const { return m_selectedIO; }
    Havrel::Room *selectedRoom() const { return m_selectedRoom; }

    // The room pointer of an IO item, in its column-0 data.
    static constexpr int RoomRole = Qt::UserRole + 10;

public slots:
    void onFilterTextChanged(const QString &text);
    void onItemSelectionChanged();
    void onItemDoubleClicked(QTreeWidgetItem *item, int column);

private:
    void fillTree();
    void selectCurrentIO();

    QString m_currentIOId;
    ClearLineEdit *m_filter = nullptr;
    QTreeWidget *m_tree = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    Havrel::IOBase *m_selectedIO = nullptr;
    Havrel::Room *m_selectedRoom = nullptr;
};

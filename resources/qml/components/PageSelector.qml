import QtQuick
import QtQuick.Controls

// One button per page, a menu on each, and "+" for a new page.
Rectangle {
    id: selector
    property var pages: []
    property int currentPageIndex: 0

    signal pageAdded(int index)
    signal pageSelected(int index)
    signal pageRenamed(int index, string newName)
    signal pageDeleted(int index)
    signal pageDuplicated(int index)
    signal pageTypeChanged(int index, string newType)

    height: 40
    color: "#e0e0e0"
    border.color: "#ccc"
    radius: 4

    function valid(index) { return index >= 0 && index < pages.length }
    function addPage() { pageAdded(pages.length) }
    function renamePage(index, newName) { if (valid(index)) pageRenamed(index, newName) }
    function deletePage(index) { if (valid(index) && pages.length > 1) pageDeleted(index) }
    function duplicatePage(index) { if (valid(index)) pageDuplicated(index) }
    function changePageType(index, newType) { if (valid(index)) pageTypeChanged(index, newType) }

    property int menuIndex: -1

    Flickable {
        anchors.fill: parent
        anchors.margins: 5
        contentWidth: row.width
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        flickableDirection: Flickable.HorizontalFlick
        Row {
            id: row
            spacing: 5
            Repeater {
                model: selector.pages
                delegate: Rectangle {
                    objectName: "pageButton_" + index
                    readonly property bool current: index === selector.currentPageIndex
                    height: 30
                    width: Math.max(80, label.implicitWidth + 20)
                    radius: 3
                    border.color: "#999"
                    color: current ? "#4CAF50" : "white"
                    Text {
                        id: label
                        anchors.centerIn: parent
                        text: modelData.name
                        font.pixelSize: 11
                        color: parent.current ? "white" : "black"
                    }
                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.LeftButton | Qt.RightButton
                        onClicked: function(mouse) {
                            if (mouse.button === Qt.RightButton) {
                                selector.menuIndex = index
                                pageMenu.popup()
                            } else {
                                selector.currentPageIndex = index
                                selector.pageSelected(index)
                            }
                        }
                    }
                }
            }
            Button {
                objectName: "addPageButton"
                width: 30
                height: 30
                text: "+"
                font.pixelSize: 16
                font.bold: true
                onClicked: selector.addPage()
            }
        }
    }

    Menu {
        id: pageMenu
        MenuItem { text: qsTr("Rename"); onTriggered: renameDialog.openFor(selector.menuIndex) }
        MenuSeparator {}
        MenuItem { text: qsTr("Duplicate"); onTriggered: selector.duplicatePage(selector.menuIndex) }
        MenuItem { text: qsTr("Change Type"); onTriggered: typeDialog.open() }
        MenuSeparator {}
        MenuItem {
            objectName: "deletePageItem"
            text: qsTr("Delete")
            enabled: selector.pages.length > 1
            onTriggered: deleteDialog.open()
        }
    }

    Dialog {
        id: renameDialog
        title: qsTr("Rename Page")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        standardButtons: Dialog.Ok | Dialog.Cancel
        property int pageIndex: -1
        function openFor(index) {
            pageIndex = index
            nameField.text = selector.valid(index) ? selector.pages[index].name : ""
            open()
            nameField.selectAll()
            nameField.forceActiveFocus()
        }
        function apply() {
            if (nameField.text.trim() !== "")
                selector.renamePage(pageIndex, nameField.text.trim())
        }
        TextField {
            id: nameField
            placeholderText: qsTr("Enter page name")
            width: 240
            onAccepted: { renameDialog.apply(); renameDialog.close() }
        }
        onAccepted: apply()
    }

    Dialog {
        id: typeDialog
        title: qsTr("Change Page Type")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        standardButtons: Dialog.Ok | Dialog.Cancel
        RadioButton { text: "default"; checked: true }
        onAccepted: selector.changePageType(selector.menuIndex, "default")
    }

    Dialog {
        id: deleteDialog
        title: qsTr("Delete Page")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        standardButtons: Dialog.Yes | Dialog.No
        Label {
            text: qsTr("Are you sure you want to delete the page \"%1\"?\n\nThis action cannot be undone.")
                  .arg(selector.valid(selector.menuIndex) ? selector.pages[selector.menuIndex].name : "")
        }
        onAccepted: selector.deletePage(selector.menuIndex)
    }
}

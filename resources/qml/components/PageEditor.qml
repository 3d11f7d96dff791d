import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The centre of the scene: the panel title, the page buttons and the grid.
Rectangle {
    id: editor
    property int gridColumns: 3
    property int gridRows: 3
    property int cellSize: 80
    property string uiTitle: "Remote UI"
    property var pages: []
    property Item draggedItem: null

    property alias gridContainer: grid
    property alias pageSelector: selector
    property alias flickable: scroll

    signal itemPlaced(var coords, var itemData)
    signal itemMoved(var fromCoords, var toCoords, var itemData)
    signal itemDeleted(var coords, var itemData)
    signal pageChanged(int pageIndex)
    signal pageAddRequested()
    signal pageDeleteRequested(int pageIndex)
    signal pageDuplicateRequested(int pageIndex)
    signal pageRenameRequested(int pageIndex, string newName)
    signal pageTypeChangeRequested(int pageIndex, string newType)

    color: "#f8f8f8"
    border.color: "#ddd"

    function getCurrentPageInfo() {
        var i = selector.currentPageIndex
        var page = i >= 0 && i < pages.length ? pages[i] : { name: "Page 1", type: "default" }
        return { name: page.name, type: page.type, index: i }
    }

    property string appliedTitle: uiTitle

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 10

        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredHeight: 50
            spacing: 6
            TextField {
                id: titleField
                objectName: "titleField"
                text: editor.appliedTitle
                font.pixelSize: 24
                font.bold: true
                horizontalAlignment: Text.AlignHCenter
                Layout.preferredWidth: Math.max(200, contentWidth + 40)
            }
            readonly property bool editing: titleField.text.trim() !== "" && titleField.text.trim() !== editor.appliedTitle
            Button {
                objectName: "titleApply"
                visible: parent.editing
                text: "\u2713"
                font.pixelSize: 16
                font.bold: true
                implicitWidth: 32
                implicitHeight: 32
                background: Rectangle {
                    radius: 4
                    color: parent.pressed ? "#4CAF50" : (parent.hovered ? "#66BB6A" : "#81C784")
                }
                onClicked: {
                    editor.appliedTitle = titleField.text.trim()
                    editor.uiTitle = editor.appliedTitle
                }
            }
            Button {
                objectName: "titleCancel"
                visible: parent.editing
                text: "\u2715"
                font.pixelSize: 16
                font.bold: true
                implicitWidth: 32
                implicitHeight: 32
                background: Rectangle {
                    radius: 4
                    color: parent.pressed ? "#F44336" : (parent.hovered ? "#EF5350" : "#E57373")
                }
                onClicked: titleField.text = editor.appliedTitle
            }
        }

        PageSelector {
            id: selector
            Layout.fillWidth: true
            pages: editor.pages
            onPageSelected: function(index) { editor.pageChanged(index) }
            onPageAdded: editor.pageAddRequested()
            onPageDeleted: function(index) { editor.pageDeleteRequested(index) }
            onPageDuplicated: function(index) { editor.pageDuplicateRequested(index) }
            onPageRenamed: function(index, newName) { editor.pageRenameRequested(index, newName) }
            onPageTypeChanged: function(index, newType) { editor.pageTypeChangeRequested(index, newType) }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: "white"
            border.color: "#ccc"
            radius: 4
            ScrollView {
                id: scrollView
                anchors.fill: parent
                anchors.margins: 5
                clip: true
                Flickable {
                    id: scroll
                    contentWidth: Math.max(width, grid.width)
                    contentHeight: Math.max(height, grid.height)
                    boundsBehavior: Flickable.StopAtBounds
                    GridContainer {
                        id: grid
                        objectName: "gridContainer"
                        anchors.centerIn: parent
                        gridColumns: editor.gridColumns
                        gridRows: editor.gridRows
                        cellSize: editor.cellSize
                        draggedItem: editor.draggedItem
                        flickable: scroll
                        onItemPlaced: function(coords, itemData) { editor.itemPlaced(coords, itemData) }
                        onItemMoved: function(fromCoords, toCoords, itemData) { editor.itemMoved(fromCoords, toCoords, itemData) }
                        onItemDeleted: function(coords, itemData) { editor.itemDeleted(coords, itemData) }
                    }
                }
            }
        }
    }
}

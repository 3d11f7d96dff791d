import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The size templates, dragged onto the grid by a long press.
Rectangle {
    id: ioPalette
    property string title: "Palette"
    signal itemDragStarted(var mouse, var sourceItem, var itemData)
    signal itemDragMoved(var mouse, var sourceItem, var itemData)
    signal itemDragEnded(var mouse, var sourceItem, var itemData)

    color: "#f0f0f0"
    border.color: "#cccccc"

    readonly property var sizes: [[1, 1], [2, 1], [1, 2], [2, 2], [3, 1], [3, 2]]

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8
        Label { text: ioPalette.title; font.bold: true; font.pixelSize: 16 }
        Rectangle { Layout.fillWidth: true; height: 1; color: "#ccc" }
        Label { text: qsTr("Widget Templates"); font.pixelSize: 11; color: "#666" }
        GridLayout {
            columns: 2
            rowSpacing: 8
            columnSpacing: 8
            Repeater {
                model: ioPalette.sizes
                delegate: RectWidget {
                    id: template
                    objectName: "template_" + modelData[0] + "x" + modelData[1]
                    isPaletteItem: true
                    itemType: "RectWidget"
                    itemWidth: modelData[0]
                    itemHeight: modelData[1]
                    itemName: itemText
                    Layout.preferredWidth: 60 + 10 * modelData[0]
                    Layout.preferredHeight: 40 + 10 * modelData[1]
                    width: 60 + 10 * modelData[0]
                    height: 40 + 10 * modelData[1]
                    function record() {
                        var data = getItemData()
                        data.sourceType = "palette"
                        data.sourceCellIndex = -1
                        data.startRow = 0
                        data.startCol = 0
                        return data
                    }
                    Connections {
                        target: template.mouseArea
                        function onDragPressed(mouse) { ioPalette.itemDragStarted(mouse, template, template.record()) }
                        function onDragMoved(mouse) { ioPalette.itemDragMoved(mouse, template, template.record()) }
                        function onDragReleased(mouse) { ioPalette.itemDragEnded(mouse, template, template.record()) }
                    }
                }
            }
        }
        Item { Layout.fillHeight: true }
    }
}

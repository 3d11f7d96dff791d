import QtQuick

// The ghost that follows the pointer during a drag.
Rectangle {
    id: ghost
    property string itemType: ""
    property color itemColor: "#888888"
    property string itemText: ""
    property string sourceType: "palette"
    property int sourceCellIndex: -1
    property int itemWidth: 1
    property int itemHeight: 1
    property int cellSize: 80

    z: 1000
    visible: false
    width: (cellSize + 2) * itemWidth - 2
    height: (cellSize + 2) * itemHeight - 2
    color: itemColor
    border.color: "#333333"
    border.width: 2
    radius: 4
    opacity: 0.8

    function updateFromItemData(itemData) {
        itemType = itemData.itemType || ""
        itemColor = itemData.itemColor || "#888888"
        itemText = itemData.itemText || ""
        itemWidth = itemData.itemWidth || 1
        itemHeight = itemData.itemHeight || 1
        sourceType = itemData.sourceType || "palette"
        sourceCellIndex = itemData.sourceCellIndex !== undefined ? itemData.sourceCellIndex : -1
    }
    function updatePosition(globalX, globalY) {
        var p = parent ? parent.mapFromItem(null, globalX, globalY) : Qt.point(globalX, globalY)
        x = p.x - cellSize / 2
        y = p.y - cellSize
    }

    Text {
        anchors.centerIn: parent
        text: ghost.itemText
        color: "white"
        font.bold: true
        font.pixelSize: 10
    }
}

import QtQuick
import "../managers"
import "../utils/GridUtils.js" as GridUtils

// The grid of one page: cells, the placed widgets above them, and the selection.
Rectangle {
    id: container
    // The editor's trace, off in a normal run: QT_LOGGING_RULES="havrel.remoteui.debug=true" shows it.
    property LoggingCategory trace: LoggingCategory {
        name: "havrel.remoteui"
        defaultLogLevel: LoggingCategory.Warning
    }

    property int gridColumns: 3
    property int gridRows: 3
    property int cellSize: 80
    readonly property int cellCount: gridColumns * gridRows
    property var selectedWidget: null
    property int selectedCellIndex: -1
    property Item draggedItem: null
    property var flickable: null

    property alias gridManager: manager
    property alias dragDropManager: dragManager
    property alias gridRepeater: repeater
    property alias multiItemContainer: overlay

    signal itemPlaced(var coords, var itemData)
    signal itemMoved(var fromCoords, var toCoords, var itemData)
    signal itemDeleted(var coords, var itemData)
    signal itemSelected(var widget, var itemData)
    signal itemDeselected()
    signal linkIORequested(var widget, var itemData)
    signal itemResized(var widget, var itemData)

    width: gridColumns * cellSize + 20 + (gridColumns - 1) * 2
    height: gridRows * cellSize + 20 + (gridRows - 1) * 2
    color: "#171717"
    border.color: "#888888"
    border.width: 2
    radius: 2

    GridManager {
        id: manager
        gridRepeater: repeater
        multiItemContainer: overlay
        multiItemComponent: multiItemComponent
        gridColumns: container.gridColumns
        gridRows: container.gridRows
        cellSize: container.cellSize
        onItemResized: function(widget, itemData) { container.itemResized(widget, itemData) }
    }

    DragDropManager {
        id: dragManager
        draggedItem: container.draggedItem
        gridRepeater: repeater
        multiItemContainer: overlay
        flickable: container.flickable
        gridColumns: container.gridColumns
        gridRows: container.gridRows
        cellSize: container.cellSize
        onItemPlaced: function(coords, itemData) {
            manager.occupyCells(coords.row, coords.col, itemData.itemWidth, itemData.itemHeight, "RectWidget",
                                itemData.itemColor, itemData.itemText, itemData.itemText, "", "", "", "IO")
            container.itemPlaced(coords, itemData)
        }
        onItemMoved: function(fromCoords, toCoords, itemData) {
            var wasSelected = container.selectedWidget && container.selectedWidget.startRow === fromCoords.row
                              && container.selectedWidget.startCol === fromCoords.col
            var item = manager.moveItem(fromCoords.row, fromCoords.col, toCoords.row, toCoords.col, itemData)
            // The selection follows the moved widget to its new item.
            if (wasSelected) {
                container.selectedWidget = null
                if (item)
                    container.selectWidget(item)
            }
            container.itemMoved(fromCoords, toCoords, itemData)
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: container.clearSelection()
    }

    Grid {
        id: cellGrid
        anchors.centerIn: parent
        columns: container.gridColumns
        spacing: 2
        Repeater {
            id: repeater
            model: container.cellCount
            delegate: Rectangle {
                property int cellIndex: index
                property bool isOccupied: false
                width: container.cellSize
                height: container.cellSize
                color: "#171717"
                border.color: Qt.lighter(color, 1.8)
                border.width: 1
                function clearCell() { isOccupied = false; color = "#171717" }
                function markAsOccupied() { isOccupied = true; color = "#171717" }
                function resetColor() { color = "#171717" }
                MouseArea {
                    anchors.fill: parent
                    enabled: !parent.isOccupied
                    onClicked: container.clearSelection()
                }
            }
        }
        onWidthChanged: resizeCheck.restart()
        onHeightChanged: resizeCheck.restart()
    }

    Item {
        id: overlay
        x: cellGrid.x
        y: cellGrid.y
        width: cellGrid.width
        height: cellGrid.height
    }

    // The check runs once the recreated cells exist.
    Timer {
        id: resizeCheck
        interval: 0
        onTriggered: manager.validateItemsOnGridResize(container.gridColumns, container.gridRows)
    }
    Component.onCompleted: Qt.callLater(manager.initializeCells)

    Component {
        id: multiItemComponent
        RectWidget {
            id: placed
            property var gridManager: null
            property bool dragActive: false
            isPaletteItem: false
            isResizable: true
            gridColumns: container.gridColumns
            gridRows: container.gridRows
            x: startCol * (cellSize + 2)
            y: startRow * (cellSize + 2)

            function createItemData() {
                var data = getItemData()
                data.sourceType = "grid"
                data.sourceCellIndex = startRow * container.gridColumns + startCol
                return data
            }

            onClicked: container.selectItem(placed, createItemData())
            onRightClicked: container.selectItem(placed, createItemData())
            onLinkIORequested: {
                container.selectItem(placed, createItemData())
                container.linkIORequested(placed, createItemData())
            }
            onDeleteRequested: container.deleteItem(placed)
            onValidateResize: function(newWidth, newHeight) {
                isResizeValid = manager.canResizeItem(startRow, startCol, itemWidth, itemHeight, newWidth, newHeight)
            }
            onResizeRequested: function(newWidth, newHeight) {
                manager.tryResizeItem(startRow, startCol, itemWidth, itemHeight, newWidth, newHeight)
            }
            Connections {
                target: placed.mouseArea
                function onDragPressed(mouse) { dragManager.startDragFromGrid(mouse, placed, placed.createItemData()) }
                function onDragMoved(mouse) { dragManager.updateDrag(mouse, placed, placed.createItemData()) }
                function onDragReleased(mouse) { dragManager.endDragFromGrid(mouse, placed, placed.createItemData()) }
            }
        }
    }

    function placePredefinedItem(row, col, itemType, itemColor, itemText, itemWidth, itemHeight, ioId,
                                 nameOverride, ioName, widgetCategory) {
        if (!manager.canPlaceItem(row, col, itemWidth, itemHeight)) {
            console.log(container.trace, "placePredefinedItem: Cannot place item at", row, col)
            return false
        }
        manager.occupyCells(row, col, itemWidth, itemHeight, itemType, itemColor, itemText, itemText,
                            ioId || "", nameOverride || "", ioName || "", widgetCategory || "IO")
        return true
    }

    function itemAt(row, col) {
        return manager.findItem(row, col)
    }

    function selectItem(widget, itemData) {
        if (selectedWidget && selectedWidget !== widget)
            selectedWidget.isSelected = false
        selectedWidget = widget
        selectedCellIndex = GridUtils.cellCoordsToIndex(widget.startRow, widget.startCol, gridColumns)
        widget.isSelected = true
        itemSelected(widget, itemData)
    }

    function selectWidget(widget) {
        if (widget)
            selectItem(widget, widget.createItemData())
    }

    function clearSelection() {
        if (!selectedWidget)
            return
        selectedWidget.isSelected = false
        selectedWidget = null
        selectedCellIndex = -1
        itemDeselected()
    }

    function deleteItem(widget) {
        var data = widget.createItemData()
        var coords = { row: widget.startRow, col: widget.startCol }
        if (selectedWidget === widget) {
            selectedWidget = null
            selectedCellIndex = -1
        }
        manager.freeCells(coords.row, coords.col, data.itemWidth, data.itemHeight)
        itemDeleted(coords, data)
        itemDeselected()
    }

    function deleteSelectedItem() {
        if (selectedWidget)
            deleteItem(selectedWidget)
    }

    function clearGrid() {
        clearSelection()
        manager.clearAll()
    }
}

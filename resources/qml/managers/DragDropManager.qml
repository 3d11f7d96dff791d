import QtQuick
import "../utils/GridUtils.js" as GridUtils

// The drags from the palette and of placed items, with the ghost and the highlight.
QtObject {
    id: manager
    // The editor's trace, off in a normal run: QT_LOGGING_RULES="havrel.remoteui.debug=true" shows it.
    property LoggingCategory trace: LoggingCategory {
        name: "havrel.remoteui"
        defaultLogLevel: LoggingCategory.Warning
    }
    property Item draggedItem: null
    property var gridRepeater: null
    property Item multiItemContainer: null
    property var flickable: null
    property int gridColumns: 3
    property int gridRows: 3
    property int cellSize: 80

    signal itemPlaced(var coords, var itemData)
    signal itemMoved(var fromCoords, var toCoords, var itemData)

    function scenePoint(mouse, sourceItem) {
        return sourceItem.mapToItem(null, mouse.x, mouse.y)
    }

    function showGhost(mouse, sourceItem, itemData) {
        if (!draggedItem)
            return
        draggedItem.updateFromItemData(itemData)
        var p = scenePoint(mouse, sourceItem)
        draggedItem.updatePosition(p.x, p.y)
        draggedItem.visible = true
    }

    function startDragFromPalette(mouse, paletteItem, itemData) {
        console.log(manager.trace, "drag from palette", itemData.itemText)
        showGhost(mouse, paletteItem, itemData)
    }

    function startDragFromGrid(mouse, gridCell, itemData) {
        console.log(manager.trace, "drag from grid", itemData.startRow, itemData.startCol)
        gridCell.dragActive = true
        gridCell.opacity = 0.3
        if (flickable)
            flickable.interactive = false
        showGhost(mouse, gridCell, itemData)
    }

    function updateDrag(mouse, sourceItem, itemData) {
        if (!draggedItem || !draggedItem.visible)
            return
        var p = scenePoint(mouse, sourceItem)
        draggedItem.updatePosition(p.x, p.y)
        GridUtils.updateHighlight(p.x, p.y, gridRepeater, gridColumns, gridRows, draggedItem)
    }

    function targetOf(mouse, sourceItem) {
        var p = scenePoint(mouse, sourceItem)
        var cell = GridUtils.findCellAtPosition(p.x, p.y, gridRepeater)
        return cell ? GridUtils.indexToCellCoords(cell.cellIndex, gridColumns) : null
    }

    function endDragFromPalette(mouse, paletteItem, itemData) {
        var target = targetOf(mouse, paletteItem)
        if (target && GridUtils.canPlaceItem(target.row, target.col, itemData.itemWidth, itemData.itemHeight,
                                             gridColumns, gridRows, gridRepeater)) {
            console.log(manager.trace, "drop accepted at", target.row, target.col)
            itemPlaced(target, itemData)
        } else {
            console.log(manager.trace, "drop refused")
        }
        cleanup()
    }

    function endDragFromGrid(mouse, sourceItem, itemData) {
        var target = targetOf(mouse, sourceItem)
        var from = { row: itemData.startRow, col: itemData.startCol }
        var ignore = { row: from.row, col: from.col, width: itemData.itemWidth, height: itemData.itemHeight }
        var moved = false
        if (target && (target.row !== from.row || target.col !== from.col)
                && GridUtils.canPlaceItem(target.row, target.col, itemData.itemWidth, itemData.itemHeight,
                                          gridColumns, gridRows, gridRepeater, ignore)) {
            console.log(manager.trace, "move accepted", from.row, from.col, "->", target.row, target.col)
            moved = true
            cleanup()
            itemMoved(from, target, itemData)
            return
        }
        console.log(manager.trace, "move refused")
        restoreOriginalItem(sourceItem, itemData)
        cleanup()
    }

    function restoreOriginalItem(sourceItem, itemData) {
        if (sourceItem) {
            sourceItem.opacity = 1.0
            sourceItem.dragActive = false
        }
    }

    function cleanup() {
        if (draggedItem)
            draggedItem.visible = false
        if (gridRepeater)
            GridUtils.clearAllHighlights(gridRepeater)
        if (flickable)
            flickable.interactive = true
    }
}

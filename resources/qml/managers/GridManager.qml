import QtQuick
import "../utils/GridUtils.js" as GridUtils

// Occupancy of the cells and the placed items: placement, moves and resizes.
QtObject {
    id: manager
    // The editor's trace, off in a normal run: QT_LOGGING_RULES="havrel.remoteui.debug=true" shows it.
    property LoggingCategory trace: LoggingCategory {
        name: "havrel.remoteui"
        defaultLogLevel: LoggingCategory.Warning
    }
    property var gridRepeater: null
    property Item multiItemContainer: null
    property Component multiItemComponent: null
    property int gridColumns: 3
    property int gridRows: 3
    property int cellSize: 80
    // The placed items, in placing order.
    property var items: []

    signal itemResized(var widget, var itemData)

    function cellAt(row, col) {
        return gridRepeater ? gridRepeater.itemAt(GridUtils.cellCoordsToIndex(row, col, gridColumns)) : null
    }

    function markRect(row, col, w, h, occupied) {
        for (var r = row; r < row + h; ++r) {
            for (var c = col; c < col + w; ++c) {
                var cell = cellAt(r, c)
                if (!cell)
                    continue
                if (occupied)
                    cell.markAsOccupied()
                else
                    cell.clearCell()
            }
        }
    }

    function findItem(row, col) {
        for (var i = 0; i < items.length; ++i) {
            if (items[i].startRow === row && items[i].startCol === col)
                return items[i]
        }
        return null
    }

    function createMultiItem(startRow, startCol, itemWidth, itemHeight, itemType, itemColor, itemText, itemName,
                             ioId, nameOverride, ioName, widgetCategory) {
        if (!multiItemComponent || !multiItemContainer) {
            console.error("MultiItem component or container not available")
            return null
        }
        var item = multiItemComponent.createObject(multiItemContainer, {
            startRow: startRow, startCol: startCol, itemWidth: itemWidth, itemHeight: itemHeight,
            itemType: itemType || "RectWidget", itemName: itemName || (itemWidth + "\u00d7" + itemHeight),
            ioId: ioId || "", nameOverride: nameOverride || "", ioName: ioName || "",
            widgetCategory: widgetCategory || "IO", gridManager: manager, cellSize: cellSize
        })
        if (item) {
            var list = items.slice()
            list.push(item)
            items = list
        }
        return item
    }

    function occupyCells(startRow, startCol, itemWidth, itemHeight, itemType, itemColor, itemText, itemName,
                         ioId, nameOverride, ioName, widgetCategory) {
        var item = createMultiItem(startRow, startCol, itemWidth, itemHeight, itemType, itemColor, itemText,
                                   itemName, ioId, nameOverride, ioName, widgetCategory)
        if (item)
            markRect(startRow, startCol, itemWidth, itemHeight, true)
        console.log(manager.trace, "occupyCells", startRow, startCol, itemWidth + "x" + itemHeight, item ? "placed" : "failed")
        return item
    }

    function freeCells(startRow, startCol, itemWidth, itemHeight) {
        var item = findItem(startRow, startCol)
        if (item) {
            items = items.filter(function(other) { return other !== item })
            item.visible = false
            item.destroy()
        }
        markRect(startRow, startCol, itemWidth, itemHeight, false)
        console.log(manager.trace, "freeCells", startRow, startCol, itemWidth + "x" + itemHeight)
    }

    function moveItem(fromRow, fromCol, toRow, toCol, itemData) {
        freeCells(fromRow, fromCol, itemData.itemWidth, itemData.itemHeight)
        var item = occupyCells(toRow, toCol, itemData.itemWidth, itemData.itemHeight, itemData.itemType,
                               itemData.itemColor, itemData.itemText, itemData.itemName, itemData.ioId,
                               itemData.nameOverride, itemData.ioName, itemData.widgetCategory)
        if (item) {
            item.clockTimezone = itemData.clockTimezone || "UTC"
            item.clockFormat = itemData.clockFormat || "24"
            item.clockShowDate = itemData.clockShowDate !== undefined ? itemData.clockShowDate : true
            item.clockDateFormat = itemData.clockDateFormat || "DD/MM/YYYY"
            item.clockSeconds = itemData.clockSeconds === true
        }
        return item
    }

    function canPlaceItem(startRow, startCol, itemWidth, itemHeight, ignoreSourceCoords) {
        return GridUtils.canPlaceItem(startRow, startCol, itemWidth, itemHeight, gridColumns, gridRows,
                                      gridRepeater, ignoreSourceCoords)
    }

    // Every cell free, then the cells of the placed items marked again: safe to
    // run at any time, whatever was placed before the cells settled.
    function initializeCells() {
        if (!gridRepeater)
            return
        for (var i = 0; i < gridRepeater.count; ++i) {
            var cell = gridRepeater.itemAt(i)
            if (cell)
                cell.clearCell()
        }
        for (var k = 0; k < items.length; ++k)
            markCellsForItem(items[k])
    }

    function repositionMultiItem(item) {
        item.x = item.startCol * (cellSize + 2)
        item.y = item.startRow * (cellSize + 2)
        item.width = item.itemWidth * cellSize + (item.itemWidth - 1) * 2
        item.height = item.itemHeight * cellSize + (item.itemHeight - 1) * 2
    }

    function markCellsForItem(item) {
        markRect(item.startRow, item.startCol, item.itemWidth, item.itemHeight, true)
    }

    // The view follows a smaller grid: items starting outside go, items reaching
    // past the edge shrink.
    function validateItemsOnGridResize(newCols, newRows) {
        var kept = []
        for (var i = 0; i < items.length; ++i) {
            var item = items[i]
            if (item.startRow >= newRows || item.startCol >= newCols) {
                item.visible = false
                item.destroy()
                continue
            }
            item.itemWidth = Math.min(item.itemWidth, newCols - item.startCol)
            item.itemHeight = Math.min(item.itemHeight, newRows - item.startRow)
            kept.push(item)
        }
        items = kept
        for (var k = 0; k < kept.length; ++k)
            repositionMultiItem(kept[k])
        initializeCells()
        console.log(manager.trace, "validateItemsOnGridResize", newCols + "x" + newRows, "kept", kept.length)
    }

    function canResizeItem(startRow, startCol, oldWidth, oldHeight, newWidth, newHeight) {
        if (startRow + newHeight > gridRows || startCol + newWidth > gridColumns)
            return false
        for (var i = 0; i < items.length; ++i) {
            var other = items[i]
            if (other.startRow === startRow && other.startCol === startCol)
                continue
            var rows = startRow < other.startRow + other.itemHeight && other.startRow < startRow + newHeight
            var cols = startCol < other.startCol + other.itemWidth && other.startCol < startCol + newWidth
            if (rows && cols)
                return false
        }
        return true
    }

    function tryResizeItem(startRow, startCol, oldWidth, oldHeight, newWidth, newHeight) {
        var item = findItem(startRow, startCol)
        if (!item || !canResizeItem(startRow, startCol, oldWidth, oldHeight, newWidth, newHeight)) {
            console.log(manager.trace, "tryResizeItem: refused", startRow, startCol, newWidth + "x" + newHeight)
            return false
        }
        markRect(startRow, startCol, item.itemWidth, item.itemHeight, false)
        item.itemWidth = newWidth
        item.itemHeight = newHeight
        item.width = newWidth * cellSize + (newWidth - 1) * 2
        item.height = newHeight * cellSize + (newHeight - 1) * 2
        markCellsForItem(item)
        console.log(manager.trace, "tryResizeItem", startRow, startCol, newWidth + "x" + newHeight)
        itemResized(item, item.createItemData())
        return true
    }

    function clearAll() {
        var old = items
        items = []
        for (var i = old.length - 1; i >= 0; --i) {
            old[i].visible = false
            old[i].destroy()
        }
        initializeCells()
    }
}

.pragma library
// Pure grid arithmetic of the page editor: cells in row-major order.

function cellCoordsToIndex(row, col, gridColumns) {
    return row * gridColumns + col
}

function indexToCellCoords(index, gridColumns) {
    return { row: Math.floor(index / gridColumns), col: index % gridColumns }
}

function insideRect(row, col, rect) {
    return rect && row >= rect.row && row < rect.row + rect.height
        && col >= rect.col && col < rect.col + rect.width
}

// Whether a widget of that size fits at that start cell; occupied cells inside
// the ignore rectangle (the widget's own old place) do not count.
function canPlaceItem(startRow, startCol, itemWidth, itemHeight, gridColumns, gridRows, gridRepeater, ignoreSourceCoords) {
    if (startRow + itemHeight > gridRows || startCol + itemWidth > gridColumns)
        return false
    if (startRow < 0 || startCol < 0)
        return false
    for (var r = startRow; r < startRow + itemHeight; ++r) {
        for (var c = startCol; c < startCol + itemWidth; ++c) {
            var cell = gridRepeater.itemAt(cellCoordsToIndex(r, c, gridColumns))
            if (!cell)
                return false
            if (cell.isOccupied && !insideRect(r, c, ignoreSourceCoords))
                return false
        }
    }
    return true
}

// The cell whose scene rectangle holds the point, edges included; null in the gaps.
function findCellAtPosition(globalX, globalY, gridRepeater) {
    for (var i = 0; i < gridRepeater.count; ++i) {
        var cell = gridRepeater.itemAt(i)
        if (!cell)
            continue
        var p = cell.mapToItem(null, 0, 0)
        if (globalX >= p.x && globalX <= p.x + cell.width && globalY >= p.y && globalY <= p.y + cell.height)
            return cell
    }
    return null
}

function clearAllHighlights(gridRepeater) {
    for (var i = 0; i < gridRepeater.count; ++i) {
        var cell = gridRepeater.itemAt(i)
        if (cell)
            cell.resetColor()
    }
}

function updateHighlight(globalX, globalY, gridRepeater, gridColumns, gridRows, draggedItem) {
    clearAllHighlights(gridRepeater)
    if (!draggedItem || !draggedItem.visible)
        return
    var cell = findCellAtPosition(globalX, globalY, gridRepeater)
    if (!cell)
        return
    var target = indexToCellCoords(cell.cellIndex, gridColumns)
    var ignore = null
    if (draggedItem.sourceType === "grid" && draggedItem.sourceCellIndex >= 0) {
        var source = indexToCellCoords(draggedItem.sourceCellIndex, gridColumns)
        ignore = { row: source.row, col: source.col, width: draggedItem.itemWidth, height: draggedItem.itemHeight }
    }
    var canPlace = canPlaceItem(target.row, target.col, draggedItem.itemWidth, draggedItem.itemHeight,
                                gridColumns, gridRows, gridRepeater, ignore)
    for (var r = target.row; r < target.row + draggedItem.itemHeight && r < gridRows; ++r) {
        for (var c = target.col; c < target.col + draggedItem.itemWidth && c < gridColumns; ++c) {
            var covered = gridRepeater.itemAt(cellCoordsToIndex(r, c, gridColumns))
            if (covered)
                covered.color = canPlace ? "#90ff90" : "#ff9090"
        }
    }
}

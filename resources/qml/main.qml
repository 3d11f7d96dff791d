import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import "components"

// The page editor of one wall panel: palette, pages and grid, properties. Every
// accepted change goes to the panel model at once; the dialog reads it on OK.
Item {
    id: root
    // The editor's trace, off in a normal run: QT_LOGGING_RULES="havrel.remoteui.debug=true" shows it.
    property LoggingCategory trace: LoggingCategory {
        name: "havrel.remoteui"
        defaultLogLevel: LoggingCategory.Warning
    }
    objectName: "remoteUIScene"

    readonly property var model: typeof remoteUIModel !== "undefined" ? remoteUIModel : null
    readonly property var editorDialog: typeof remoteUIEditor !== "undefined" ? remoteUIEditor : null
    property int gridColumns: model ? model.gridW : 3
    property int gridRows: model ? model.gridH : 3
    property int cellSize: 80
    property var pagesList: []
    property var pendingLinkWidget: null
    property var pendingLinkItemData: null

    property alias pageEditor: pageEditor
    property alias propertiesPanel: propertiesPanel
    property alias ioPalette: ioPalette
    property alias gridContainer: pageEditor.gridContainer

    implicitWidth: 1200
    implicitHeight: 800
    width: 1200
    height: 800
    focus: true
    Keys.onEscapePressed: pageEditor.gridContainer.clearSelection()

    function buildPagesList() {
        var list = []
        if (model) {
            for (var i = 0; i < model.pageCount; ++i) {
                var page = model.pageAt(i)
                list.push({ name: page && page.name !== "" ? page.name : "Page " + (i + 1),
                            type: page && page.pageType !== "" ? page.pageType : "default" })
            }
        }
        if (list.length === 0)
            list.push({ name: "Page 1", type: "default" })
        pagesList = list
    }

    function currentPage() {
        return model ? model.currentPage() : null
    }

    function modelWidgetAt(x, y) {
        var page = currentPage()
        if (!page)
            return { page: null, index: -1, widget: null }
        for (var i = 0; i < page.widgetCount; ++i) {
            var w = page.widgetAt(i)
            if (w && w.x === x && w.y === y)
                return { page: page, index: i, widget: w }
        }
        return { page: page, index: -1, widget: null }
    }

    function loadPageWidgets(pageIndex) {
        if (!model)
            return
        var page = model.pageAt(pageIndex)
        if (!page) {
            console.log(root.trace, "loadPageWidgets: No page at index", pageIndex)
            return
        }
        pageEditor.gridContainer.clearGrid()
        Qt.callLater(function() {
            for (var i = 0; i < page.widgetCount; ++i) {
                var w = page.widgetAt(i)
                var category = w.category
                var ioName = ""
                if (category === "IO" && w.ioId !== "" && editorDialog) {
                    var info = editorDialog.validateIO(w.ioId)
                    if (info.exists)
                        ioName = info.ioName
                }
                var placed = pageEditor.gridContainer.placePredefinedItem(
                    w.y, w.x, category === "Clock" ? "Clock" : w.type, "", w.w + "\u00d7" + w.h, w.w, w.h,
                    w.ioId, w.name, ioName, category)
                if (placed && category === "Clock")
                    setClockPropertiesOnWidget(w.x, w.y, w)
            }
            console.log(root.trace, "loadPageWidgets", pageIndex, page.widgetCount, "widgets")
        })
    }

    function setClockPropertiesOnWidget(x, y, modelWidget) {
        var item = pageEditor.gridContainer.itemAt(y, x)
        if (!item)
            return
        item.clockTimezone = modelWidget.clockTimezone || "UTC"
        item.clockFormat = modelWidget.clockFormat || "24"
        item.clockShowDate = modelWidget.clockShowDate !== undefined ? modelWidget.clockShowDate : true
        item.clockDateFormat = modelWidget.clockDateFormat || "DD/MM/YYYY"
        item.clockSeconds = modelWidget.clockSeconds === true
    }

    function updateWidgetPosition(itemData, newX, newY) {
        if (!model || !currentPage())
            return
        if (newX < 0 || newY < 0 || newX + itemData.itemWidth > gridColumns || newY + itemData.itemHeight > gridRows) {
            console.log(root.trace, "updateWidgetPosition: Invalid coordinates", newX, newY)
            return
        }
        var found = modelWidgetAt(itemData.startCol, itemData.startRow)
        if (found.widget) {
            found.widget.x = newX
            found.widget.y = newY
        }
    }

    function updateWidgetSize(itemData, newWidth, newHeight) {
        if (!model || !currentPage())
            return
        if (newWidth < 1 || newHeight < 1 || itemData.startCol + newWidth > gridColumns
                || itemData.startRow + newHeight > gridRows) {
            console.log(root.trace, "updateWidgetSize: Invalid size", newWidth, newHeight)
            return
        }
        var found = modelWidgetAt(itemData.startCol, itemData.startRow)
        if (found.widget) {
            found.widget.w = newWidth
            found.widget.h = newHeight
        }
    }

    function removeWidgetAtPosition(x, y) {
        var found = modelWidgetAt(x, y)
        if (found.page && found.index >= 0)
            found.page.removeWidget(found.index)
    }

    function updateWidgetIO(x, y, newIoId, newWidgetType) {
        var found = modelWidgetAt(x, y)
        if (found.widget) {
            found.widget.ioId = newIoId
            found.widget.type = newWidgetType
        }
    }

    function updateWidgetName(x, y, newName) {
        var found = modelWidgetAt(x, y)
        if (found.widget)
            found.widget.name = newName
    }

    function updateWidgetCategory(x, y, newCategory) {
        var found = modelWidgetAt(x, y)
        if (!found.widget)
            return
        if (newCategory === "Clock") {
            found.widget.type = "Clock"
            found.widget.ioId = ""
            found.widget.name = ""
        } else {
            found.widget.type = "Unknown"
        }
    }

    function updateWidgetClockProperty(x, y, key, value) {
        var found = modelWidgetAt(x, y)
        if (!found.widget)
            return
        if (key === "clock_timezone") found.widget.clockTimezone = value
        else if (key === "clock_format") found.widget.clockFormat = value
        else if (key === "clock_date_format") found.widget.clockDateFormat = value
        else if (key === "clock_show_date") found.widget.clockShowDate = value === "true"
        else if (key === "clock_seconds") found.widget.clockSeconds = value === "true"
    }

    function refreshPageInfo() {
        var info = pageEditor.getCurrentPageInfo()
        propertiesPanel.updatePageInfo(info.name, info.type)
    }

    function showPage(index) {
        if (model)
            model.currentPageIndex = index
        pageEditor.pageSelector.currentPageIndex = index
        loadPageWidgets(index)
        refreshPageInfo()
    }

    function highlightInvalidWidget(pageIndex, widgetX, widgetY) {
        if (model && pageIndex !== model.currentPageIndex) {
            pageEditor.gridContainer.clearSelection()
            showPage(pageIndex)
        }
        Qt.callLater(function() {
            var item = pageEditor.gridContainer.itemAt(widgetY, widgetX)
            if (item)
                pageEditor.gridContainer.selectWidget(item)
        })
    }

    function selectedStart() {
        var w = pageEditor.gridContainer.selectedWidget
        return w ? { x: w.startCol, y: w.startRow } : null
    }

    Component.onCompleted: buildPagesList()

    Connections {
        target: root.model
        ignoreUnknownSignals: true
        function onPagesChanged() { root.buildPagesList() }
    }

    Connections {
        target: root.editorDialog
        ignoreUnknownSignals: true
        function onIoSelected(ioId, ioName, roomName, widgetType) {
            if (root.pendingLinkWidget) {
                var item = root.pendingLinkWidget
                item.ioId = ioId
                item.itemType = widgetType
                item.ioName = ioName
                root.updateWidgetIO(root.pendingLinkItemData.startCol, root.pendingLinkItemData.startRow, ioId, widgetType)
                if (pageEditor.gridContainer.selectedWidget === item)
                    propertiesPanel.onIOSelected(ioId, ioName, roomName, widgetType)
                root.pendingLinkWidget = null
                root.pendingLinkItemData = null
            } else {
                propertiesPanel.onIOSelected(ioId, ioName, roomName, widgetType)
            }
        }
    }

    SplitView {
        anchors.fill: parent
        orientation: Qt.Horizontal

        IOPalette {
            id: ioPalette
            objectName: "ioPalette"
            title: qsTr("IO Palette")
            SplitView.minimumWidth: 150
            SplitView.preferredWidth: 200
            SplitView.maximumWidth: 300
            onItemDragStarted: function(mouse, sourceItem, itemData) {
                pageEditor.gridContainer.dragDropManager.startDragFromPalette(mouse, sourceItem, itemData)
            }
            onItemDragMoved: function(mouse, sourceItem, itemData) {
                pageEditor.gridContainer.dragDropManager.updateDrag(mouse, sourceItem, itemData)
            }
            onItemDragEnded: function(mouse, sourceItem, itemData) {
                pageEditor.gridContainer.dragDropManager.endDragFromPalette(mouse, sourceItem, itemData)
            }
        }

        PageEditor {
            id: pageEditor
            objectName: "pageEditor"
            SplitView.fillWidth: true
            SplitView.minimumWidth: 400
            gridColumns: root.gridColumns
            gridRows: root.gridRows
            cellSize: root.cellSize
            pages: root.pagesList
            draggedItem: ghost
            uiTitle: root.model ? root.model.title : "Remote UI"
            onUiTitleChanged: if (root.model && root.model.title !== uiTitle) root.model.title = uiTitle

            Component.onCompleted: {
                if (root.model && root.model.pageCount > 0)
                    root.loadPageWidgets(0)
            }

            onItemPlaced: function(coords, itemData) {
                var page = root.currentPage()
                if (!page) {
                    console.warn("currentPage() returned null")
                    return
                }
                page.createWidget(itemData.ioId || "", itemData.itemType || "Unknown", coords.col, coords.row,
                                  itemData.itemWidth || 1, itemData.itemHeight || 1)
            }
            onItemMoved: function(fromCoords, toCoords, itemData) {
                root.updateWidgetPosition(itemData, toCoords.col, toCoords.row)
            }
            onItemDeleted: function(coords, itemData) {
                root.removeWidgetAtPosition(coords.col, coords.row)
            }
            onPageChanged: function(pageIndex) {
                pageEditor.gridContainer.clearSelection()
                root.showPage(pageIndex)
            }
            onPageAddRequested: {
                if (!root.model)
                    return
                var page = root.model.addPage()
                page.name = "Page " + root.model.pageCount
                page.pageType = "default"
                root.buildPagesList()
                root.showPage(root.model.pageCount - 1)
            }
            onPageDeleteRequested: function(pageIndex) {
                if (!root.model || root.model.pageCount <= 1)
                    return
                root.model.removePage(pageIndex)
                root.buildPagesList()
                root.showPage(root.model.currentPageIndex)
            }
            onPageDuplicateRequested: function(pageIndex) {
                if (!root.model)
                    return
                var source = root.model.pageAt(pageIndex)
                var page = root.model.addPage()
                page.name = source ? source.name + " Copy" : "Page Copy"
                page.pageType = source ? source.pageType : "default"
                root.buildPagesList()
                root.showPage(root.model.pageCount - 1)
            }
            onPageRenameRequested: function(pageIndex, newName) {
                var page = root.model ? root.model.pageAt(pageIndex) : null
                if (page)
                    page.name = newName
                root.buildPagesList()
                root.refreshPageInfo()
            }
            onPageTypeChangeRequested: function(pageIndex, newType) {
                var page = root.model ? root.model.pageAt(pageIndex) : null
                if (page)
                    page.pageType = newType
                root.buildPagesList()
                root.refreshPageInfo()
            }
        }

        PropertiesPanel {
            id: propertiesPanel
            objectName: "propertiesPanel"
            SplitView.minimumWidth: minimumContentWidth
            SplitView.preferredWidth: Math.max(260, minimumContentWidth)
            SplitView.maximumWidth: 600
            gridWidth: root.gridColumns
            gridHeight: root.gridRows
            Component.onCompleted: root.refreshPageInfo()
            onGridWidthChanged: if (root.model && root.model.gridW !== gridWidth) root.model.gridW = gridWidth
            onGridHeightChanged: if (root.model && root.model.gridH !== gridHeight) root.model.gridH = gridHeight
            onDeleteItemRequested: pageEditor.gridContainer.deleteSelectedItem()
            onClearGridRequested: pageEditor.gridContainer.clearGrid()
            onIoChanged: function(newIoId, newWidgetType) {
                var item = pageEditor.gridContainer.selectedWidget
                if (!item)
                    return
                item.ioId = newIoId
                item.itemType = newWidgetType
                item.ioName = propertiesPanel.ioName
                root.updateWidgetIO(item.startCol, item.startRow, newIoId, newWidgetType)
            }
            onNameOverrideChanged: function(newName) {
                var item = pageEditor.gridContainer.selectedWidget
                if (!item)
                    return
                item.nameOverride = newName
                root.updateWidgetName(item.startCol, item.startRow, newName)
            }
            onCategoryChanged: function(newCategory) {
                var item = pageEditor.gridContainer.selectedWidget
                if (!item)
                    return
                if (newCategory === "Clock") {
                    item.itemType = "Clock"
                    item.widgetCategory = "Clock"
                    item.ioId = ""
                    item.ioName = ""
                    item.nameOverride = ""
                } else {
                    item.itemType = "Unknown"
                    item.widgetCategory = "IO"
                }
                root.updateWidgetCategory(item.startCol, item.startRow, newCategory)
            }
            onClockPropertyChanged: function(key, value) {
                var item = pageEditor.gridContainer.selectedWidget
                if (!item)
                    return
                if (key === "clock_timezone") item.clockTimezone = value
                else if (key === "clock_format") item.clockFormat = value
                else if (key === "clock_date_format") item.clockDateFormat = value
                else if (key === "clock_show_date") item.clockShowDate = value === "true"
                else if (key === "clock_seconds") item.clockSeconds = value === "true"
                root.updateWidgetClockProperty(item.startCol, item.startRow, key, value)
            }
        }
    }

    Connections {
        target: pageEditor.gridContainer
        function onItemSelected(widget, itemData) { propertiesPanel.updateSelectedItem(widget, itemData) }
        function onItemDeselected() { propertiesPanel.clearSelectedItem() }
        function onItemResized(widget, itemData) {
            root.updateWidgetSize(itemData, itemData.itemWidth, itemData.itemHeight)
            if (pageEditor.gridContainer.selectedWidget === widget)
                propertiesPanel.updateSelectedItem(widget, itemData)
        }
        function onLinkIORequested(widget, itemData) {
            root.pendingLinkWidget = widget
            root.pendingLinkItemData = itemData
            if (root.editorDialog)
                root.editorDialog.openIOSelector(itemData.ioId || "")
            // The selector is modal: without a choice the pending link ends here.
            root.pendingLinkWidget = null
            root.pendingLinkItemData = null
        }
    }

    DraggedItem {
        id: ghost
        objectName: "dragGhost"
        parent: root
        cellSize: root.cellSize
    }
}

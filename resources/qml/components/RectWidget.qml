import QtQuick
import QtQuick.Controls
import "../utils/WidgetColors.js" as WidgetColors

// One widget of a page: a palette template or an item placed on the grid. A
// long press starts a drag; the edges and the corner of a placed item resize it.
Item {
    id: widget

    property string itemName: "RectWidget"
    property string itemType: "RectWidget"
    property int itemWidth: 1
    property int itemHeight: 1
    property string itemText: itemWidth + "\u00d7" + itemHeight
    property string ioId: ""
    property string nameOverride: ""
    property string ioName: ""
    property string widgetCategory: "IO"
    property string clockTimezone: "UTC"
    property string clockFormat: "24"
    property bool clockShowDate: true
    property string clockDateFormat: "DD/MM/YYYY"
    property bool clockSeconds: false

    property color itemColor: WidgetColors.getColorForSize(itemWidth, itemHeight)
    property color textColor: WidgetColors.getTextColorForBackground(WidgetColors.getColorForSize(itemWidth, itemHeight))
    property color borderColor: WidgetColors.getBorderColor(WidgetColors.getColorForSize(itemWidth, itemHeight))
    property int borderWidth: 2
    property int itemRadius: 6
    property int cellSize: 80
    property bool isPaletteItem: false
    property bool isResizable: false
    property bool isSelected: false
    property color selectionColor: "#4A90D9"
    readonly property bool hasError: !isPaletteItem && widgetCategory === "IO" && ioId === ""

    // Bounds of the resize handles; a placed item keeps them at the grid's size.
    property int gridColumns: 8
    property int gridRows: 8
    property int startRow: 0
    property int startCol: 0

    property bool isResizing: false
    property bool isResizeValid: true
    property int previewWidth: itemWidth
    property int previewHeight: itemHeight
    property bool isLongPressing: false
    property real longPressProgress: 0
    property bool isHovered: false
    readonly property int longPressDuration: 350
    readonly property int resizeHandleSize: 12
    property alias mouseArea: pressArea

    signal resizeRequested(int newWidth, int newHeight)
    signal validateResize(int newWidth, int newHeight)
    signal clicked(var itemData)
    signal rightClicked(var itemData)
    signal linkIORequested(var itemData)
    signal deleteRequested(var itemData)

    implicitWidth: isPaletteItem ? Math.min(120, 30 + 20 * itemWidth) : (cellSize + 2) * itemWidth - 2
    implicitHeight: isPaletteItem ? Math.min(100, 30 + 20 * itemHeight) : (cellSize + 2) * itemHeight - 2
    width: implicitWidth
    height: implicitHeight

    function getItemData() {
        return {
            itemType: itemType, itemName: itemName, itemColor: String(itemColor), itemText: itemText,
            itemWidth: itemWidth, itemHeight: itemHeight, ioId: ioId, nameOverride: nameOverride,
            ioName: ioName, widgetCategory: widgetCategory, clockTimezone: clockTimezone,
            clockFormat: clockFormat, clockShowDate: clockShowDate, clockDateFormat: clockDateFormat,
            clockSeconds: clockSeconds, startRow: startRow, startCol: startCol,
            sourceType: isPaletteItem ? "palette" : "grid"
        }
    }

    Rectangle {
        id: halo
        visible: widget.isSelected && !widget.isPaletteItem
        anchors.centerIn: parent
        width: parent.width + 8
        height: parent.height + 8
        color: "transparent"
        border.color: widget.selectionColor
        border.width: 2
        radius: 10
        opacity: 0.6
    }

    Rectangle {
        id: errorMark
        objectName: "errorMark"
        visible: widget.hasError
        anchors.centerIn: parent
        width: parent.width + 4
        height: parent.height + 4
        color: "transparent"
        border.color: "#ff4444"
        border.width: 2
        radius: 8
        property real pulse: 0
        opacity: 0.4 + 0.6 * pulse
        SequentialAnimation on pulse {
            running: errorMark.visible
            loops: Animation.Infinite
            NumberAnimation { from: 0; to: 1; duration: 800; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0; duration: 800; easing.type: Easing.InOutSine }
        }
    }

    Rectangle {
        id: body
        anchors.fill: parent
        color: widget.itemColor
        radius: widget.itemRadius
        border.width: widget.isSelected ? 3 : 2
        border.color: widget.isSelected ? widget.selectionColor
                                        : (widget.isHovered ? Qt.lighter(widget.borderColor, 1.3) : widget.borderColor)

        Item {
            anchors.fill: parent
            anchors.margins: 4
            Text {
                visible: !widget.isPaletteItem && widget.widgetCategory === "Clock"
                text: "\ud83d\udd50"
                font.pixelSize: 14
                x: 2
                y: 2
            }
            Text {
                anchors.centerIn: parent
                text: !widget.isPaletteItem && widget.widgetCategory === "Clock" ? "Clock" : widget.itemText
                color: widget.textColor
                font.bold: true
                font.pixelSize: widget.isPaletteItem ? 11 : 14
            }
            Text {
                readonly property string label: widget.nameOverride !== "" ? widget.nameOverride : widget.ioName
                visible: !widget.isPaletteItem && label !== ""
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 2
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: label
                color: widget.textColor
                font.pixelSize: 9
                font.bold: widget.nameOverride !== ""
                opacity: 0.8
            }
        }
        Text {
            visible: widget.hasError
            text: "\u26a0"
            color: "#ff4444"
            font.pixelSize: 14
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 4
        }
        Rectangle {
            visible: widget.isLongPressing && !widget.isPaletteItem
            x: 4
            y: parent.height - 4 - height
            height: 3
            width: (parent.width - 8) * widget.longPressProgress
            color: widget.selectionColor
            opacity: 0.8
        }
    }

    // ---- Long press, then drag ------------------------------------------------
    Timer {
        id: longPressTimer
        interval: widget.longPressDuration
        onTriggered: {
            if (pressArea.pressed && !widget.isResizing) {
                widget.isLongPressing = false
                if (widget.hasOwnProperty("dragActive"))
                    widget.dragActive = true
                pressArea.dragging = true
                pressArea.dragPressed(pressArea.pressPoint)
            }
        }
    }
    NumberAnimation {
        id: progressAnimation
        target: widget
        property: "longPressProgress"
        from: 0
        to: 1
        duration: widget.longPressDuration
    }

    MouseArea {
        id: pressArea
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton | Qt.RightButton
        hoverEnabled: !widget.isPaletteItem
        preventStealing: true
        property bool dragging: false
        property var pressPoint: ({ x: 0, y: 0 })
        signal dragPressed(var mouse)
        signal dragMoved(var mouse)
        signal dragReleased(var mouse)

        onEntered: { hoverOff.stop(); widget.isHovered = true }
        onExited: hoverOff.restart()
        onPressed: function(mouse) {
            if (mouse.button === Qt.RightButton) {
                widget.rightClicked(widget.getItemData())
                if (!widget.isPaletteItem)
                    contextMenu.popup()
                return
            }
            if (widget.isResizing)
                return
            pressPoint = { x: mouse.x, y: mouse.y }
            dragging = false
            widget.isLongPressing = true
            longPressTimer.restart()
            progressAnimation.restart()
        }
        onPositionChanged: function(mouse) {
            if (dragging && pressed && !widget.isResizing)
                dragMoved({ x: mouse.x, y: mouse.y })
        }
        onReleased: function(mouse) {
            if (mouse.button === Qt.RightButton)
                return
            var pending = longPressTimer.running
            longPressTimer.stop()
            progressAnimation.stop()
            widget.longPressProgress = 0
            widget.isLongPressing = false
            if (dragging) {
                dragging = false
                dragReleased({ x: mouse.x, y: mouse.y })
            } else if (pending) {
                widget.clicked(widget.getItemData())
            }
        }
        onCanceled: {
            longPressTimer.stop()
            progressAnimation.stop()
            widget.longPressProgress = 0
            widget.isLongPressing = false
            dragging = false
        }
    }
    Timer {
        id: hoverOff
        interval: 100
        onTriggered: widget.isHovered = false
    }

    // ---- Resize handles --------------------------------------------------------
    function resizeTo(p, horizontal, vertical) {
        var w = widget.itemWidth
        var h = widget.itemHeight
        if (horizontal)
            w = Math.max(1, Math.min(widget.gridColumns - widget.startCol,
                                     Math.floor((widget.width + p.x) / (widget.cellSize + 2) + 0.5)))
        if (vertical)
            h = Math.max(1, Math.min(widget.gridRows - widget.startRow,
                                     Math.floor((widget.height + p.y) / (widget.cellSize + 2) + 0.5)))
        widget.previewWidth = w
        widget.previewHeight = h
        widget.validateResize(w, h)
    }
    function startResize() {
        widget.isResizing = true
        widget.previewWidth = widget.itemWidth
        widget.previewHeight = widget.itemHeight
        widget.isResizeValid = true
    }
    function endResize() {
        widget.isResizing = false
        if (widget.isResizeValid && (widget.previewWidth !== widget.itemWidth || widget.previewHeight !== widget.itemHeight))
            widget.resizeRequested(widget.previewWidth, widget.previewHeight)
        widget.previewWidth = widget.itemWidth
        widget.previewHeight = widget.itemHeight
    }

    Rectangle {
        visible: widget.isResizing
        x: 0
        y: 0
        z: 5
        width: (widget.cellSize + 2) * widget.previewWidth - 2
        height: (widget.cellSize + 2) * widget.previewHeight - 2
        color: widget.isResizeValid ? Qt.rgba(widget.itemColor.r, widget.itemColor.g, widget.itemColor.b, 0.3)
                                    : Qt.rgba(1, 0, 0, 0.3)
        border.color: widget.isResizeValid ? widget.selectionColor : "#ff4444"
        border.width: 2
        Rectangle {
            anchors.centerIn: parent
            color: Qt.rgba(0, 0, 0, 0.7)
            width: previewText.width + 12
            height: previewText.height + 6
            radius: 3
            Text {
                id: previewText
                anchors.centerIn: parent
                text: widget.previewWidth + "\u00d7" + widget.previewHeight
                color: "white"
                font.bold: true
                font.pixelSize: 14
            }
        }
    }

    Repeater {
        // right edge, bottom edge, corner
        model: widget.isResizable ? 3 : 0
        delegate: Rectangle {
            readonly property bool horizontal: index !== 1
            readonly property bool vertical: index !== 0
            visible: widget.isHovered || handleArea.pressed
            z: 10
            x: index === 1 ? 0 : widget.width - widget.resizeHandleSize
            y: index === 0 ? 0 : widget.height - widget.resizeHandleSize
            width: index === 1 ? widget.width - widget.resizeHandleSize : widget.resizeHandleSize
            height: index === 0 ? widget.height - widget.resizeHandleSize : widget.resizeHandleSize
            color: Qt.rgba(1, 1, 1, index === 2 ? (handleArea.pressed ? 0.6 : 0.4) : (handleArea.pressed ? 0.5 : 0.3))
            Rectangle {
                visible: index !== 2
                anchors.centerIn: parent
                width: index === 0 ? 3 : 20
                height: index === 0 ? 20 : 3
                color: widget.textColor
                opacity: 0.6
            }
            Grid {
                visible: index === 2
                anchors.centerIn: parent
                columns: 2
                spacing: 2
                Repeater {
                    model: 4
                    Rectangle { width: 3; height: 3; color: widget.textColor; opacity: 0.6 }
                }
            }
            MouseArea {
                id: handleArea
                anchors.fill: parent
                preventStealing: true
                hoverEnabled: true
                cursorShape: index === 0 ? Qt.SizeHorCursor : (index === 1 ? Qt.SizeVerCursor : Qt.SizeFDiagCursor)
                onEntered: { hoverOff.stop(); widget.isHovered = true }
                onExited: hoverOff.restart()
                onPressed: widget.startResize()
                onPositionChanged: function(mouse) {
                    if (pressed)
                        widget.resizeTo({ x: mouse.x, y: mouse.y }, parent.horizontal, parent.vertical)
                }
                onReleased: widget.endResize()
            }
        }
    }

    Menu {
        id: contextMenu
        MenuItem {
            text: qsTr("Link IO...")
            visible: widget.widgetCategory === "IO"
            height: visible ? implicitHeight : 0
            onTriggered: widget.linkIORequested(widget.getItemData())
        }
        MenuSeparator {
            visible: widget.widgetCategory === "IO"
            height: visible ? implicitHeight : 0
        }
        MenuItem {
            text: qsTr("Delete")
            onTriggered: confirmDelete.open()
        }
    }

    Dialog {
        id: confirmDelete
        objectName: "confirmDeleteWidget"
        title: qsTr("Delete Widget")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        standardButtons: Dialog.Yes | Dialog.No
        Label { text: qsTr("Are you sure you want to delete this widget?") }
        onAccepted: widget.deleteRequested(widget.getItemData())
    }
}

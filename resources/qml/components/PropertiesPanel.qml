import QtQuick
import QtQuick.Controls
import QtQuick.Layouts

// The panel's settings (grid, screen saver), the current page and the selected widget.
Rectangle {
    id: panel

    property string currentPageName: "Page 1"
    property string currentPageType: "Default"
    property int gridWidth: 4
    property int gridHeight: 4
    property var selectedWidget: null
    property var selectedItemData: null
    property bool ioExists: false
    property string ioId: ""
    property string ioName: ""
    property string roomName: ""
    property string widgetType: ""
    property string widgetNameOverride: ""
    property string widgetCategory: "IO"
    property string clockTimezone: "UTC"
    property string clockFormat: "24"
    property bool clockShowDate: true
    property string clockDateFormat: "DD/MM/YYYY"
    property bool clockSeconds: false
    readonly property real minimumContentWidth: content.implicitWidth + 32

    readonly property var categories: typeof availableCategories !== "undefined" ? availableCategories : ["IO", "Clock"]
    readonly property var timezones: typeof availableTimezones !== "undefined" ? availableTimezones : ["UTC"]
    readonly property var dateFormats: typeof availableDateFormats !== "undefined" ? availableDateFormats : ["DD/MM/YYYY"]
    readonly property var panelModel: typeof remoteUIModel !== "undefined" ? remoteUIModel : null
    readonly property var editorDialog: typeof remoteUIEditor !== "undefined" ? remoteUIEditor : null

    signal deleteItemRequested()
    signal clearGridRequested()
    signal ioChanged(string newIoId, string newWidgetType)
    signal nameOverrideChanged(string newName)
    signal categoryChanged(string newCategory)
    signal clockPropertyChanged(string key, string value)

    color: "#f0f0f0"
    border.color: "#ccc"

    function resetClock() {
        clockTimezone = "UTC"; clockFormat = "24"; clockShowDate = true
        clockDateFormat = "DD/MM/YYYY"; clockSeconds = false
    }
    function updatePageInfo(pageName, pageType) {
        currentPageName = pageName
        currentPageType = pageType
        pageNameField.text = pageName
        pageTypeBox.currentIndex = pageType === "default" ? 0 : -1
    }
    function updateSelectedItem(widget, itemData) {
        selectedWidget = widget
        selectedItemData = itemData
        if (!itemData) {
            clearIOInfo()
            return
        }
        widgetCategory = itemData.widgetCategory || "IO"
        if (widgetCategory === "Clock") {
            clockTimezone = itemData.clockTimezone || "UTC"
            clockFormat = itemData.clockFormat || "24"
            clockShowDate = itemData.clockShowDate !== undefined ? itemData.clockShowDate : true
            clockDateFormat = itemData.clockDateFormat || "DD/MM/YYYY"
            clockSeconds = itemData.clockSeconds === true
            ioId = ""; ioName = ""; roomName = ""; ioExists = false
            widgetType = "Clock"
            widgetNameOverride = ""
        } else {
            widgetNameOverride = itemData.nameOverride || ""
            if (itemData.ioId) {
                ioId = itemData.ioId
                var info = editorDialog ? editorDialog.validateIO(ioId) : ({})
                ioExists = info.exists === true
                ioName = info.ioName || ""
                roomName = info.roomName || ""
                widgetType = info.widgetType || ""
            } else {
                ioId = ""; ioName = ""; roomName = ""; widgetType = ""; ioExists = false
            }
            resetClock()
        }
        nameField.text = widgetNameOverride
    }
    function clearSelectedItem() {
        selectedWidget = null
        selectedItemData = null
        clearIOInfo()
    }
    function clearIOInfo() {
        ioId = ""; ioName = ""; roomName = ""; widgetType = ""
        widgetNameOverride = ""
        nameField.text = ""
        ioExists = false
        widgetCategory = "IO"
        resetClock()
    }
    function onIOSelected(newIoId, newIoName, newRoomName, newWidgetType) {
        ioId = newIoId
        ioName = newIoName
        roomName = newRoomName
        widgetType = newWidgetType
        ioExists = true
        ioChanged(newIoId, newWidgetType)
    }
    function indexIn(list, value) {
        for (var i = 0; i < list.length; ++i) {
            if (list[i] === value)
                return i
        }
        return -1
    }

    ScrollView {
        anchors.fill: parent
        anchors.margins: 10
        clip: true
        contentWidth: availableWidth

        ColumnLayout {
            id: content
            width: parent.width
            spacing: 15

            GroupBox {
                title: qsTr("Remote UI Properties")
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    Label { text: qsTr("Grid Width:") }
                    SpinBox {
                        objectName: "gridWidthSpin"
                        from: 2; to: 8
                        value: panel.gridWidth
                        onValueModified: panel.gridWidth = value
                    }
                    Label { text: qsTr("Grid Height:") }
                    SpinBox {
                        objectName: "gridHeightSpin"
                        from: 2; to: 8
                        value: panel.gridHeight
                        onValueModified: panel.gridHeight = value
                    }
                }
            }

            GroupBox {
                title: qsTr("Screen Saver")
                Layout.fillWidth: true
                enabled: panel.panelModel !== null
                ColumnLayout {
                    anchors.fill: parent
                    RowLayout {
                        Label { text: qsTr("Timeout (s):") }
                        SpinBox {
                            objectName: "timeoutSpin"
                            from: 0; to: 3600; stepSize: 10
                            editable: true
                            value: panel.panelModel ? panel.panelModel.screensaverTimeout : 0
                            onValueModified: if (panel.panelModel) panel.panelModel.screensaverTimeout = value
                        }
                        Label {
                            visible: panel.panelModel && panel.panelModel.screensaverTimeout === 0
                            text: qsTr("Disabled")
                            color: "grey"
                            font.italic: true
                        }
                    }
                    RowLayout {
                        Label { text: qsTr("Dimming:") }
                        Slider {
                            objectName: "dimmingSlider"
                            from: 0; to: 100; stepSize: 5
                            value: panel.panelModel ? panel.panelModel.screensaverDimming : 0
                            onMoved: if (panel.panelModel) panel.panelModel.screensaverDimming = Math.round(value)
                        }
                        Label { text: (panel.panelModel ? panel.panelModel.screensaverDimming : 0) + "%" }
                    }
                    Label {
                        text: qsTr("0% = screen off (backlight off)")
                        font.pixelSize: 11
                        font.italic: true
                        color: "#888"
                    }
                    RowLayout {
                        Label { text: qsTr("Mode:") }
                        ComboBox {
                            objectName: "modeBox"
                            model: ["black", "clock"]
                            currentIndex: panel.panelModel && panel.panelModel.screensaverMode === "clock" ? 1 : 0
                            onActivated: if (panel.panelModel) panel.panelModel.screensaverMode = currentText
                        }
                    }
                    GroupBox {
                        title: qsTr("Clock Settings")
                        visible: panel.panelModel && panel.panelModel.screensaverMode === "clock"
                        Layout.fillWidth: true
                        GridLayout {
                            columns: 2
                            Label { text: qsTr("Timezone:") }
                            ComboBox {
                                model: panel.timezones
                                Layout.fillWidth: true
                                currentIndex: panel.panelModel ? Math.max(0, panel.indexIn(panel.timezones, panel.panelModel.screensaverClockTimezone)) : 0
                                onActivated: if (panel.panelModel) panel.panelModel.screensaverClockTimezone = currentText
                            }
                            Label { text: qsTr("Format:") }
                            ComboBox {
                                model: ["24", "12"]
                                currentIndex: panel.panelModel && panel.panelModel.screensaverClockFormat === "12" ? 1 : 0
                                onActivated: if (panel.panelModel) panel.panelModel.screensaverClockFormat = currentText
                            }
                            Label { text: qsTr("Show Date:") }
                            CheckBox {
                                checked: panel.panelModel ? panel.panelModel.screensaverClockShowDate : true
                                onToggled: if (panel.panelModel) panel.panelModel.screensaverClockShowDate = checked
                            }
                            Label {
                                text: qsTr("Date Format:")
                                visible: panel.panelModel && panel.panelModel.screensaverClockShowDate
                            }
                            ComboBox {
                                visible: panel.panelModel && panel.panelModel.screensaverClockShowDate
                                model: panel.dateFormats
                                currentIndex: panel.panelModel ? Math.max(0, panel.indexIn(panel.dateFormats, panel.panelModel.screensaverClockDateFormat)) : 0
                                onActivated: if (panel.panelModel) panel.panelModel.screensaverClockDateFormat = currentText
                            }
                            Label { text: qsTr("Show Seconds:") }
                            CheckBox {
                                checked: panel.panelModel ? panel.panelModel.screensaverClockSeconds : false
                                onToggled: if (panel.panelModel) panel.panelModel.screensaverClockSeconds = checked
                            }
                        }
                    }
                }
            }

            GroupBox {
                title: qsTr("Current Page Properties")
                Layout.fillWidth: true
                GridLayout {
                    columns: 2
                    Label { text: qsTr("Name:") }
                    TextField { id: pageNameField; text: panel.currentPageName; Layout.fillWidth: true }
                    Label { text: qsTr("Type:") }
                    ComboBox { id: pageTypeBox; model: ["default"]; enabled: false }
                }
            }

            GroupBox {
                title: qsTr("Selected Item Properties")
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    Label {
                        visible: panel.selectedItemData === null
                        text: qsTr("No item selected")
                        color: "grey"
                        font.italic: true
                    }
                    ColumnLayout {
                        visible: panel.selectedItemData !== null
                        Layout.fillWidth: true
                        RowLayout {
                            Label { text: qsTr("Widget Category:") }
                            ComboBox {
                                objectName: "categoryBox"
                                model: panel.categories
                                currentIndex: Math.max(0, panel.indexIn(panel.categories, panel.widgetCategory))
                                onActivated: {
                                    if (currentText !== panel.widgetCategory) {
                                        panel.widgetCategory = currentText
                                        panel.categoryChanged(currentText)
                                    }
                                }
                            }
                        }

                        // The IO view.
                        ColumnLayout {
                            visible: panel.widgetCategory === "IO"
                            Layout.fillWidth: true
                            RowLayout {
                                Label { text: qsTr("Widget Type:") }
                                Label {
                                    objectName: "widgetTypeLabel"
                                    text: panel.widgetType !== "" ? panel.widgetType : qsTr("Not linked")
                                    color: panel.widgetType !== "" ? "black" : "grey"
                                    font.italic: panel.widgetType === ""
                                }
                            }
                            Label { text: qsTr("Linked IO:") }
                            Rectangle {
                                objectName: "linkedIOBox"
                                Layout.fillWidth: true
                                Layout.minimumHeight: 40
                                implicitHeight: linkedColumn.implicitHeight + 12
                                radius: 4
                                color: panel.ioId === "" ? "#f5f5f5" : (panel.ioExists ? "#e8f5e9" : "#ffebee")
                                border.color: panel.ioId === "" ? "#ccc" : (panel.ioExists ? "#81c784" : "#e57373")
                                ColumnLayout {
                                    id: linkedColumn
                                    anchors.fill: parent
                                    anchors.margins: 6
                                    Label {
                                        objectName: "linkedIOText"
                                        text: panel.ioId === "" ? qsTr("Not linked to any IO")
                                              : (panel.ioExists ? panel.ioName : "\u26a0\ufe0f " + qsTr("IO not found"))
                                        font.bold: panel.ioId !== ""
                                        font.italic: panel.ioId === ""
                                        color: panel.ioId === "" ? "grey" : (panel.ioExists ? "black" : "#c62828")
                                    }
                                    Label {
                                        visible: panel.ioId !== "" && (!panel.ioExists || panel.roomName !== "")
                                        text: panel.ioExists ? "\ud83d\udccd " + panel.roomName : panel.ioId
                                        font.pixelSize: panel.ioExists ? 11 : 10
                                        color: "#666"
                                    }
                                }
                            }
                            Button {
                                objectName: "selectIOButton"
                                text: panel.ioId !== "" ? qsTr("Change IO...") : qsTr("Select IO...")
                                onClicked: if (panel.editorDialog) panel.editorDialog.openIOSelector(panel.ioId)
                            }
                            Label { text: qsTr("Display Name:") }
                            Label {
                                text: qsTr("Optional \u2014 overrides the IO name on the remote UI")
                                font.pixelSize: 11
                                font.italic: true
                                color: "#888"
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                TextField {
                                    id: nameField
                                    objectName: "displayNameField"
                                    Layout.fillWidth: true
                                    placeholderText: panel.ioName !== "" ? panel.ioName : qsTr("Use IO name")
                                    onTextEdited: {
                                        var value = text.trim()
                                        if (value !== panel.widgetNameOverride) {
                                            panel.widgetNameOverride = value
                                            panel.nameOverrideChanged(value)
                                        }
                                    }
                                    onAccepted: panel.forceActiveFocus()
                                }
                                Button {
                                    visible: panel.widgetNameOverride !== ""
                                    text: "\u2715"
                                    implicitWidth: 32
                                    implicitHeight: 32
                                    ToolTip.visible: hovered
                                    ToolTip.text: qsTr("Clear name override (use IO name)")
                                    onClicked: {
                                        nameField.text = ""
                                        panel.widgetNameOverride = ""
                                        panel.nameOverrideChanged("")
                                    }
                                }
                            }
                        }

                        // The Clock view.
                        GridLayout {
                            visible: panel.widgetCategory === "Clock"
                            columns: 2
                            Label { text: qsTr("Timezone:") }
                            ComboBox {
                                id: zoneBox
                                objectName: "clockZoneBox"
                                editable: true
                                model: panel.timezones
                                Layout.fillWidth: true
                                currentIndex: {
                                    var i = panel.indexIn(panel.timezones, panel.clockTimezone)
                                    return i >= 0 ? i : Math.max(0, panel.indexIn(panel.timezones, "UTC"))
                                }
                                onActivated: {
                                    if (currentText !== panel.clockTimezone) {
                                        panel.clockTimezone = currentText
                                        panel.clockPropertyChanged("clock_timezone", currentText)
                                    }
                                }
                                onAccepted: {
                                    if (panel.indexIn(panel.timezones, editText) >= 0 && editText !== panel.clockTimezone) {
                                        panel.clockTimezone = editText
                                        panel.clockPropertyChanged("clock_timezone", editText)
                                    }
                                }
                            }
                            Label { text: qsTr("Time Format:") }
                            ComboBox {
                                model: ["24h", "12h"]
                                currentIndex: panel.clockFormat === "12" ? 1 : 0
                                onActivated: {
                                    var value = currentIndex === 1 ? "12" : "24"
                                    if (value !== panel.clockFormat) {
                                        panel.clockFormat = value
                                        panel.clockPropertyChanged("clock_format", value)
                                    }
                                }
                            }
                            CheckBox {
                                text: qsTr("Show Date")
                                checked: panel.clockShowDate
                                onToggled: {
                                    panel.clockShowDate = checked
                                    panel.clockPropertyChanged("clock_show_date", checked ? "true" : "false")
                                }
                            }
                            CheckBox {
                                text: qsTr("Show Seconds")
                                checked: panel.clockSeconds
                                onToggled: {
                                    panel.clockSeconds = checked
                                    panel.clockPropertyChanged("clock_seconds", checked ? "true" : "false")
                                }
                            }
                            Label { text: qsTr("Date Format:"); visible: panel.clockShowDate }
                            ComboBox {
                                visible: panel.clockShowDate
                                model: panel.dateFormats
                                currentIndex: Math.max(0, panel.indexIn(panel.dateFormats, panel.clockDateFormat))
                                onActivated: {
                                    if (currentText !== panel.clockDateFormat) {
                                        panel.clockDateFormat = currentText
                                        panel.clockPropertyChanged("clock_date_format", currentText)
                                    }
                                }
                            }
                        }

                        GridLayout {
                            columns: 4
                            enabled: false
                            Label { text: qsTr("Position:"); Layout.columnSpan: 4 }
                            Label { text: qsTr("X:") }
                            SpinBox { from: 0; to: Math.max(0, panel.gridWidth - 1); value: panel.selectedItemData ? panel.selectedItemData.startCol : 0 }
                            Label { text: qsTr("Y:") }
                            SpinBox { from: 0; to: Math.max(0, panel.gridHeight - 1); value: panel.selectedItemData ? panel.selectedItemData.startRow : 0 }
                            Label { text: qsTr("Size:"); Layout.columnSpan: 4 }
                            Label { text: qsTr("W:") }
                            SpinBox { from: 1; to: panel.gridWidth; value: panel.selectedItemData ? panel.selectedItemData.itemWidth : 1 }
                            Label { text: qsTr("H:") }
                            SpinBox { from: 1; to: panel.gridHeight; value: panel.selectedItemData ? panel.selectedItemData.itemHeight : 1 }
                        }
                    }
                }
            }

            GroupBox {
                title: qsTr("Actions")
                Layout.fillWidth: true
                ColumnLayout {
                    anchors.fill: parent
                    Button {
                        objectName: "deleteItemButton"
                        text: qsTr("Delete Item")
                        visible: panel.selectedItemData !== null
                        onClicked: confirmDelete.open()
                    }
                    Button {
                        objectName: "clearGridButton"
                        text: qsTr("Clear Grid")
                        onClicked: panel.clearGridRequested()
                    }
                }
            }
        }
    }

    Dialog {
        id: confirmDelete
        objectName: "confirmDeleteItem"
        title: qsTr("Delete Widget")
        modal: true
        parent: Overlay.overlay
        anchors.centerIn: parent
        standardButtons: Dialog.Yes | Dialog.No
        Label { text: qsTr("Are you sure you want to delete this widget?") }
        onAccepted: panel.deleteItemRequested()
    }
}

// One of a row of tabs; its controller marks the open one as `selected`.
import QtQuick
import QtQuick.Layouts

ClickArea {
    id: tab
    property bool selected: false
    property string sprite
    property int size: 14

    implicitWidth: row.implicitWidth + 20
    implicitHeight: 32
    focusPolicy: Qt.TabFocus
    Layout.fillWidth: true

    background: Plate {
        radius: 5
        color: tab.selected ? Theme.chosen : tab.down ? Theme.well : tab.hovered ? Theme.raised : "#241f2e"
        shade: Qt.darker(color, tab.selected ? 1.55 : 1.15)
        trim: tab.selected ? Theme.brassLight : tab.hovered ? Theme.brassShade : Theme.raised
        trimShade: tab.selected ? Theme.brassShade : trim
        trimWidth: 1
        shine: tab.selected ? 0.12 : 0

        FocusRing { visible: tab.visualFocus }
    }
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 5

        Picture { visible: sprite; sprite: tab.sprite; width: height; height: tab.height - 8 }
        Label {
            anchors.verticalCenter: parent.verticalCenter
            visible: text
            text: tab.text
            size: tab.size
            bold: true
            color: !enabled ? Theme.faint : tab.selected ? "#fff0c0" : tab.hovered ? Theme.text : Theme.muted
        }
    }
}

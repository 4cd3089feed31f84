// A check box with its `text`.
import QtQuick
import QtQuick.Templates as T

T.CheckBox {
    id: toggle
    implicitWidth: text ? caption.x + caption.implicitWidth : box.width
    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.TabFocus

    Plate {
        id: box
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: 5
        opacity: enabled ? 1 : 0.45
        color: toggle.down ? Theme.raised : toggle.checked ? Theme.brassLight : Theme.night
        shade: toggle.checked ? Theme.brass : Theme.panelShade
        trim: toggle.hovered ? Theme.brassLight : Theme.brassShade
        trimWidth: 1.5

        Glyph { anchors.centerIn: parent; visible: toggle.checked; shape: "check"; thickness: 2.6; color: "#3a2418" }
        FocusRing { visible: toggle.visualFocus }
    }
    Label { id: caption; x: 31; height: parent.height; text: toggle.text }
}

// A button with a `text`, a `sprite`, a `glyph` or several of them. `color` replaces the colour of its `kind`.
import QtQuick

ClickArea {
    id: button
    enum Kind { Plain, Primary, Danger }
    property int kind: Button.Plain
    property color color: ["#4a405c", "#b9852c", "#8f2f30"][kind]
    property string sprite
    property string glyph
    property int size: Theme.textSize
    property int spriteSize: Math.min(height, width) - 10
    property real radius: 6
    readonly property color face: !enabled ? "#2f2a39" : down ? Qt.darker(color, 1.25) : hovered ? Qt.lighter(color, 1.22) : color
    readonly property color ink: enabled ? "#fff6e0" : Theme.faint

    implicitWidth: text ? Math.max(72, caption.implicitWidth + 28 + (sprite || glyph ? 28 : 0)) : implicitHeight
    implicitHeight: Theme.controlHeight
    focusPolicy: Qt.TabFocus
    Keys.onReturnPressed: clicked()

    background: Plate {
        radius: button.radius
        color: button.down ? Qt.darker(button.face, 1.2) : Qt.lighter(button.face, 1.08)
        shade: button.down ? button.face : Qt.darker(button.face, 1.4)
        trim: !button.enabled ? Theme.raised : button.hovered || button.kind === Button.Primary ? Theme.brassLight : "#a5833f"
        trimShade: Qt.darker(trim, 1.7)
        trimWidth: 1
        rim: Theme.night
        shine: button.enabled && !button.down ? 0.16 : 0

        FocusRing { visible: button.visualFocus; radius: button.radius + 2 }
    }
    Row {
        anchors { centerIn: parent; verticalCenterOffset: button.down ? 1 : 0 }
        spacing: 6

        Picture {
            anchors.verticalCenter: parent.verticalCenter
            visible: sprite
            sprite: button.sprite
            width: button.spriteSize
            height: button.spriteSize
            opacity: enabled ? 1 : 0.4
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            active: button.glyph
            visible: active
            sourceComponent: Glyph { shape: button.glyph; color: button.ink }
        }
        Label {
            id: caption
            anchors.verticalCenter: parent.verticalCenter
            visible: text
            text: button.text
            size: button.size
            bold: true
            color: button.ink
            style: enabled ? Text.Raised : Text.Normal
            styleColor: "#90000000"
        }
    }
}

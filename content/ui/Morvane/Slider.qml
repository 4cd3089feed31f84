// Picks a `value` between `from` and `to`, 0 and 1 unless set.
import QtQuick
import QtQuick.Templates as T

T.Slider {
    id: slider
    implicitWidth: 180
    implicitHeight: 28
    hoverEnabled: true
    focusPolicy: Qt.TabFocus
    opacity: enabled ? 1 : 0.45

    background: Item {
        Bar {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width
            height: 10
            fill: slider.position
            color: Theme.brass
        }
    }
    handle: Plate {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 20
        height: 20
        radius: 10
        color: slider.hovered || slider.pressed ? "#fff6d0" : Theme.brassLight
        shade: slider.pressed ? Theme.brassShade : Theme.brass
        rim: Theme.night
        shadow: 3

        FocusRing { visible: slider.visualFocus; radius: 13 }
    }
}

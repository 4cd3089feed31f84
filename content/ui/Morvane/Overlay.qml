// Dims the window that it lies in, for something that opens over it. A click on it is `dismissed`.
import QtQuick

Item {
    id: overlay
    signal dismissed

    anchors.fill: parent
    z: 5

    Plate { anchors.fill: parent; radius: 11; color: "#b80d0a12" }
    Shield {}
    MouseArea { anchors.fill: parent; onClicked: overlay.dismissed() }
}

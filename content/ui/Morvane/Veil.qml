// Dims whatever lies beneath and stops the pointer.
import QtQuick

Rectangle {
    anchors.fill: parent
    color: "#a00d0a12"

    Shield {}
}

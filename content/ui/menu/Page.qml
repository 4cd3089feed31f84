// One page of the menu.
import QtQuick

Item {
    anchors.fill: parent
    visible: false
}

// A socket that may hold an item's icon.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Slot {
    id: socket

    ItemIcon { anchors.centerIn: parent; size: socket.size - 4; socket: false; visible: false }
}

// Another player's equipment.
import QtQuick
import Morvane
import "../menu"

Frame {
    objectName: "inspectPanel"
    width: 400

    EquipmentBoard { width: parent.width }
}

// The phone's action bar: the attack button under the right thumb, with the skills in an arc around it.
import QtQuick
import Morvane

Item {
    objectName: "controls"
    anchors.fill: parent

    Item {
        objectName: "actionBar"
        anchors { right: parent.right; bottom: parent.bottom }
        width: 460
        height: 340

        Button {
            objectName: "attack"
            anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
            width: 132
            height: 132
            radius: 66
            kind: Button.Danger
            sprite: "Images/Menu/Attack"
            spriteSize: 88
        }
        Repeater {
            model: [[146, 262], [224, 262], [224, 184], [302, 122], [380, 122]]
            ActionSlot { objectName: "skill" + index; size: 72; x: modelData[0]; y: modelData[1] }
        }
        ActionSlot { objectName: "potion"; size: 64; x: 0; y: 270 }
        ActionSlot { objectName: "ether"; size: 64; x: 70; y: 270 }
        Button {
            objectName: "pickUp"
            x: 150
            y: 188
            width: 64
            height: 64
            radius: 32
            sprite: "Images/Menu/PickUp"
            spriteSize: 44
        }
        SwitchSetButton { x: 242; y: 62; width: 92; height: 50; size: 17 }
        AutoAttackButton { x: 340; y: 62; width: 112; height: 50; size: 17 }
    }
}

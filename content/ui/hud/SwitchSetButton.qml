// Names the active weapon set and switches to the other.
import QtQuick
import Morvane

Item {
    property alias size: button.size

    Shield {}
    Button { id: button; objectName: "switchSet"; anchors.fill: parent; size: 13 }
    Cooldown { objectName: "switchSetCooldown"; size: 18 }
}

// The tutorial's page on the controls, for the keyboard or for `touch`.
import QtQuick
import QtQuick.Layouts
import Morvane

Lesson {
    id: lesson
    property bool touch

    component KeyLine: Row {
        id: line
        property var keys
        property alias text: label.text

        spacing: 4
        Layout.fillWidth: true
        Layout.preferredWidth: 1

        Repeater {
            model: line.keys

            Plate {
                required property string modelData
                width: Math.max(26, cap.implicitWidth + 14)
                height: 26
                radius: 5
                color: Theme.text
                shade: "#b8a98c"
                rim: Theme.night

                Label {
                    id: cap
                    anchors.centerIn: parent
                    text: parent.modelData
                    size: 14
                    bold: true
                    color: "#3a2418"
                }
            }
        }
        Label { id: label; height: 26; leftPadding: 6 }
    }

    Topic {
        heading: "Walking and talking"
        sprite: "Images/MoveMark"
        text: lesson.touch ? "Walk with the stick, or choose in the options to walk where you tap. Stand close to someone and tap them to talk."
                           : "Click the ground, or walk with the keys below or the arrows. To talk to someone, stand close and click them."
    }
    Topic {
        heading: "Fighting"
        sprite: "Images/Menu/Attack"
        text: lesson.touch ? "Tap a monster to select it and again to attack, or press the attack button. Your skills and potions are the buttons beside it."
                           : "Click a monster to select it, and again for each blow; Auto, on the action bar, keeps striking for you. Step round any tree or rock between you. Click loot to pick it up."
    }
    Topic {
        visible: lesson.touch
        heading: "Loot"
        sprite: "Images/Menu/PickUp"
        text: "Tap coins or a chest, or press the pick-up button for the nearest."
    }
    Topic {
        visible: lesson.touch
        heading: "Weapon sets"
        sprite: "Images/Menu/SwitchSet"
        text: "The Set button changes to your other weapon, and to its skills. Auto keeps attacking your target for "
            + "you."
    }
    Topic {
        visible: lesson.touch
        heading: "Everything else"
        sprite: "Images/Menu/Inventory"
        text: "The button with three bars, beside the minimap, opens the menu."
    }
    Well {
        visible: !lesson.touch
        padding: 12
        Layout.fillWidth: true

        GridLayout {
            anchors.fill: parent
            flow: GridLayout.TopToBottom
            rows: 6
            rowSpacing: 8

            KeyLine { keys: ["W", "A", "S", "D"]; text: "Walk" }
            KeyLine { keys: ["F"]; text: "Attack" }
            KeyLine { keys: ["1", "2", "3", "4", "5"]; text: "Skills" }
            KeyLine { keys: ["E", "R"]; text: "Potion, ether" }
            KeyLine { keys: ["G"]; text: "Pick up" }
            KeyLine { keys: ["Q"]; text: "Switch weapon set" }
            KeyLine { keys: ["I"]; text: "Inventory" }
            KeyLine { keys: ["C"]; text: "Statistics" }
            KeyLine { keys: ["P"]; text: "Professions" }
            KeyLine { keys: ["K"]; text: "Skills page" }
            KeyLine { keys: ["Enter"]; text: "Chat" }
            KeyLine { keys: ["Esc"]; text: "Options" }
        }
    }
}

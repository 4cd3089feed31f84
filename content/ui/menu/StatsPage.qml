// The character's attributes and everything that follows from them.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../hud"

Page {
    objectName: "statsPage"

    component Attribute: ListRow {
        id: attribute
        property color tint
        Layout.fillWidth: true
        Layout.fillHeight: true

        Glyph { shape: "diamond"; filled: true; size: 20; color: attribute.tint }
        Label { objectName: "value"; size: 17; bold: true; Layout.fillWidth: true }
        Button { objectName: "info"; text: "?"; implicitWidth: 40; implicitHeight: 40; size: 17 }
        Button { objectName: "add"; glyph: "plus"; kind: Button.Primary; visible: false; implicitHeight: 40 }
    }
    component Value: ValueLine { size: 16; Layout.fillHeight: true }
    component Section: Well {
        id: section
        default property alias lines: box.data
        property string name
        property string picture
        padding: 14
        Layout.fillWidth: true
        Layout.fillHeight: true

        content: VBox {
            id: box
            anchors.fill: parent
            spacing: 0

            HBox {
                Layout.fillHeight: false
                Layout.bottomMargin: 4

                Picture { sprite: section.picture; implicitWidth: 26; implicitHeight: 26 }
                Heading { text: section.name }
            }
        }
    }

    HBox {
        anchors.fill: parent
        spacing: Theme.padding

        VBox {
            spacing: 6
            Layout.preferredWidth: 1

            HBox {
                spacing: 14
                Layout.fillHeight: false

                Portrait { size: 100 }
                VBox {
                    spacing: 4

                    Title { objectName: "characterName"; Layout.fillWidth: true }
                    Label { objectName: "level"; size: 17 }
                    Bar {
                        objectName: "experience"
                        color: Theme.experience
                        implicitHeight: 24
                        Layout.fillWidth: true
                    }
                }
            }
            HBox {
                Layout.topMargin: 10
                Layout.fillHeight: false

                Heading { text: "Attributes" }
                Spacer {}
                ValueLine {
                    objectName: "points"
                    caption: "Points to spend"
                    size: 17
                    color: Theme.good
                    Layout.fillWidth: false
                }
            }
            Attribute { objectName: "Strength"; tint: "#e2604a" }
            Attribute { objectName: "Agility"; tint: "#7fcf5c" }
            Attribute { objectName: "Vitality"; tint: "#f0a23c" }
            Attribute { objectName: "Intelligence"; tint: "#5b9cf0" }
            Attribute { objectName: "Wisdom"; tint: "#b784ee" }
        }
        VBox {
            Layout.preferredWidth: 1

            Section {
                name: "Attack"
                picture: "Images/Menu/Attack"

                Value { objectName: "damage"; caption: "Damage" }
                Value { objectName: "magicDamage"; caption: "Spell damage" }
                Value { objectName: "skillDamage"; caption: "Skill damage" }
                Value { objectName: "attackSpeed"; caption: "Attack speed" }
                Value { objectName: "damageRate"; caption: "Attack rate" }
                Value { objectName: "pvpDamageRate"; caption: "Attack rate against players" }
                Value { objectName: "criticalRate"; caption: "Critical rate" }
                Value { objectName: "criticalDamage"; caption: "Critical damage" }
            }
            Section {
                name: "Defense"
                picture: "BuffIcons/Protect"

                Value { objectName: "hp"; caption: "Hit points" }
                Value { objectName: "mana"; caption: "Mana" }
                Value { objectName: "defence"; caption: "Defense" }
                Value { objectName: "defenceRate"; caption: "Defense rate" }
                Value { objectName: "pvpDefenceRate"; caption: "Defense rate against players" }
            }
        }
    }
    PageOverlay {
        objectName: "statInfo"

        Frame {
            width: 420

            Paragraph { objectName: "statText"; width: parent.width; size: 16 }
        }
    }
}

// A new character's look, name and weapon class.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    title: "New character"
    width: 920
    height: 440

    HBox {
        anchors.fill: parent
        spacing: 22

        VBox {
            Layout.fillWidth: false
            Layout.preferredWidth: 280
            spacing: 12

            LookPicker { objectName: "looks" }
            Field { name: "name"; caption: "Name"; hint: "Up to 15 characters"; Layout.fillHeight: false }
        }
        VBox {
            spacing: 12

            Heading { text: "Choose a weapon" }
            HBox {
                Repeater {
                    model: ["Sword", "Axe", "Spear", "Mace", "Bow", "Staff"]

                    Slot {
                        id: tile
                        required property string modelData

                        objectName: modelData
                        Layout.fillWidth: true
                        implicitHeight: 110

                        Picture {
                            anchors.horizontalCenter: parent.horizontalCenter
                            y: 12
                            width: 64
                            height: 64
                            sprite: "Images/Classes/" + tile.modelData
                        }
                        Label {
                            y: 82
                            width: parent.width
                            centered: true
                            bold: true
                            text: tile.modelData
                            color: tile.selected ? Theme.brassLight : Theme.text
                        }
                    }
                }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                Paragraph { id: description; objectName: "description"; anchors { fill: parent; margins: 6 } }
                Caption {
                    anchors.centerIn: parent
                    visible: !description.text
                    text: "Your weapon is your class. Pick one to read how it fights."
                }
            }
            Button {
                objectName: "create"
                text: "Create"
                kind: Button.Primary
                implicitWidth: 180
                Layout.alignment: Qt.AlignRight
            }
        }
    }
}

// The Magic Anvil and its book of recipes; see crafting_ui_controller.h.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../town"

Dialogue {
    id: anvil
    objectName: "crafting"
    title: "Crafting"
    figure: "MagicAnvil"
    speaker: "Magic Anvil"
    calling: "It keeps what it is given, whether it strikes true or not"
    sky: "#a8583a"
    width: 1050
    height: 600

    component Sockets: Row {
        id: sockets
        property string kind
        property alias count: repeater.model
        property int size: 46

        spacing: size / 8

        Repeater {
            id: repeater

            Socket {
                required property int index
                objectName: sockets.kind + index
                size: sockets.size
            }
        }
    }

    HBox {
        anchors.fill: parent
        spacing: 20

        Shelf {
            heading: "Your materials"

            ItemList { name: "items"; emptyText: "Nothing here fits a recipe" }
            Button { objectName: "recipes"; text: "Recipe book"; sprite: "Images/Menu/Quest"; Layout.fillWidth: true }
        }
        Shelf {
            heading: "On the anvil"

            Well {
                objectName: "workbench"
                padding: 14
                Layout.fillWidth: true

                VBox {
                    width: parent.width
                    spacing: 6

                    Caption { text: "Ingredients"; Layout.alignment: Qt.AlignHCenter }
                    Sockets { kind: "ingredient"; count: 4; size: 64; Layout.alignment: Qt.AlignHCenter }
                    Glyph { shape: "down"; size: 24; color: Theme.brass; Layout.alignment: Qt.AlignHCenter }
                    Sockets { kind: "result"; count: 3; size: 64; Layout.alignment: Qt.AlignHCenter }
                    Caption { text: "Possible results"; Layout.alignment: Qt.AlignHCenter }
                }
            }
            Spacer {}
            VBox {
                objectName: "upgradeSection"
                spacing: 10

                ChanceOrbs {}
                SuccessRate {}
                Button {
                    objectName: "craft"
                    text: "Craft"
                    kind: Button.Primary
                    implicitHeight: 44
                    Layout.fillWidth: true
                }
            }
            Button { objectName: "clear"; text: "Clear"; Layout.fillWidth: true }
        }
    }
    Overlay {
        objectName: "recipeBook"
        parent: anvil
        z: 4

        Frame {
            title: "Recipe book"
            width: 780
            height: 560

            Well {
                anchors.fill: parent

                List {
                    objectName: "entries"
                    anchors.fill: parent

                    ListRow {
                        hoverEnabled: false

                        VBox {
                            spacing: 2

                            Label { objectName: "name"; bold: true; Layout.fillWidth: true }
                            Caption { objectName: "terms"; size: 12; wrap: true; Layout.fillWidth: true }
                        }
                        Sockets { kind: "ingredient"; count: 4 }
                        Glyph { shape: "right"; color: Theme.brass }
                        Sockets { kind: "result"; count: 3 }
                    }
                }
            }
        }
    }
}

// Every widget of the set in one window.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    title: "Widget Gallery"
    width: 860
    height: 560

    HBox {
        anchors.fill: parent
        spacing: Theme.padding

        VBox {
            Layout.preferredWidth: 1

            HBox {
                spacing: 4
                Tab { text: "All"; selected: true }
                Tab { text: "Weapons" }
                Tab { text: "Potions" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "goods"
                    anchors.fill: parent
                    emptyText: "Nothing here"

                    ListRow {
                        Slot { objectName: "icon"; size: 44 }
                        VBox {
                            spacing: 2
                            Label { objectName: "name"; bold: true; Layout.fillWidth: true }
                            Caption { text: "amount: 12" }
                        }
                        Button { objectName: "take"; text: "Take"; implicitHeight: 30 }
                    }
                }
            }
            HBox {
                Picture { sprite: "Images/Coins"; implicitWidth: 24; implicitHeight: 24 }
                Label { objectName: "coins"; text: "12500"; color: Theme.brassLight }
                Spacer {}
                Label { objectName: "red"; text: "Pure red" }
                Label { objectName: "blue"; text: "Pure blue" }
            }
        }
        VBox {
            objectName: "page"
            Layout.preferredWidth: 1

            Heading { text: "Options" }
            Paragraph { text: "Running text wraps within its box, and <b>markup</b> in it is shown just as it was typed." }
            Divider {}
            HBox {
                Toggle { objectName: "sound"; text: "Sound" }
                Toggle { text: "Music"; checked: true }
                Slider { objectName: "volume"; value: 0.3; Layout.fillWidth: true }
            }
            TextField { objectName: "login"; placeholderText: "Login"; Layout.fillWidth: true }
            TextField { objectName: "password"; password: true; text: "secret"; Layout.fillWidth: true }
            Dropdown { objectName: "rarity"; options: ["Normal", "Magic", "Rare"]; Layout.fillWidth: true }
            Bar { objectName: "health"; fill: 0.7; text: "140 / 200"; Layout.fillWidth: true }
            Bar { fill: 0.4; color: Theme.mana; Layout.fillWidth: true }
            HBox {
                Slot { sprite: "ItemIcons/Potion"; text: "12" }
                Slot { sprite: "ItemIcons/Ether"; selected: true }
                Slot {}
                Button { sprite: "Images/Menu/Inventory"; implicitHeight: 48 }
                Button { glyph: "plus"; implicitHeight: 28 }
                Spinner {}
            }
            Spacer {}
            HBox {
                Button { objectName: "locked"; text: "Locked"; enabled: false }
                Spacer {}
                Button { text: "Destroy"; kind: Button.Danger }
                Button { text: "Cancel" }
                Button { objectName: "accept"; text: "Accept"; kind: Button.Primary }
            }
        }
    }
}

// The equipment and the bag, and over them the cards of the chosen item and of what is worn in its place.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Page {
    objectName: "inventoryPage"

    component BagTab: Tab { implicitHeight: 38 }

    HBox {
        anchors.fill: parent
        spacing: Theme.padding

        VBox {
            objectName: "worn"
            Layout.fillWidth: false

            Heading { text: "Equipment"; Layout.preferredHeight: 38 }
            EquipmentBoard { Layout.fillWidth: true }
            Button {
                objectName: "changeSet"
                sprite: "Images/Menu/SwitchSet"
                spriteSize: 28
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
        VBox {
            objectName: "bag"

            HBox {
                spacing: 4

                BagTab { objectName: "allItemsTab"; text: "All items" }
                BagTab { objectName: "weaponsTab"; text: "Weapons" }
                BagTab { objectName: "armorsTab"; text: "Armor" }
                BagTab { objectName: "jeweleryTab"; text: "Jewelry" }
                BagTab { objectName: "potionsTab"; text: "Potions" }
                BagTab { objectName: "miscTab"; text: "Other" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "items"
                    anchors.fill: parent
                    columns: 2
                    gutter: overflows ? 12 : 0
                    emptyText: "Nothing here"

                    ItemRow {}
                }
            }
            HBox {
                Picture { sprite: "Images/Coins"; implicitWidth: 28; implicitHeight: 28 }
                Label { objectName: "gold"; size: 17; bold: true; color: Theme.brassLight }
                Spacer {}
                Picture { sprite: "Images/Menu/Inventory"; implicitWidth: 28; implicitHeight: 28 }
                Label { objectName: "capacity"; size: 17; bold: true }
            }
        }
    }
    PageOverlay {
        objectName: "blocker"

        Row {
            anchors.centerIn: parent
            spacing: Theme.padding

            ItemCard { objectName: "equipmentItemInfo"; y: 0 }
            ItemCard { objectName: "inventoryItemInfo"; y: 0 }
        }
    }
    PageOverlay {
        objectName: "destroyConfirm"

        Question {
            title: "Destroy this item?"
            note: "It will be gone for good."
            yesKind: Button.Danger
        }
    }
}

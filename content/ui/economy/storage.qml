// The inventory beside the account's storage; see storage_ui_controller.h, which knows the order of the options.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    objectName: "storage"
    title: "Storage"
    width: 960
    // Short enough to leave a line of notices room above it, and one below, on the smallest screen.
    height: 596

    component Choice: Dropdown { Layout.fillWidth: true; Layout.preferredWidth: 1 }
    component Amount: TextField { implicitWidth: 130; maximumLength: 20; inputMethodHints: Qt.ImhDigitsOnly }

    HBox {
        anchors.fill: parent
        spacing: 20

        Shelf {
            heading: "Inventory"
            note: "capacity"

            ItemList { name: "inventory"; emptyText: "Your inventory is empty" }
            HBox {
                Coins { objectName: "coins"; Layout.fillWidth: true }
                Amount { objectName: "transferAmount" }
                Button { objectName: "transfer"; text: "Transfer"; kind: Button.Primary; implicitWidth: 104 }
            }
        }
        Shelf {
            heading: "Account storage"
            note: "storageCapacity"

            HBox {
                Choice { objectName: "itemType"; options: ["Any kind", "Weapon", "Armor", "Jewelery", "Orb", "Usable"] }
                Choice {
                    objectName: "weaponType"
                    options: ["Any class", "Sword", "Axe", "Spear", "Mace", "Bow", "Staff"]
                }
                Choice { objectName: "armorType"; options: ["Any class", "Heavy", "Light", "Cloth"] }
                Rarities { Layout.preferredWidth: 1 }
            }
            ItemList { name: "stored"; emptyText: "Nothing here" }
            HBox {
                Coins { objectName: "storageCoins"; Layout.fillWidth: true }
                Amount { objectName: "withdrawAmount" }
                Button { objectName: "withdraw"; text: "Withdraw"; kind: Button.Primary; implicitWidth: 104 }
            }
        }
    }
}

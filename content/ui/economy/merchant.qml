// A merchant's goods and the player's; see merchant_ui_controller.h.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../town"

Dialogue {
    readonly property var shop: ({
        CloseBattleMerchant: ["Weaponsmith", "Blades, maces and shields, for work at arm's length", "#a8583a"],
        HeavyArmorMerchant: ["Armourer", "Heavy armour, dents not included", "#56708f"],
        HunterMerchant: ["Hunter's Outfitter", "Travel light and strike from afar", "#4f8a4a"],
        MageMerchant: ["Mage's Outfitter", "Staves and robes for the learned", "#6a4fa8"],
        PotionSeller: ["Potion Seller", "Nobody regrets one bottle more", "#a84a6a"],
        MiscSeller: ["Items Seller", "A little of everything", "#a8853a"]
    })[figure] ?? ["", "", Theme.well]

    objectName: "merchant"
    title: "Merchant"
    speaker: shop[0]
    calling: shop[1]
    sky: shop[2]
    width: 960
    height: 600

    VBox {
        anchors.fill: parent

        HBox {
            spacing: 16

            Shelf {
                heading: "Buy"

                ItemList { name: "buyList" }
            }
            Shelf {
                heading: "Sell"
                note: "capacity"

                ItemList { name: "sellList"; emptyText: "Your inventory is empty" }
            }
        }
        HBox {
            Layout.minimumHeight: 28

            Label { objectName: "message"; bold: true; visible: false }
            Spacer {}
            Coins { objectName: "coins" }
        }
    }
}

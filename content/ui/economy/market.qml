// The market with its three tabs; see market_ui_controller.h.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Frame {
    objectName: "market"
    title: "Marketplace"
    width: 1100
    height: 650

    component Line: ListRow {
        implicitHeight: 50

        ItemIcon { size: 40 }
        Label {
            objectName: "name"
            bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            Layout.fillWidth: true
        }
    }
    component Cell: Label { fontSizeMode: Text.HorizontalFit; minimumPixelSize: 9; Layout.preferredWidth: 135 }
    component Price: Coins { objectName: "price"; size: Theme.textSize; Layout.preferredWidth: 135 }
    component PageTab: Tab { implicitHeight: 38; size: 16; Layout.preferredWidth: 1 }

    // What the player holds, so that a purchase or the takings show at once; beside the close button, as the window
    // is too large to stand clear of the hero's vitals over its left corner.
    Coins {
        objectName: "ownCoins"
        parent: header
        anchors { right: parent.right; rightMargin: 52; verticalCenter: parent.verticalCenter; verticalCenterOffset: 2 }
    }

    VBox {
        anchors.fill: parent
        spacing: 12

        HBox {
            PageTab { objectName: "buyTab"; text: "Buy"; sprite: "Images/Coins" }
            PageTab { objectName: "sellTab"; text: "Sell"; sprite: "Images/Menu/Inventory" }
            PageTab { objectName: "onSaleTab"; text: "On Sale"; sprite: "Images/Menu/Quest" }
        }
        HBox {
            spacing: 16

            MarketFilter { Layout.minimumWidth: 264; Layout.maximumWidth: 264 }
            MarketPage {
                objectName: "buyPage"
                headings: ["Category", "Price", "Seller"]
                emptyText: "Nothing of this kind is on sale"
                row: Line {
                    Cell { objectName: "category"; color: Theme.muted }
                    Price {}
                    Cell { objectName: "seller" }
                }

                HBox {
                    Spacer {}
                    Caption { text: "Page" }
                    Button { objectName: "previous"; glyph: "left" }
                    Dropdown { objectName: "pages"; implicitWidth: 84 }
                    Button { objectName: "next"; glyph: "right" }
                }
            }
            MarketPage {
                objectName: "sellPage"
                headings: ["Rarity", "Amount"]
                emptyText: "You carry nothing of this kind"
                row: Line {
                    Cell { objectName: "rarity" }
                    Cell { objectName: "amount" }
                }
            }
            MarketPage {
                objectName: "onSalePage"
                headings: ["Hours left", "Amount", "Price"]
                emptyText: "You have nothing on sale"
                row: Line {
                    Cell { objectName: "timeLeft"; color: text === "Expired" ? Theme.bad : Theme.text }
                    Cell { objectName: "amount" }
                    Price {}
                }
            }
        }
    }
}

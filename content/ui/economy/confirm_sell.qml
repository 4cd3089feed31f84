// Asks before something valuable goes to a merchant.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Overlay {
    objectName: "confirmSell"

    Frame {
        title: "Sell this item?"
        width: 420

        VBox {
            width: parent.width
            spacing: 16

            HBox {
                spacing: 12

                ItemIcon { size: 56 }
                Paragraph { objectName: "itemName"; size: 17; bold: true }
            }
            HBox {
                Button { objectName: "cancel"; text: "Cancel"; Layout.fillWidth: true }
                Button { objectName: "confirm"; text: "Sell"; kind: Button.Primary; Layout.fillWidth: true }
            }
        }
    }
}

// Asks how much of an item goes on sale, and for what price.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Overlay {
    objectName: "sellDetails"

    component Digits: TextField { text: "1"; inputMethodHints: Qt.ImhDigitsOnly; Layout.fillWidth: true }

    Frame {
        title: "Put on sale"
        width: 380

        VBox {
            width: parent.width
            spacing: 14

            HBox {
                spacing: 12

                ItemIcon { size: 56 }
                VBox {
                    spacing: 2

                    Paragraph { objectName: "itemName"; size: 17; bold: true }
                    Caption { objectName: "rarity" }
                }
            }
            GridLayout {
                columns: 2
                columnSpacing: 14
                rowSpacing: Theme.gap

                Label { text: "Amount"; color: Theme.muted }
                Digits { objectName: "amount"; maximumLength: 3 }
                Label { text: "Price for all"; color: Theme.muted }
                Digits { objectName: "price" }
            }
            Button {
                objectName: "putOnSale"
                text: "Put on sale"
                kind: Button.Primary
                implicitHeight: 40
                Layout.fillWidth: true
            }
        }
    }
}

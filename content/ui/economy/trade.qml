// The inventory, both offers and the trade's own chat; see trade_ui_controller.h.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    objectName: "trade"
    anchors.fill: parent
    z: Theme.windowLayer

    component Offered: Item {
        implicitHeight: Theme.controlHeight
        Layout.fillWidth: true
        Layout.topMargin: 4

        Picture { anchors.verticalCenter: parent.verticalCenter; sprite: "Images/Coins"; width: 28; height: 28 }
    }

    Frame {
        objectName: "window"
        title: "Trade"
        width: 1160
        height: 600
        visible: false

        VBox {
            anchors.fill: parent
            spacing: 10

            HBox {
                spacing: 16

                Shelf {
                    heading: "Inventory"

                    ItemList { name: "inventory"; Padlock { objectName: "inventoryBlock" } }
                    Coins {
                        objectName: "coins"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 36
                        Layout.topMargin: 4
                    }
                }
                Shelf {
                    headingName: "ownName"

                    ItemList {
                        name: "ownOffer"
                        emptyText: "No items offered"
                        Padlock { objectName: "ownBlock"; text: "Accepted" }
                    }
                    Offered {
                        TextField {
                            objectName: "ownCoins"
                            anchors { fill: parent; leftMargin: 36 }
                            text: "0"
                            maximumLength: 20
                            inputMethodHints: Qt.ImhDigitsOnly
                        }
                    }
                }
                Shelf {
                    headingName: "partnerName"
                    Layout.preferredWidth: 80

                    ItemList {
                        name: "partnerOffer"
                        emptyText: "No items offered"

                        // The partner's offer can still be scrolled and inspected: that is when it matters most.
                        Padlock { objectName: "partnerBlock"; text: "Accepted"; stopsPointer: false }
                    }
                    Offered {
                        Label {
                            objectName: "partnerCoins"
                            anchors { fill: parent; leftMargin: 36 }
                            bold: true
                            size: 16
                            color: Theme.brassLight
                        }
                    }
                }
            }
            Divider {}
            HBox {
                Button {
                    objectName: "openChat"
                    text: "Chat"
                    glyph: "chat"
                    implicitWidth: 110
                    implicitHeight: 40

                    Label {
                        objectName: "unread"
                        anchors { horizontalCenter: parent.right; verticalCenter: parent.top; horizontalCenterOffset: -4; verticalCenterOffset: 4 }
                        width: Math.max(22, implicitWidth + 10)
                        height: 22
                        centered: true
                        bold: true
                        size: Theme.smallSize

                        Plate { anchors.fill: parent; z: -1; radius: 11; color: Theme.health; rim: Theme.night }
                    }
                }
                Spacer {}
                Button {
                    objectName: "accept"
                    text: "Accept"
                    kind: Button.Primary
                    implicitWidth: 200
                    implicitHeight: 40
                }
            }
        }
        Panel {
            objectName: "chatPanel"
            anchors { left: parent.left; bottom: parent.bottom }
            width: 340
            height: 340
            padding: 10
            visible: false

            VBox {
                anchors.fill: parent

                HBox {
                    Heading { text: "Trade chat"; Layout.fillWidth: true }
                    Button { objectName: "closeChat"; glyph: "down"; implicitHeight: 28 }
                }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    List {
                        objectName: "chatLines"
                        anchors.fill: parent
                        followEnd: true

                        Label { wrap: true; size: 14 }
                    }
                }
                HBox {
                    TextField { objectName: "chatInput"; placeholderText: "Say something"; Layout.fillWidth: true }
                    Button { objectName: "send"; text: "Send" }
                }
            }
        }
    }
}

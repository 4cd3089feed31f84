// The members of the party, leader first.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    objectName: "party"
    anchors.fill: parent

    Column {
        id: members
        objectName: "partyPanel"
        visible: false
        width: parent.width
        spacing: 4

        Repeater {
            model: 5

            ClickArea {
                id: slot
                required property int index
                objectName: "member" + index
                width: members.width
                height: 55

                Plate {
                    anchors.fill: parent
                    radius: 7
                    color: "#f02e2838"
                    shade: "#f01e1a27"
                    trim: slot.hovered ? Theme.brassLight : Theme.panelTrim
                    trimShade: Theme.panelTrimShade
                    trimWidth: 1
                    rim: Theme.night
                    shadow: 5
                }
                Plate {
                    objectName: "highlight"
                    anchors { fill: parent; margins: 1 }
                    color: "#8a6430"
                    shade: "#4d3820"
                    trim: Theme.brassLight
                    trimWidth: 1.5
                }
                HBox {
                    anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 4; leftMargin: 9; rightMargin: 7 }
                    height: 19
                    spacing: 4

                    Glyph {
                        visible: slot.index === 0
                        path: "M2.5 12.5l-1-8l4 3l2.5-5l2.5 5l4-3l-1 8z"
                        filled: true
                        size: 14
                        color: Theme.brassLight
                    }
                    Label {
                        objectName: "nickName"
                        size: 14
                        bold: true
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 8
                        Layout.fillWidth: true
                    }
                    Row {
                        objectName: "memberBuffs"
                        spacing: 1

                        Repeater {
                            model: ["PowerUp", "Protect", "RiseMorale", "Wrath"]
                            Picture { objectName: modelData; width: 18; height: 18 }
                        }
                    }
                }
                Item {
                    anchors { fill: parent; topMargin: 25; leftMargin: 8; rightMargin: action.visible ? 37 : 8; bottomMargin: 6 }

                    Bar { objectName: "hpBar"; width: parent.width; height: 13 }
                    Bar { objectName: "manaBar"; y: 14; width: parent.width; height: 10; color: Theme.mana }
                    Caption {
                        objectName: "farAway"
                        anchors.fill: parent
                        leftPadding: 1
                        text: "Far away"
                        font.italic: true
                    }
                }
                Button {
                    id: action
                    objectName: "action"
                    anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
                    width: 25
                    height: 24
                    glyph: "close"
                }
            }
        }
    }
}

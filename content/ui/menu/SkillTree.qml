// The skills of one weapon class, hanging in tiers from the profession levels at which they open.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    id: tree
    // The number of skills in the longest tier.
    property int depth: 1

    objectName: "skillTree"

    HBox {
        spacing: 10

        Button { objectName: "back"; text: "Back"; glyph: "left"; implicitHeight: 40 }
        Picture { id: emblem; objectName: "classPicture"; implicitWidth: 36; implicitHeight: 36; Layout.leftMargin: 8 }
        Title { objectName: "className" }
        Spacer {}
        ValueLine {
            objectName: "remainingPoints"
            caption: "Points to spend"
            size: 17
            color: text === "0" ? Theme.muted : Theme.good
            Layout.fillWidth: false
        }
    }
    Well {
        padding: 12
        Layout.fillWidth: true
        Layout.fillHeight: true

        Picture { anchors.bottom: parent.bottom; width: 172; height: 172; sprite: emblem.sprite; opacity: 0.2 }
        List {
            id: tiers
            objectName: "tiers"
            anchors.fill: parent
            gutter: 0
            spacing: 8

            Column {
                id: tier
                property bool reached: false
                readonly property bool narrow: width < 160
                readonly property color ink: reached ? Theme.brass : Theme.line
                spacing: 10

                Item {
                    width: tier.width
                    height: 28

                    Rectangle {
                        x: 28
                        y: 13
                        width: tier.Positioner.isLastItem ? 0 : tier.width + 8
                        height: 2
                        color: tier.ink
                    }
                    Rectangle { x: 28; y: 14; width: 2; height: tier.height - 40; color: tier.ink }
                    Plate {
                        width: 86
                        height: 28
                        radius: 14
                        color: tier.reached ? Theme.chosen : Theme.panel
                        shade: Qt.darker(color, 1.5)
                        trim: tier.ink
                        trimWidth: 1.5

                        Label {
                            objectName: "tierName"
                            anchors.fill: parent
                            size: 14
                            bold: true
                            centered: true
                            color: tier.reached ? Theme.text : Theme.muted
                        }
                    }
                }
                List {
                    objectName: "skills"
                    width: tier.width
                    gutter: 0
                    spacing: 6

                    ListRow {
                        height: Math.min(84, Math.floor((tiers.height - 32) / tree.depth) - 6)

                        Picture {
                            objectName: "picture"
                            implicitWidth: tier.narrow ? 38 : 46
                            implicitHeight: implicitWidth
                            opacity: tier.reached ? 1 : 0.45

                            LevelBadge {
                                anchors { right: parent.right; bottom: parent.bottom; rightMargin: -7; bottomMargin: -4 }
                                visible: label.text
                                width: 23
                                height: 20
                            }
                        }
                        Paragraph {
                            objectName: "name"
                            size: tier.narrow || tree.depth > 4 ? 13 : 14
                            lineHeight: 0.95
                            bold: true
                            color: tier.reached ? Theme.text : Theme.muted
                        }
                    }
                }
            }
        }
    }
}

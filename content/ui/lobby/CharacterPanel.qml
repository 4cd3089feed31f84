// The account's characters, the making of a new one, and the question before one is deleted.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    anchors.fill: parent

    Frame {
        objectName: "selectPanel"
        title: "Your characters"
        closable: false
        width: 920
        height: 420

        VBox {
            anchors.fill: parent
            spacing: 14

            List {
                objectName: "slots"
                Layout.fillWidth: true
                Layout.fillHeight: true
                columns: 5
                spacing: 10
                emptyText: "No one is here yet. Create a character to begin."

                Well {
                    height: 284

                    VBox {
                        anchors { fill: parent; margins: 6 }
                        spacing: 4

                        Picture {
                            objectName: "portrait"
                            tight: true
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            Layout.margins: 8
                        }
                        Heading {
                            objectName: "nickname"
                            centered: true
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 9
                            Layout.fillWidth: true
                        }
                        Caption {
                            objectName: "level"
                            centered: true
                            size: Theme.textSize
                            Layout.fillWidth: true
                            Layout.bottomMargin: 6
                        }
                        HBox {
                            spacing: 5

                            Button { objectName: "select"; text: "Play"; kind: Button.Primary; Layout.fillWidth: true }
                            Button { objectName: "delete"; glyph: "close"; kind: Button.Danger }
                        }
                    }
                }
            }
            HBox {
                Button { objectName: "logout"; text: "Log out"; implicitWidth: 140 }
                Spacer {}
                Button { objectName: "createNew"; text: "New character"; glyph: "plus"; kind: Button.Primary }
            }
        }
    }

    CreatePanel { objectName: "createPanel" }

    Veil {
        objectName: "confirmation"
        z: Theme.dialogLayer

        Panel {
            anchors.centerIn: parent
            width: 400
            padding: 22

            VBox {
                width: parent.width
                spacing: 18

                Label { objectName: "question"; wrap: true; centered: true; size: 18; Layout.fillWidth: true }
                HBox {
                    Button { objectName: "no"; text: "No"; Layout.fillWidth: true }
                    Button { objectName: "yes"; text: "Yes"; kind: Button.Danger; Layout.fillWidth: true }
                }
            }
        }
    }
}

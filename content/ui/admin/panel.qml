// The administrator's whole screen: the login, and behind it the players and the orders.
import QtQuick
import QtQuick.Layouts
import Morvane

Rectangle {
    id: panel
    property string server
    property bool connected
    property bool confirming
    property bool shuttingDown

    component Order: Panel {
        default property alias controls: box.data
        property alias heading: heading.text
        property alias help: help.text
        property alias sprite: icon.sprite

        Layout.fillWidth: true
        Layout.fillHeight: true

        VBox {
            id: box
            anchors.fill: parent

            HBox {
                spacing: 12

                Picture { id: icon; tight: true; Layout.preferredWidth: 52; Layout.preferredHeight: 52 }
                VBox {
                    spacing: 2

                    Heading { id: heading }
                    Paragraph { id: help; size: 14; color: Theme.muted }
                }
            }
        }
    }

    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: "#2a2236" }
        GradientStop { position: 1; color: Theme.night }
    }

    VBox {
        anchors { fill: parent; margins: 28; topMargin: 18 }
        spacing: 12

        HBox {
            spacing: 14

            Title { text: "Morvane"; size: 38 }
            Heading { text: "Administrator's panel"; color: Theme.muted; Layout.topMargin: 10 }
            Spacer {}
            Plate { implicitWidth: 12; implicitHeight: 12; color: panel.connected ? Theme.good : Theme.bad }
            Label { objectName: "status"; text: (panel.connected ? "Connected to " : "Connecting to ") + panel.server }
        }
        Divider { ornate: true }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            HBox {
                anchors.fill: parent
                visible: !loginPanel.visible
                spacing: Theme.padding

                Panel {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    VBox {
                        anchors.fill: parent

                        HBox {
                            Heading { text: "Players online" }
                            Spacer {}
                            Caption { text: "name [level] MAP scene [x:y]" }
                        }
                        Well {
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            List {
                                objectName: "players"
                                anchors.fill: parent
                                emptyText: "Nobody is online."

                                ListRow { Label { objectName: "info"; Layout.fillWidth: true } }
                            }
                        }
                    }
                }
                VBox {
                    Layout.maximumWidth: 420
                    Layout.minimumWidth: 420
                    spacing: Theme.padding

                    Order {
                        heading: "Kick a player"
                        help: "Closes the player's connection. The character is saved, and may come back."
                        sprite: "Images/Menu/Friends"

                        HBox {
                            TextField {
                                objectName: "playerName"
                                placeholderText: "Character name"
                                Layout.fillWidth: true
                            }
                            Button { objectName: "kick"; text: "Kick"; Layout.preferredWidth: 100 }
                        }
                        Paragraph { objectName: "kickOutcome"; size: 14; color: Theme.brassLight; visible: text !== "" }
                    }
                    Order {
                        heading: "Test monsters"
                        help: "Each batch calls fifty straw knights to the proving ground, around 19:255."
                        sprite: "Sprites/Monsters/TestMonster/idle"

                        HBox {
                            Button { objectName: "spawn"; text: "Spawn"; Layout.fillWidth: true }
                            Button { objectName: "clear"; text: "Clear"; Layout.fillWidth: true }
                        }
                        Paragraph { objectName: "monstersOutcome"; size: 14; color: Theme.brassLight; visible: text !== "" }
                    }
                    Order {
                        heading: "Shut down"
                        help: "Warns the players for five minutes, saves everyone and ends the server. It cannot be "
                            + "called off."
                        sprite: "Images/Menu/Options"

                        Paragraph {
                            text: "Turn the server off in five minutes? Nobody can call it off."
                            size: 14
                            color: Theme.brassLight
                            visible: panel.confirming
                        }
                        HBox {
                            visible: panel.confirming

                            Button { objectName: "cancelTurnOff"; text: "Cancel"; Layout.fillWidth: true }
                            Button {
                                objectName: "confirmTurnOff"
                                text: "Turn off"
                                kind: Button.Danger
                                Layout.fillWidth: true
                            }
                        }
                        Paragraph {
                            objectName: "countdown"
                            size: 14
                            color: Theme.brassLight
                            visible: panel.shuttingDown
                        }
                        Button {
                            objectName: "turnOff"
                            text: "Turn off the server"
                            kind: Button.Danger
                            enabled: !panel.shuttingDown
                            visible: !panel.confirming
                            Layout.fillWidth: true
                        }
                    }
                }
            }
            Frame {
                id: loginPanel
                objectName: "loginPanel"
                title: "Log in"
                closable: false
                width: 400

                VBox {
                    anchors.fill: parent

                    Paragraph {
                        objectName: "connectionFailure"
                        size: Theme.smallSize
                        color: Theme.bad
                        centered: true
                        visible: !panel.connected && text !== ""
                    }
                    Paragraph {
                        objectName: "loginNotice"
                        size: Theme.smallSize
                        color: Theme.brassLight
                        centered: true
                        visible: text !== ""
                    }
                    Caption { text: "Login" }
                    TextField { objectName: "login"; Layout.fillWidth: true }
                    Caption { text: "Password" }
                    TextField { objectName: "password"; password: true; Layout.fillWidth: true }
                    Button {
                        objectName: "logIn"
                        text: "Log in"
                        kind: Button.Primary
                        enabled: panel.connected
                        Layout.fillWidth: true
                        Layout.topMargin: Theme.gap
                    }
                    Paragraph {
                        text: "Both are set in the server's settings. The server does not answer a wrong pair."
                        size: Theme.smallSize
                        color: Theme.muted
                        centered: true
                    }
                }
            }
        }
    }
}

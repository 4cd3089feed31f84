// The lobby's whole screen: the backdrop, the title, and one of the four panels.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    id: lobby
    // The small panels stand to the right of the title; the character panels take the middle.
    readonly property real panelCentre: width / 2 + 350

    anchors.fill: parent

    // The wide panels would cut the figures in two.
    Backdrop { anchors.fill: parent; peopled: !characters?.visible }

    Column {
        x: lobby.width / 2 - 250 - width / 2
        y: lobby.height / 2 - 300
        visible: !characters?.visible

        Item {
            width: name.implicitWidth
            height: 132

            Title { x: 3; y: 5; text: name.text; size: name.size; color: "#3a2418"; outlined: true; styleColor: color }
            Title { id: name; text: "Morvane"; size: 112; color: "#ffe49a"; outlined: true; styleColor: "#5a3216" }
        }
        Divider { width: name.implicitWidth; ornate: true }
    }

    ServerPanel { id: servers; objectName: "serverPanel"; x: lobby.panelCentre - width / 2 }
    LoginPanel { id: login; objectName: "loginPanel"; x: lobby.panelCentre - width / 2 }
    Item {
        anchors.fill: login
        visible: login?.visible ?? false

        Panel {
            objectName: "registered"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: 10 }
            visible: false
            padding: 12

            Label { text: "Your account is ready. Log in to play."; size: 17; bold: true; color: Theme.good }
        }
    }
    RegisterPanel { id: register; objectName: "registerPanel"; x: lobby.panelCentre - width / 2 }
    CharacterPanel { id: characters; objectName: "characterPanel" }

    Label {
        objectName: "version"
        anchors { right: parent.right; bottom: parent.bottom; margins: 12 }
        outlined: true
    }
    // A refusal stands below the panel that it answers.
    Panel {
        readonly property Item answered: [servers, login, register].find(panel => panel?.visible) ?? null

        x: (answered ? lobby.panelCentre : lobby.width / 2) - width / 2
        y: answered ? answered.y + answered.height + 10 : lobby.height - height - 16
        z: Theme.messageLayer
        visible: response.text
        padding: 12

        Label { id: response; objectName: "response"; size: 17; bold: true; color: Theme.bad }
    }
    Veil {
        objectName: "loading"
        z: Theme.loadingLayer

        Spinner { anchors.centerIn: parent; size: 56 }
    }
}

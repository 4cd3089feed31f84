// Asks for what a new account needs.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    title: "New account"
    closable: false
    width: 380
    height: 430

    VBox {
        anchors.fill: parent
        spacing: 10

        Field { name: "login"; caption: "Login"; hint: "3 to 20 characters" }
        Field { name: "password"; caption: "Password"; hint: "4 to 20 characters"; password: true }
        Field { name: "rePassword"; caption: "Repeat the password"; password: true }
        Field { name: "email"; caption: "E-mail"; hint: "name@example.org" }
        Divider {}
        HBox {
            Button { objectName: "back"; text: "Back"; Layout.fillWidth: true; Layout.preferredWidth: 1 }
            Button {
                objectName: "submit"
                text: "Register"
                kind: Button.Primary
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}

// Asks for the login and the password.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    title: "Welcome"
    closable: false
    width: 380
    height: 430

    VBox {
        anchors.fill: parent
        spacing: 10

        Field { name: "login"; caption: "Login" }
        Field { name: "password"; caption: "Password"; password: true }
        Toggle { objectName: "rememberMe"; text: "Remember me" }
        Button {
            objectName: "submit"
            text: "Log in"
            kind: Button.Primary
            Layout.fillWidth: true
            implicitHeight: 42
        }
        Button { objectName: "register"; text: "Create an account"; Layout.fillWidth: true }
        Divider {}
        HBox {
            Button {
                objectName: "selectServer"
                text: "Select server"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
            Button {
                objectName: "resetPassword"
                text: "Reset password"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
            }
        }
    }
}

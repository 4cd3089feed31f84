// Sound, the phone's way of moving, and logging out.
import QtQuick
import QtQuick.Layouts
import Morvane

Frame {
    objectName: "optionsPanel"
    title: "Options"
    width: 440

    component Choice: Toggle { implicitHeight: 36; Layout.fillWidth: true }
    component Volume: Slider { implicitWidth: 200; implicitHeight: 36 }

    VBox {
        width: parent.width
        spacing: 4

        Heading { text: "Audio" }
        HBox {
            Choice { objectName: "sound"; text: "Sound" }
            Caption { text: "Volume" }
            Volume { objectName: "mainVolume" }
        }
        HBox {
            Choice { objectName: "music"; text: "Music" }
            Caption { text: "Volume" }
            Volume { objectName: "musicVolume" }
        }
        Heading { text: "Display"; Layout.topMargin: 10 }
        Choice { objectName: "healthBar"; text: "Health bars" }
        VBox {
            objectName: "joystickPanel"
            spacing: 4

            Heading { text: "Movement"; Layout.topMargin: 10 }
            Choice { objectName: "fixedJoystickChoice"; text: "Fixed joystick" }
            Choice { objectName: "floatingJoystickChoice"; text: "Floating joystick" }
            Choice { objectName: "pointAndClickChoice"; text: "Point and click" }
        }
        Divider { Layout.topMargin: 8; Layout.bottomMargin: 8 }
        Button {
            objectName: "logout"
            text: "Log out"
            kind: Button.Danger
            implicitHeight: 42
            Layout.fillWidth: true
        }
    }
}

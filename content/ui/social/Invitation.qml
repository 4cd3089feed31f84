// Somebody's invitation, to accept or reject. It takes no room until its panel is shown.
import QtQuick
import QtQuick.Layouts
import Morvane

Item {
    property alias sprite: picture.sprite
    property alias offer: offer.text

    width: parent?.width ?? 0
    height: panel.visible ? panel.height : 0

    Panel {
        id: panel
        objectName: "panel"
        visible: false
        width: parent.width
        height: 68
        padding: 12

        HBox {
            anchors.fill: parent

            Picture { id: picture }
            VBox {
                spacing: 0

                Heading {
                    objectName: "inviter"
                    size: 18
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 9
                    Layout.fillWidth: true
                }
                Caption { id: offer; color: Theme.text; Layout.fillWidth: true }
            }
            Button { objectName: "accept"; text: "Accept"; kind: Button.Primary; implicitHeight: 42 }
            Button { objectName: "reject"; text: "Reject"; implicitHeight: 42 }
        }
    }
}

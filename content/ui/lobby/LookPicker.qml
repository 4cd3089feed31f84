// A body look between its arrows, under the choice of man or woman.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    HBox {
        Tab { objectName: "male"; text: "Male"; Layout.preferredWidth: 1 }
        Tab { objectName: "female"; text: "Female"; Layout.preferredWidth: 1 }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        HBox {
            anchors.fill: parent

            Button { objectName: "previous"; glyph: "left" }
            Picture {
                objectName: "preview"
                tight: true
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 6
            }
            Button { objectName: "next"; glyph: "right" }
        }
    }
}

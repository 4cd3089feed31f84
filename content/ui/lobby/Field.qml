// A text field under its caption.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    property alias name: field.objectName
    property alias caption: caption.text
    property alias hint: field.placeholderText
    property alias password: field.password

    spacing: 3

    Caption { id: caption }
    TextField { id: field; Layout.fillWidth: true }
}

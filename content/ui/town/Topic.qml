// A picture beside a heading and a few lines.
import QtQuick
import QtQuick.Layouts
import Morvane

HBox {
    property alias sprite: picture.sprite
    property alias heading: heading.text
    property alias text: body.text

    spacing: 12

    Picture {
        id: picture
        tight: true
        Layout.preferredWidth: 40
        Layout.preferredHeight: 40
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 4
    }
    VBox {
        spacing: 0

        Heading { id: heading; size: 17 }
        Paragraph { id: body }
    }
}

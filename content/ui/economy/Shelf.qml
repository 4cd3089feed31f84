// A column with a heading. Those in a row share its width by their preferred ones.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    property alias heading: heading.text
    // The name of the label at the heading's right, such as one that counts the entries.
    property alias note: note.objectName
    property alias headingName: heading.objectName

    Layout.fillWidth: true
    Layout.preferredWidth: 100

    HBox {
        Heading { id: heading; Layout.fillWidth: true }
        Label { id: note; color: Theme.muted; bold: true }
    }
}

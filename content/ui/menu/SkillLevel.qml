// What a skill does at one level.
import QtQuick
import QtQuick.Layouts
import Morvane

Well {
    property alias caption: level.caption

    padding: 12
    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1

    VBox {
        width: parent.width
        spacing: 5

        ValueLine { id: level; objectName: "level"; size: 17; color: Theme.brassLight; captionColor: Theme.brassLight }
        Divider {}
        Paragraph { objectName: "info" }
    }
}

// A large button with a picture, a `text` and a `detail` under it.
import QtQuick
import QtQuick.Layouts
import Morvane

ListRow {
    id: choice
    property alias sprite: picture.sprite
    property alias detail: detail.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 62

    Picture { id: picture; tight: true; Layout.preferredWidth: 42; Layout.preferredHeight: 42 }
    VBox {
        spacing: 0

        Heading { text: choice.text; size: 17 }
        Caption { id: detail; Layout.fillWidth: true }
    }
}

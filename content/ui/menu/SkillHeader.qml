// A skill's icon beside its description.
import QtQuick
import QtQuick.Layouts
import Morvane

HBox {
    spacing: 12

    Picture { objectName: "picture"; implicitWidth: 64; implicitHeight: 64; Layout.alignment: Qt.AlignTop }
    Paragraph { objectName: "description"; color: "#d8cbb0"; font.italic: true }
}

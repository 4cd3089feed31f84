// A skill's icon beside its description.
import QtQuick
import QtQuick.Layouts
import Morvane

HBox {
    spacing: 12

    Picture { objectName: "picture"; implicitWidth: 64; implicitHeight: 64; Layout.alignment: Qt.AlignTop }
    Description { objectName: "description" }
}

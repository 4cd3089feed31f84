// One line of a list of items; see item_list_ui_slot.h.
import QtQuick
import QtQuick.Layouts
import Morvane

ListRow {
    implicitHeight: 54

    ItemIcon {}
    VBox {
        spacing: 2

        Label {
            objectName: "name"
            bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            Layout.fillWidth: true
        }
        Caption {
            objectName: "info"
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 11
            Layout.fillWidth: true
            Layout.maximumHeight: text ? implicitHeight : 0
        }
    }
    Label { objectName: "priceTag"; visible: text; size: 14; bold: true; color: Theme.brassLight }
    Button { objectName: "action"; visible: false; size: 14; implicitHeight: 34 }
}

// One page of the market: `headings` for the cells after the item, over rows of the `row` template.
import QtQuick
import QtQuick.Layouts
import Morvane

VBox {
    id: page
    property var headings: []
    property alias row: rows.row
    property alias emptyText: rows.emptyText

    visible: false
    spacing: 6
    Layout.fillWidth: true

    HBox {
        spacing: 10
        Layout.leftMargin: 16
        Layout.rightMargin: 28

        Caption { text: "Item"; bold: true; Layout.fillWidth: true }
        Repeater {
            model: page.headings

            Caption { text: modelData; bold: true; Layout.preferredWidth: 135 }
        }
    }
    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        List { id: rows; objectName: "rows"; anchors.fill: parent }
        Veil {
            objectName: "loading"
            anchors.margins: -6
            radius: 6

            Spinner { anchors.centerIn: parent }
        }
    }
}

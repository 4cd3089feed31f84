// A sunken list of ItemRows, found by its `name`; see item_rows.h. Children lie over it.
import QtQuick
import QtQuick.Layouts
import Morvane
import "../items"

Well {
    property alias name: list.objectName
    property alias emptyText: list.emptyText

    Layout.fillWidth: true
    Layout.fillHeight: true
    Layout.preferredWidth: 1
    Layout.preferredHeight: 1

    List {
        id: list
        anchors.fill: parent

        ItemRow {}
    }
}

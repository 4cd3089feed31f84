// Takes up the room left over in a box.
import QtQuick
import QtQuick.Layouts

Item {
    Layout.fillWidth: parent instanceof RowLayout
    Layout.fillHeight: parent instanceof ColumnLayout
}

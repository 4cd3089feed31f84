// A small lamp of one `color`.
import QtQuick
import QtQuick.Layouts
import Morvane

Plate {
    implicitWidth: 13
    implicitHeight: 13
    radius: 6.5
    shade: Qt.darker(color, 2)
    rim: Theme.night
    shine: 0.45
}

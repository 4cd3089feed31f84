// A brass-edged recess for a picture, darkening downwards from its `color`.
import QtQuick

Plate {
    radius: 8
    shade: Theme.well
    trim: Theme.brass
    trimShade: Theme.brassShade
    trimWidth: 1.5
    rim: Theme.night
}

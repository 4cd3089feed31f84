// Marks the control that the keyboard would work.
Plate {
    anchors { fill: parent; margins: -3 }
    radius: 8
    trim: Theme.brassLight
    trimWidth: 1.5
}

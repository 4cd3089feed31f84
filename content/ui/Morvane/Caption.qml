// Small secondary text.
Label {
    size: Theme.smallSize
    color: Theme.muted
}

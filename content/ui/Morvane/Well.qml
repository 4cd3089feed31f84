// A sunken area within a panel.
Panel {
    padding: Theme.gap
    plate { radius: 6; color: Theme.well; shade: "#191521"; trim: Theme.night; trimShade: Theme.raised; trimWidth: 1 }
    plate { rim: "transparent"; shine: 0; shadow: 0 }
}

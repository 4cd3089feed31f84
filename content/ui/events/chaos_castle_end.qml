// Shown when the castle's boss has fallen.
EndPanel {
    objectName: "castleEnd"
    title: "Chaos Castle"
    champion: "Diablos"
    sky: "#5c3f96"
    verdict: "Diablos has fallen"
}

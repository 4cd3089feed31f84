// Shown back in town when the arena has closed.
EndPanel {
    objectName: "arenaEnd"
    title: "Devil Arena"
    champion: "ArenaCyclops"
    sky: "#a0442c"
    verdict: "The last horn has sounded"
}

// The Chaos Castle's guardian.
Entrance {
    objectName: "castleEntrance"
    title: "Chaos Castle"
    figure: "ChaosCastleGuardian"
    speaker: "Castle Guardian"
    calling: "Warden of the six gates"
    sky: "#5c3f96"
    invitation: "Chaos Castle Invitation"
    parts: "a Chaos Key and a Chaos Fang"
    hours: "odd"
    boss: "Diablos"
    trial: "Four guarded rooms, and Diablos behind the last door. Bring him down within fifteen minutes, and his chest "
        + "is yours."
    welcome: "Six castles, and Diablos enthroned in every one. Choose yours, and wait in the gatehouse until the bars "
        + "fall."
}

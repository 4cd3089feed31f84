// The Devil Arena's guardian.
Entrance {
    objectName: "arenaEntrance"
    title: "Devil Arena"
    figure: "DevilArenaGuardian"
    speaker: "Arena Guardian"
    calling: "Keeper of the sands"
    sky: "#a0442c"
    invitation: "Devil Arena Invitation"
    parts: "a Devil Key and a Devil Eye"
    hours: "even"
    boss: "ArenaCyclops"
    trial: "Fifteen minutes against a horde that rises again, stronger each time. Stay to the end, and every kill is "
        + "paid in experience."
    welcome: "Hear them howl? They have not been fed. Show me your invitation and take your place on the sand. "
        + "Whatever you slay is counted, but I pay only those who are still inside when the last horn sounds."
}

// A pending invitation to a guild.
Invitation { objectName: "guildRequest"; sprite: "Images/Menu/Guild"; offer: "invites you to a guild" }

// A pending invitation to a party.
Invitation { objectName: "partyRequest"; sprite: "Images/Menu/Party"; offer: "invites you to a party" }

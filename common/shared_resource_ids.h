// Resource numbers every deliverable that has them uses alike, in its own
// module and in its language libraries: the program's icon (which the bar
// draws beside itself when it has no skin) and the texts of the yes/no
// choices. Read by the resource compiler too: only #define lines.
#pragma once

#define IDI_PROGRAM 51021
#define IDS_NO 5511
#define IDS_YES 5513

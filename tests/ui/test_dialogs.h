// Numbers of the dialog templates the framework tests run.
#pragma once

#define IDD_BUTTONS 200   // OK, Cancel and a third button
#define IDC_OTHER 3
#define IDD_MISSING 299   // no such template
#define IDD_OWN_CLASS 201 // of the class kOwnDialogClass, no controls

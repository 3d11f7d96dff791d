#pragma once

class DialogOpeners;

// Plugs the IO creation dialogs, the camera viewer and the discovery dialogs
// into the editor page's openers.
void installIODialogOpeners(DialogOpeners &openers);

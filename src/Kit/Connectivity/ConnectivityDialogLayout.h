#pragma once

class Node;
class ConnectivityDialogView;

/// Builds the no-internet overlay under `root`: a canvas above every other, with the dialog (hidden) that asks the
/// player to check their connection, its refs and its view.
ConnectivityDialogView& BuildConnectivityDialogLayout(Node& root);

/// Makes the overlay at the root of the scenes, kept alive across scene loads.
ConnectivityDialogView& CreateConnectivityDialog();

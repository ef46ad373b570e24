#pragma once
// The main window's geometry rules as plain arithmetic, so they can be checked without widgets.

// Widths of the editor columns: the source column is width wide at x 0; in translator mode the
// translation column is as wide and starts at translationX.
struct EditorColumns {
    int width;
    int translationX;
};

// centerWidth is the width of the centre panel, padding its left and right padding together.
EditorColumns editorColumns(double centerWidth, double padding, bool translatorMode);

// The New, Open and Open demo buttons of the welcome panel: at most 400 wide, centred.
struct WelcomeButton {
    int width;
    int x;
};
WelcomeButton welcomeButton(double panelWidth);

// The window never keeps a client side below this.
constexpr int minimumClientSide = 500;

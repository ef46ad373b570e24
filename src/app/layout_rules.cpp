#include "app/layout_rules.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves go to the even neighbour, as the layout was designed with.
int nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

} // namespace

EditorColumns editorColumns(double centerWidth, double padding, bool translatorMode) {
    const int available = nearest(centerWidth - padding);
    if (translatorMode) {
        const int width = nearest(available / 2.0 - 5);
        return {width, width + 10};
    }
    return {nearest(available - 5.0), 0};
}

WelcomeButton welcomeButton(double panelWidth) {
    const int width = std::min(nearest(panelWidth / 2), 400);
    return {width, nearest(panelWidth / 2 - width / 2.0)};
}

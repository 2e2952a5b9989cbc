#pragma once

#include <QPalette>

namespace tunbox {

// A dark desktop theme's colours: light text on dark grey, as dark themes
// commonly give the Fusion style. The screenshots' dark variant shows the
// window in them.
QPalette DarkPalette();

} // namespace tunbox

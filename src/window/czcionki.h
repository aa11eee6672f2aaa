#pragma once

#include <QFont>

namespace kolvan {

// The window font: Tahoma of character height 11 pixels where present,
// else a metric-compatible Tahoma shipped by the system (fonts-wine), else
// DejaVu Sans. The same on every machine that has the project's packages.
QFont czcionka_okna();

// The same family at another pixel size, bold or not.
QFont czcionka_okna(int piksele, bool pogrubiona = false);

// A font that has the Greek small letter lambda, for the results panel.
QFont czcionka_lambdy(int piksele);

}  // namespace kolvan

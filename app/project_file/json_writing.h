// JSON values written one at a time into a stream: the project file is
// written in pieces rather than built whole.
#pragma once

#include <QByteArray>
#include <QVariant>

namespace quendal_app {

// The indented JSON text of one value, its continuation lines indented by
// `indent` more spaces; no trailing line end.
QByteArray jsonText(const QVariant& value, int indent);

// A number from 0 to 1 (a frequency) written at `out` as
// QByteArray::number(value, 'g', QLocale::FloatingPointShortest) writes it,
// at most 32 bytes; the end is returned. The shortest digits that read back
// the same, laid out as Qt lays them out (plain up to four zeros after the
// point, else with a two-digit exponent): the same bytes for every float
// from 0 to 1, without Qt's allocation; other values go through Qt.
char* writeJsonFraction(char* out, double value);

}  // namespace quendal_app

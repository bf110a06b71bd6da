// JSON values written one at a time into a stream: the project file is
// written in pieces rather than built whole.
#pragma once

#include <QByteArray>
#include <QVariant>

namespace quendal_app {

// The indented JSON text of one value as QJsonDocument writes it, its
// continuation lines indented by `indent` more spaces; no trailing line end.
QByteArray jsonText(const QVariant& value, int indent);

// A number written at `out` as QByteArray::number(value, 'g',
// QLocale::FloatingPointShortest) writes it, at most 32 bytes; the end is
// returned. The shortest digits that read back the same, laid out as Qt lays
// them out (plain up to four zeros after the point or past the digits, else
// with a two-digit exponent), without Qt's allocation; values that need
// more than two exponent digits, and a negative zero, go through Qt.
char* writeJsonNumber(char* out, double value);
// The same for a number from 0 to 1 (a frequency), a negative zero written "0".
char* writeJsonFraction(char* out, double value);

}  // namespace quendal_app

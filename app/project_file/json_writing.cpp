/*
 * Turns a QVariant into JSON text laid out as QJsonDocument's indented form, and writes doubles in
 * the form of Qt's shortest 'g' format. jsonText sends maps and lists to JsonTextWriter, which
 * walks them recursively into a per-thread std::string. Any other top-level value, and any nested
 * value the writer does not handle itself, goes to qtJsonText. A number that is not whole, or is
 * beyond 2^53, goes through writeJsonNumber, which rebuilds Qt's choice between plain and exponent
 * layouts from std::to_chars digits. At the edges it falls back to QByteArray::number.
 */
#include "app/project_file/json_writing.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace quendal_app {

namespace {

// As Qt writes a value: through its JSON types.
QByteArray qtJsonText(const QVariant& value, int indent) {
    const QJsonValue json = QJsonValue::fromVariant(value);
    QByteArray text;
    if (json.isObject()) {
        text = QJsonDocument(json.toObject()).toJson(QJsonDocument::Indented);
    } else if (json.isArray()) {
        text = QJsonDocument(json.toArray()).toJson(QJsonDocument::Indented);
    } else {
        // A scalar has no document of its own, so it is written as the only element of a compact
        // array and the brackets are cut off: 2.5 gives "[2.5]", of which mid(1, 5 - 2) keeps
        // "2.5".
        const QByteArray wrapped = QJsonDocument(QJsonArray{json}).toJson(QJsonDocument::Compact);
        return wrapped.mid(1, wrapped.size() - 2);
    }
    // toJson ends an indented document with a line end; it is dropped so the caller decides what
    // follows the closing bracket.
    if (text.endsWith('\n')) {
        text.chop(1);
    }
    // Every later line is shifted right by indent spaces so a nested document lines up with its
    // parent; the first line is left as is, its place already set by the caller.
    return text.replace("\n", "\n" + QByteArray(indent, ' '));
}

// The same text written straight from the values the node queries give
// (maps, lists, ASCII texts, numbers, flags), several times faster; any
// other value is handed to Qt.
class JsonTextWriter {
public:
    // Emptied first: jsonText passes the same thread_local string for every value, so no text of
    // the last value may remain.
    explicit JsonTextWriter(std::string& out) : out_(out) { out_.clear(); }
    // Copies the bytes out, so the returned array does not share the buffer that the next call
    // overwrites.
    QByteArray take() { return QByteArray(out_.data(), static_cast<qsizetype>(out_.size())); }

    // The value as an element or member whose line is indented by `indent`.
    void value(const QVariant& v, int indent) {
        // Each case reads the stored object through constData without conversion, the type id
        // having told what it holds.
        switch (v.typeId()) {
            case QMetaType::QVariantMap:
                map(*static_cast<const QVariantMap*>(v.constData()), v, indent);
                return;
            case QMetaType::QVariantList:
                list(*static_cast<const QVariantList*>(v.constData()), indent);
                return;
            case QMetaType::QString:
                // string writes nothing for a text with a character at or above 0x80, and Qt then
                // writes the whole string instead.
                if (!string(*static_cast<const QString*>(v.constData()))) {
                    qt(v, indent);
                }
                return;
            case QMetaType::Double:
                number(*static_cast<const double*>(v.constData()));
                return;
            case QMetaType::Float:
                number(static_cast<double>(*static_cast<const float*>(v.constData())));
                return;
            case QMetaType::Int:
            case QMetaType::LongLong:
                // Both sizes go through toLongLong, so an int and a long long of the same value
                // give the same digits.
                whole(v.toLongLong());
                return;
            case QMetaType::Bool:
                out_ += *static_cast<const bool*>(v.constData()) ? "true" : "false";
                return;
            case QMetaType::Nullptr:
                out_ += "null";
                return;
            default:
                qt(v, indent);
                return;
        }
    }

private:
    void qt(const QVariant& v, int indent) {
        const QByteArray text = qtJsonText(v, indent);
        out_.append(text.constData(), static_cast<std::size_t>(text.size()));
    }

    void map(const QVariantMap& m, const QVariant& v, int indent) {
        // Checked before anything is written: one key at or above 0x80 sends the whole map to Qt,
        // not just that member, so all its members come out in Qt's order.
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            for (const QChar c : it.key()) {
                if (c.unicode() >= 0x80) {
                    qt(v, indent);  // Qt's order of keys beyond ASCII may differ
                    return;
                }
            }
        }
        // For indent 4, {a: 1} gives "{", then a line of 8 spaces and "a": 1, then 4 spaces and
        // "}". An empty map gives "{", a line end, the indent and "}".
        out_ += "{\n";
        for (auto it = m.cbegin(); it != m.cend(); ++it) {
            if (it != m.cbegin()) {
                out_ += ",\n";
            }
            out_.append(static_cast<std::size_t>(indent + 4), ' ');
            string(it.key());
            out_ += ": ";
            value(it.value(), indent + 4);
        }
        if (!m.isEmpty()) {
            out_ += '\n';
        }
        out_.append(static_cast<std::size_t>(indent), ' ');
        out_ += '}';
    }

    void list(const QVariantList& l, int indent) {
        // Laid out as map lays out members, with elements in list order.
        out_ += "[\n";
        for (qsizetype i = 0; i < l.size(); ++i) {
            if (i > 0) {
                out_ += ",\n";
            }
            out_.append(static_cast<std::size_t>(indent + 4), ' ');
            value(l[i], indent + 4);
        }
        if (!l.isEmpty()) {
            out_ += '\n';
        }
        out_.append(static_cast<std::size_t>(indent), ' ');
        out_ += ']';
    }

    // False, writing nothing, for a text beyond ASCII.
    bool string(const QString& s) {
        static constexpr char kHex[] = "0123456789abcdef";
        const std::size_t start = out_.size();
        out_ += '"';
        for (const QChar c : s) {
            const char16_t u = c.unicode();
            if (u >= 0x80) {
                // Cuts back to where the opening quote went, so a refused string leaves the output
                // as it was.
                out_.resize(start);
                return false;
            }
            // Printable ASCII other than the quote and the backslash is copied as is, DEL (0x7f)
            // included.
            if (u >= 0x20 && u != '"' && u != '\\') {
                out_ += static_cast<char>(u);
                continue;
            }
            out_ += '\\';
            switch (u) {
                case '"':
                case '\\':
                    out_ += static_cast<char>(u);
                    break;
                case '\b':
                    out_ += 'b';
                    break;
                case '\f':
                    out_ += 'f';
                    break;
                case '\n':
                    out_ += 'n';
                    break;
                case '\r':
                    out_ += 'r';
                    break;
                case '\t':
                    out_ += 't';
                    break;
                default:
                    out_ += "u00";
                    out_ += kHex[u >> 4];
                    out_ += kHex[u & 15];
            }
        }
        out_ += '"';
        return true;
    }

    void whole(qint64 n) {
        char text[24];
        // 24 bytes hold any 64-bit value, at most 20 characters with the sign, so to_chars cannot
        // run out of room.
        out_.append(text, std::to_chars(text, text + sizeof text, n).ptr);
    }

    // A whole number up to 2^53 is written as one, as Qt keeps it.
    void number(double d) {
        // Infinities and NaN have no JSON form and are written as null.
        if (!std::isfinite(d)) {
            out_ += "null";
        } else if (d == std::trunc(d) && std::fabs(d) <= 9007199254740992.0) {
            whole(static_cast<qint64>(d));
        } else {
            // 40 bytes leave room for the 32 that writeJsonNumber may write.
            char text[40];
            out_.append(text, writeJsonNumber(text, d));
        }
    }

    std::string& out_;
};

}  // namespace

QByteArray jsonText(const QVariant& value, int indent) {
    const int type = value.typeId();
    // A top-level scalar is written by Qt.
    if (type != QMetaType::QVariantMap && type != QMetaType::QVariantList) {
        return qtJsonText(value, indent);
    }
    // Each thread writes into text of its own, kept from one value to the
    // next: the large buffer is not asked of the allocator again each time.
    thread_local std::string text;
    JsonTextWriter writer(text);
    writer.value(value, indent);
    return writer.take();
}

char* writeJsonNumber(char* out, double value) {
    // Left to Qt: zero, where a negative zero keeps its sign, infinities and NaN, and exponents of
    // three digits, which the two-digit layout below cannot hold.
    if (value == 0.0 || !std::isfinite(value) || std::fabs(value) < 1e-99 ||
        std::fabs(value) >= 1e99) {
        // A negative zero, or a two-digit exponent exceeded: Qt's own.
        const QByteArray text = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
        // At most 32 bytes are copied, the limit the caller's buffer is sized for.
        return std::copy_n(text.constData(), std::min<qsizetype>(text.size(), 32), out);
    }
    if (value < 0.0) {
        *out++ = '-';
        value = -value;
    }
    char scientific[32];
    // With no precision given, to_chars writes the shortest digits that read back to the same
    // double, in d.ddde±XX form; 0.00012 gives "1.2e-04".
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                          std::chars_format::scientific)
                                .ptr;
    // "d.ddde±XX": the digits without the point, and the decimal exponent.
    char digits[24];
    int count = 0;
    const char* p = scientific;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            digits[count++] = *p;
        }
    }
    int exponent = 0;
    // from_chars takes a leading minus but no plus, so a '+' is stepped over; "e-04" reads as -4.
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    // Plain or with an exponent as Qt chooses: whichever is shorter, plain
    // when they are as long.
    const int point = exponent + 1;  // digits before the point
    // Lengths without the sign, which both layouts share. For 0.00012: count 2, exponent -4, point
    // -3, plain 2 + 3 + 2 = 7 ("0.00012") against 2 + 1 + 4 = 7 ("1.2e-04"), so plain wins the
    // tie; for 0.000012 plain is 8 and the exponent wins.
    const int plain = point <= 0 ? 2 - point + count : point < count ? count + 1 : point;
    // The mantissa digits, a point when there is more than one, and four characters for 'e', the
    // sign and two digits.
    const int withExponent = count + (count > 1 ? 1 : 0) + 4;
    char* o = out;
    if (plain <= withExponent && point <= 0) {
        *o++ = '0';
        *o++ = '.';
        // -point zeros come between the point and the digits.
        o = std::fill_n(o, -point, '0');
        return std::copy_n(digits, count, o);
    }
    if (plain <= withExponent) {
        // Digits with the point among them, or followed by zeros: 12.5 (count 3, point 2) gives
        // "12.5", 1200000 (count 2, point 7) gives "1200000"; i never reaches point when point >=
        // count.
        for (int i = 0; i < std::max(count, point); ++i) {
            if (i == point) {
                *o++ = '.';
            }
            *o++ = i < count ? digits[i] : '0';
        }
        return o;
    }
    *o++ = digits[0];
    if (count > 1) {
        *o++ = '.';
        o = std::copy_n(digits + 1, count - 1, o);
    }
    *o++ = 'e';
    *o++ = exponent < 0 ? '-' : '+';
    *o++ = static_cast<char>('0' + std::abs(exponent) / 10);
    *o++ = static_cast<char>('0' + std::abs(exponent) % 10);
    return o;
}

char* writeJsonFraction(char* out, double value) {
    // Both zeros compare equal to 0.0, so a negative zero is written "0" here rather than reaching
    // Qt.
    if (value == 0.0) {
        *out = '0';
        return out + 1;
    }
    return writeJsonNumber(out, value);
}

}  // namespace quendal_app

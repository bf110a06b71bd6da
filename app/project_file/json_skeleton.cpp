/*
 * Reads a JSON text as byte ranges instead of building it whole. root() clears the tables of kept
 * container ends and array indexes, then fills them through the document check. scan_value uses
 * those tables to jump over a container, and counts brackets only where no end was kept. members,
 * elements and the element index split containers into spans and element starts. The flat_*
 * readers take objects of plain scalars straight from the bytes, returning false for anything the
 * Qt parser must read; value() hands a span to QJsonDocument. root() must have succeeded before
 * the other calls find any kept ends.
 */
#include "app/project_file/json_skeleton.h"

#include "app/project_file/json_grammar.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cstring>

namespace quendal_app {

using json_grammar::isDigit;
using json_grammar::plainNumber;

// Moves `pos` from the opening quote to just past the closing one. A backslash skips the byte
// after it, so an escaped quote never ends the string. A backslash as the last byte pushes `pos`
// past the end and yields false. Escapes are not checked here.
bool JsonSkeleton::scan_string(qsizetype& pos) const {
    const char* const t = text_.constData();
    const qsizetype size = text_.size();
    ++pos;  // the opening quote
    while (pos < size) {
        const char c = t[pos++];
        if (c == '\\') {
            ++pos;
        } else if (c == '"') {
            return pos <= size;
        }
    }
    return false;
}

// Returns `begin` when no end was kept, which scan_value reads as "unknown" because its `end >
// pos` test then fails.
qsizetype JsonSkeleton::known_end(qsizetype begin) const {
    // Elements are mostly asked for in text order: the entry after the last
    // one found first.
    if (next_ < ends_.size() && ends_[next_].first == begin) {
        // A walk in text order hits this path on every call, so the binary search below runs only
        // after a jump.
        return ends_[next_++].second;
    }
    const auto it = std::lower_bound(
        ends_.cbegin(), ends_.cend(), begin,
        [](const std::pair<qsizetype, qsizetype>& e, qsizetype b) { return e.first < b; });
    if (it == ends_.cend() || it->first != begin) {
        return begin;
    }
    // Resumes the fast path from the entry found, so the next sibling in text order is again a
    // direct hit.
    next_ = static_cast<std::size_t>(it - ends_.cbegin()) + 1;
    return it->second;
}

// Only reads `large_`, and unlike known_end writes no `next_`, so walks with `outer` false change
// no shared state.
qsizetype JsonSkeleton::large_end(qsizetype begin) const {
    const auto it = std::lower_bound(
        large_.cbegin(), large_.cend(), begin,
        [](const std::pair<qsizetype, qsizetype>& e, qsizetype b) { return e.first < b; });
    return it != large_.cend() && it->first == begin ? it->second : begin;
}

// Kind comes from the first byte. Containers end one past their closing bracket, strings one past
// their closing quote. A number or literal runs to the next comma, closing bracket or whitespace:
// for `12.5}` the span covers `12.5` and `pos` stops on `}`.
std::optional<JsonSpan> JsonSkeleton::scan_value(qsizetype& pos, bool outer) const {
    skip_space(pos);
    if (pos >= text_.size()) {
        return std::nullopt;
    }
    JsonSpan span{pos, pos, text_[pos]};
    const char open = text_[pos];
    if (open == '"') {
        if (!scan_string(pos)) {
            return std::nullopt;
        }
    } else if (open == '{' || open == '[') {
        // The table is chosen by `outer`, so only the outer walk uses the cursor in known_end.
        if (const qsizetype end = outer ? known_end(pos) : large_end(pos); end > pos) {
            span.end = end;  // a container whose end the check kept
            pos = end;
            return span;
        }
        // Fallback when no end was kept: strings are stepped over whole, so brackets inside them
        // never change the depth.
        const char* const t = text_.constData();
        const qsizetype size = text_.size();
        int depth = 0;
        while (pos < size) {
            const char c = t[pos];
            if (c == '"') {
                if (!scan_string(pos)) {
                    return std::nullopt;
                }
                continue;
            }
            ++pos;
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) {
                    break;
                }
            }
        }
        // A nonzero depth here means the text ran out before the container closed.
        if (depth != 0) {
            return std::nullopt;
        }
    } else {
        span.kind = 'v';
        while (pos < text_.size() && text_[pos] != ',' && text_[pos] != '}' && text_[pos] != ']' &&
               text_[pos] != ' ' && text_[pos] != '\n' && text_[pos] != '\r' &&
               text_[pos] != '\t') {
            ++pos;
        }
        if (pos == span.begin) {
            return std::nullopt;
        }
    }
    span.end = pos;
    return span;
}

std::optional<JsonSpan> JsonSkeleton::root() const {
    qsizetype pos = 0;
    // Skipped as QJsonDocument::fromJson does; the size test also keeps a three-byte text from
    // being treated as only a mark.
    if (text_.size() > 3 && text_.startsWith("\xEF\xBB\xBF")) {
        pos = 3;  // a byte-order mark
    }
    skip_space(pos);
    const qsizetype begin = pos;
    // Tables from an earlier call are cleared first, so lookups never find ends that belong to a
    // previous check.
    ends_.clear();
    indexes_.clear();
    large_.clear();
    next_ = 0;
    const bool whole = check_document(pos);
    const qsizetype end = pos;
    skip_space(pos);
    // Only whitespace may follow the value. On failure the tables are emptied again, so later
    // lookups find nothing half built.
    if (!whole || pos != text_.size()) {
        ends_.clear();
        indexes_.clear();
        large_.clear();
        return std::nullopt;
    }
    return JsonSpan{begin, end, text_[begin]};
}

// Keys go through value(), so escapes in them come back decoded, unlike member_spans_at.
std::optional<std::vector<std::pair<QString, JsonSpan>>> JsonSkeleton::members(
    const JsonSpan& object) const {
    if (object.kind != '{') {
        return std::nullopt;
    }
    std::vector<std::pair<QString, JsonSpan>> out;
    qsizetype pos = object.begin + 1;
    skip_space(pos);
    if (pos < object.end && text_[pos] == '}') {
        return out;
    }
    while (pos < object.end) {
        skip_space(pos);
        const auto key = scan_value(pos);
        if (!key || key->kind != '"') {
            return std::nullopt;
        }
        const auto name = value(*key);
        skip_space(pos);
        if (!name || pos >= object.end || text_[pos] != ':') {
            return std::nullopt;
        }
        ++pos;
        const auto member = scan_value(pos);
        if (!member) {
            return std::nullopt;
        }
        out.emplace_back(name->toString(), *member);
        skip_space(pos);
        if (pos < object.end && text_[pos] == ',') {
            ++pos;
            continue;
        }
        // The closing brace must be the span's last byte, since `end` lies one past it; any other
        // stray byte yields nothing.
        if (pos == object.end - 1 && text_[pos] == '}') {
            return out;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Keys are raw bytes between the quotes, escapes as written. Nested values use large_end, so this
// reader can share the skeleton across threads.
bool JsonSkeleton::member_spans_at(qsizetype& pos,
                                   std::vector<std::pair<std::string_view, JsonSpan>>& out) const {
    out.clear();
    const char* const t = text_.constData();
    const qsizetype size = text_.size();
    skip_space(pos);
    if (pos >= size || t[pos] != '{') {
        return false;
    }
    ++pos;
    skip_space(pos);
    if (pos < size && t[pos] == '}') {
        ++pos;
        return true;
    }
    while (pos < size && t[pos] == '"') {
        const qsizetype key = pos + 1;
        if (!scan_string(pos)) {
            return false;
        }
        // `pos` is one past the closing quote: for `"id"` at 10, key = 11, pos = 14, length 14 − 1
        // − 11 = 2.
        const std::string_view name(t + key, static_cast<std::size_t>(pos - 1 - key));
        skip_space(pos);
        if (pos >= size || t[pos] != ':') {
            return false;
        }
        ++pos;
        const std::optional<JsonSpan> value = scan_value(pos, false);
        if (!value) {
            return false;
        }
        out.emplace_back(name, *value);
        skip_space(pos);
        if (pos < size && t[pos] == ',') {
            ++pos;
            skip_space(pos);
            continue;
        }
        if (pos < size && t[pos] == '}') {
            ++pos;
            return true;
        }
        return false;
    }
    return false;
}

// Parses like members: elements are scanned with the outer table, and the closing bracket must be
// the span's last byte.
std::optional<std::vector<JsonSpan>> JsonSkeleton::elements(const JsonSpan& array) const {
    std::vector<JsonSpan> out;
    if (array.kind != '[') {
        return std::nullopt;
    }
    qsizetype pos = array.begin + 1;
    skip_space(pos);
    if (pos < array.end && text_[pos] == ']') {
        return out;
    }
    while (pos < array.end) {
        const auto element = scan_value(pos);
        if (!element) {
            return std::nullopt;
        }
        out.push_back(*element);
        skip_space(pos);
        if (pos < array.end && text_[pos] == ',') {
            ++pos;
            continue;
        }
        if (pos == array.end - 1 && text_[pos] == ']') {
            return out;
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Binary search on array start positions, which the check keeps ascending.
const JsonSkeleton::ElementIndex* JsonSkeleton::element_index(const JsonSpan& array) const {
    const auto it = std::lower_bound(
        indexes_.cbegin(), indexes_.cend(), array.begin,
        [](const std::pair<qsizetype, ElementIndex>& e, qsizetype b) { return e.first < b; });
    return it != indexes_.cend() && it->first == array.begin ? &it->second : nullptr;
}

// Finds the last mark at or before `i`, then scans forward one element at a time. With marks at 0
// and 256, i = 300 starts at mark 256 and steps 44 elements.
qsizetype JsonSkeleton::element_at(const ElementIndex& index, std::size_t i) const {
    auto mark = std::upper_bound(
        index.marks.cbegin(), index.marks.cend(), i,
        [](std::size_t n, const std::pair<std::size_t, qsizetype>& m) { return n < m.first; });
    --mark;  // the first element is always marked
    qsizetype pos = mark->second;
    for (std::size_t n = mark->first; n < i; ++n) {
        const auto element = scan_value(pos);
        // Never -1 inside the loop while `i` is below the count, since each step lands before
        // element `n + 1`.
        pos = next_element(element->end);
    }
    return pos;
}

// All objects' members go into one vector, and `counts` says how many belong to each. An empty
// object adds a count of 0. `pos` must sit on the bracket itself, because no space is skipped
// before it.
bool JsonSkeleton::flat_objects_at(qsizetype& pos,
                                   std::vector<std::pair<std::string_view, JsonScalar>>& members,
                                   std::vector<std::size_t>& counts) const {
    members.clear();
    counts.clear();
    const char* const t = text_.constData();
    const qsizetype end = text_.size();
    if (pos >= end || t[pos] != '[') {
        return false;
    }
    ++pos;
    skip_space(pos);
    if (pos < end && t[pos] == ']') {
        ++pos;
        return true;
    }
    while (pos < end) {
        const std::size_t before = members.size();
        if (!flat_object(pos, end, members)) {
            return false;
        }
        counts.push_back(members.size() - before);
        skip_space(pos);
        if (pos < end && t[pos] == ',') {
            ++pos;
            skip_space(pos);
            continue;
        }
        if (pos < end && t[pos] == ']') {
            ++pos;
            return true;
        }
        return false;
    }
    return false;
}

// Backslashes, control bytes and any byte of 0x80 or above are refused, so the bytes between the
// quotes are exactly the decoded string. Anything else falls back to the full parser.
bool JsonSkeleton::flat_string(qsizetype& pos, qsizetype end, std::string_view& out) const {
    const char* const t = text_.constData();
    if (pos >= end || t[pos] != '"') {
        return false;
    }
    const qsizetype begin = ++pos;
    while (pos < end) {
        const auto c = static_cast<unsigned char>(t[pos]);
        if (c == '"') {
            out = std::string_view(t + begin, static_cast<std::size_t>(pos - begin));
            ++pos;
            return true;
        }
        if (c == '\\' || c < 0x20 || c >= 0x80) {
            return false;
        }
        ++pos;
    }
    return false;
}

bool JsonSkeleton::flat_scalar(qsizetype& pos, qsizetype end, JsonScalar& out) const {
    const char* const t = text_.constData();
    if (pos >= end) {
        return false;
    }
    const char c = t[pos];
    if (c == '"') {
        out.kind = JsonScalar::String;
        return flat_string(pos, end, out.text);
    }
    // The first byte picks the word; a mismatched word fails at once. A following byte such as the
    // x in `truex` is caught by the caller's comma or brace test.
    for (const auto& [word, kind] :
         {std::pair{"true", JsonScalar::True}, std::pair{"false", JsonScalar::False},
          std::pair{"null", JsonScalar::Null}}) {
        if (c == word[0]) {
            const auto length = static_cast<qsizetype>(std::strlen(word));
            if (end - pos < length ||
                std::memcmp(t + pos, word, static_cast<std::size_t>(length)) != 0) {
                return false;
            }
            pos += length;
            out.kind = kind;
            return true;
        }
    }
    const qsizetype begin = pos;
    // A whole number of up to 15 digits (most of a project's) is exact.
    std::uint64_t whole = 0;
    qsizetype at = c == '-' ? pos + 1 : pos;
    const qsizetype first = at;
    // Stops after 16 digits, so a longer run fails the 15-digit test below. Fifteen digits stay
    // below 2^53 and convert to double exactly.
    while (at < end && at - first < 16 && isDigit(t[at])) {
        whole = whole * 10 + static_cast<unsigned>(t[at++] - '0');
    }
    // Accepted only when no fraction, exponent or further digit follows and there is no leading
    // zero (`0` alone is fine). For `-42,`: whole = 42, pos stops at the comma, number = -42.
    if (at - first >= 1 && at - first <= 15 && (t[first] != '0' || at - first == 1) &&
        (at == end || (t[at] != '.' && t[at] != 'e' && t[at] != 'E' && !isDigit(t[at])))) {
        if (whole == 0 && c == '-') {
            return false;  // a negative zero is left to the reader, which makes "-0" a whole 0
        }
        pos = at;
        out.kind = JsonScalar::Number;
        out.number = c == '-' ? -static_cast<double>(whole) : static_cast<double>(whole);
        return true;
    }
    // Fractions, exponents and longer integers go through plainNumber's shape test, then through
    // from_chars, which rounds correctly.
    if (!plainNumber(t, end, pos)) {
        return false;
    }
    double value = 0.0;
    const auto [stop, error] = std::from_chars(t + begin, t + pos, value);
    // A negative zero is left to the reader, which makes "-0" a whole 0.
    if (error != std::errc() || stop != t + pos || (value == 0.0 && t[begin] == '-')) {
        return false;
    }
    out.kind = JsonScalar::Number;
    out.number = value;
    return true;
}

// Appends without clearing, which lets flat_objects_at collect several objects. Members appended
// before a failure remain in `out`.
bool JsonSkeleton::flat_object(qsizetype& pos, qsizetype end,
                               std::vector<std::pair<std::string_view, JsonScalar>>& out) const {
    const char* const t = text_.constData();
    if (pos >= end || t[pos] != '{') {
        return false;
    }
    ++pos;
    skip_space(pos);
    if (pos < end && t[pos] == '}') {
        ++pos;
        return true;
    }
    while (pos < end) {
        std::string_view key;
        JsonScalar value;
        if (!flat_string(pos, end, key)) {
            return false;
        }
        skip_space(pos);
        if (pos >= end || t[pos] != ':') {
            return false;
        }
        ++pos;
        skip_space(pos);
        if (!flat_scalar(pos, end, value)) {
            return false;
        }
        out.emplace_back(key, value);
        skip_space(pos);
        if (pos < end && t[pos] == ',') {
            ++pos;
            skip_space(pos);
            continue;
        }
        if (pos < end && t[pos] == '}') {
            ++pos;
            return true;
        }
        return false;
    }
    return false;
}

bool JsonSkeleton::flat_members(const JsonSpan& object,
                                std::vector<std::pair<std::string_view, JsonScalar>>& out) const {
    out.clear();
    qsizetype pos = object.begin;
    // `pos == object.end` demands that the flat object fill the span exactly.
    return object.kind == '{' && flat_object(pos, object.end, out) && pos == object.end;
}

std::optional<QJsonValue> JsonSkeleton::value(const JsonSpan& span) const {
    QByteArray piece = text_.mid(span.begin, span.end - span.begin);
    const bool container = span.kind == '{' || span.kind == '[';
    if (!container) {
        // A number, string or literal is parsed as the sole element of a one-element array, since
        // fromJson takes only an object or array as a document. It is unwrapped below.
        piece = "[" + piece + "]";
    }
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(piece, &error);
    if (error.error != QJsonParseError::NoError || doc.isNull()) {
        return std::nullopt;
    }
    if (span.kind == '{') {
        return QJsonValue(doc.object());
    }
    if (span.kind == '[') {
        return QJsonValue(doc.array());
    }
    const QJsonArray wrapped = doc.array();
    if (wrapped.size() != 1) {
        return std::nullopt;
    }
    return wrapped.at(0);
}

}  // namespace quendal_app

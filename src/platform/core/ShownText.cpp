#include "platform/core/ShownText.h"

namespace varnhold {
namespace {

bool ShownEscaped(char16_t c)
{
    if (c >= 0x20 && c < 0x7F)
        return false; // nearly every character of every name: decided at once
    if (c < 0x20 || c <= 0x9F)
        return true;
    switch (c) {
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
    case 0x200E: // left-to-right mark
    case 0x200F: // right-to-left mark
    case 0x202A: case 0x202B: case 0x202C: case 0x202D: case 0x202E: // embeddings and overrides
    case 0x2066: case 0x2067: case 0x2068: case 0x2069:             // isolates
        return true;
    default:
        return false;
    }
}

void AppendEscape(QString& out, char16_t c)
{
    switch (c) {
    case u'\n':
        out += QLatin1String("\\n");
        return;
    case u'\r':
        out += QLatin1String("\\r");
        return;
    case u'\t':
        out += QLatin1String("\\t");
        return;
    default:
        break;
    }
    // Two hex digits for the controls of Latin-1, four for the rest.
    const char* const digits = "0123456789ABCDEF";
    out += QLatin1String(c < 0x100 ? "\\x" : "\\u");
    for (int shift = c < 0x100 ? 4 : 12; shift >= 0; shift -= 4)
        out += QLatin1Char(digits[(c >> shift) & 0xF]);
}

} // namespace

QString EscapeControls(const QString& text, LineBreaks lineBreaks)
{
    const auto escaped = [lineBreaks](char16_t c) {
        return ShownEscaped(c) && !(lineBreaks == LineBreaks::Kept && c == u'\n');
    };
    qsizetype first = 0;
    while (first < text.size() && !escaped(text[first].unicode()))
        ++first;
    if (first == text.size())
        return text; // nearly always: shared, not copied
    QString out = text.left(first);
    out.reserve(text.size() + 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (escaped(c))
            AppendEscape(out, c);
        else
            out += QChar(c);
    }
    return out;
}

QString ShownName(const QString& name, int length)
{
    const QString shown = EscapeControls(name);
    if (shown.size() <= length)
        return shown;
    qsizetype head = length / 3;
    qsizetype tailStart = shown.size() - (length - head - 1);
    // Never half a character: a surrogate pair is kept whole or given up whole.
    if (head > 0 && shown[head - 1].isHighSurrogate())
        --head;
    if (tailStart < shown.size() && shown[tailStart].isLowSurrogate())
        ++tailStart;
    return shown.left(head) + QChar(0x2026) + shown.mid(tailStart);
}

} // namespace varnhold

#pragma once

#include <QStringView>

// Walks the "{name}" placeholders of a text in one pass: each run of plain
// text goes to literal(QStringView), each "{name}" to field(QStringView name),
// which returns whether it is one it knows. What a field brings in is never
// read again. An unknown "{name}" stays as typed: its opening brace goes to
// literal and the walk goes on just after it, so a "{" inside may still open
// a known one ("{{Titre}" keeps one brace and replaces "{Titre}").
template <typename Literal, typename Field>
void walkPlaceholders(QStringView text, Literal &&literal, Field &&field)
{
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype open = text.indexOf(u'{', i);
        if (open < 0)
            break;
        const qsizetype close = text.indexOf(u'}', open + 1);
        if (close < 0)
            break;
        literal(text.sliced(i, open - i));
        if (field(text.sliced(open + 1, close - open - 1))) {
            i = close + 1;
        } else {
            literal(text.sliced(open, 1));
            i = open + 1;
        }
    }
    literal(text.sliced(i));
}

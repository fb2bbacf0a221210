// Small readers of the compiled definition for the fact test.
// They only read and convert; what a program must hold stays in its facts file.
#pragma once

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <cstddef>

#include "test_definition.h"

namespace definition_facts {

// The texts of a row by number: 0 the question, 1 to 3 the answers.
enum Field { QuestionText = 0, Answer1, Answer2, Answer3 };

// A stored UTF-8 text as a QString, unchanged.
inline QString str(runner::Text t) { return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size())); }

// The length of s in characters, not UTF-16 units or bytes.
inline int chars(const QString& s) { return static_cast<int>(s.toUcs4().size()); }

// Text k of bank row `row` (see Field), exactly as stored.
inline QString text(int row, int k)
{
    const runner::Question& q = runner::Definition().QuestionBank[static_cast<std::size_t>(row)];
    const runner::Text texts[] = {q.QuestionText, q.Answer1, q.Answer2, q.Answer3};
    return str(texts[k]);
}

// "row <row>, <field>" for a failure message, each text named by its field in the bank.
inline QByteArray place(int row, int field)
{
    static const char* const names[] = {"QuestionText", "Answer1", "Answer2", "Answer3"};
    return "row " + QByteArray::number(row) + ", " + names[field];
}

// The number of blanks (U+0020 only) that s begins with.
inline int blanksBefore(const QString& s)
{
    int n = 0;
    while (n < s.size() && s[n] == u' ')
        ++n;
    return n;
}

// The number of blanks (U+0020 only) that s ends with; all of them if s is nothing but blanks.
inline int blanksAfter(const QString& s)
{
    int n = 0;
    while (n < s.size() && s[s.size() - 1 - n] == u' ')
        ++n;
    return n;
}

// The index (from 0) of the first block whose LastIndex is not below row; the bank must hold row.
inline int blockOf(int row)
{
    int block = 0;
    while (runner::Definition().Blocks[block].LastIndex < row)
        ++block;
    return block;
}

// Whether some block begins at bank index i.
inline bool startsBlock(int i)
{
    const auto& blocks = runner::Definition().Blocks;
    return std::any_of(blocks.begin(), blocks.end(), [i](const runner::QuestionBlock& b) { return b.FirstIndex == i; });
}

// Whether some block ends at bank index i.
inline bool endsBlock(int i)
{
    const auto& blocks = runner::Definition().Blocks;
    return std::any_of(blocks.begin(), blocks.end(), [i](const runner::QuestionBlock& b) { return b.LastIndex == i; });
}

}  // namespace definition_facts

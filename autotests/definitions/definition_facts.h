// Small readers of the compiled definition that the fact tests of every test program share.
// They only read and convert; what a test expects stays in the test itself.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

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

// "row <row>, <text>" for a failure message, the question named "question".
inline QByteArray place(int row, int k)
{
    static const char* const names[] = {"question", "Answer1", "Answer2", "Answer3"};
    return "row " + QByteArray::number(row) + ", " + names[k];
}

// "row <row>, <field>" for a failure message, the question named by its field, "QuestionText".
inline QByteArray fieldPlace(int row, int field)
{
    static const char* const names[] = {"QuestionText", "Answer1", "Answer2", "Answer3"};
    return "row " + QByteArray::number(row) + ", " + names[field];
}

// "rows <a> and <b>" for a failure message about two rows.
inline QByteArray rowPair(int a, int b) { return "rows " + QByteArray::number(a) + " and " + QByteArray::number(b); }

// "row <row> repeats the answers of row <earlier>" for a failure message.
inline QByteArray repeatsRow(int row, int earlier)
{
    return "row " + QByteArray::number(row) + " repeats the answers of row " + QByteArray::number(earlier);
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

// The three answers of a row, each trimmed, sorted: rows that differ only in order or blanks compare equal.
inline QStringList answerSet(int row)
{
    QStringList set{text(row, Answer1).trimmed(), text(row, Answer2).trimmed(), text(row, Answer3).trimmed()};
    set.sort();
    return set;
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

// A data row for the columns width, height, expectedWidth, expectedHeight and jpeg (int, int, int,
// int, bool): the image's size, the expected size, and whether it is JPEG data that is not empty.
inline void addPictureRow(const QByteArray& name, const runner::Image& image, int w, int h)
{
    QTest::newRow(name.constData()) << image.width << image.height << w << h
                                    << (image.format == runner::ImageFormat::Jpeg && !image.data.empty());
}

// Checks that every question is shortestQuestion to longestQuestion characters long and
// every answer shortestAnswer to longestAnswer (blanks counted), and that all four bounds
// are reached. A failure names the row and field.
inline void checkLengths(int shortestQuestion, int longestQuestion, int shortestAnswer, int longestAnswer)
{
    int questionMin = 1000, questionMax = 0, answerMin = 1000, answerMax = 0;
    const int rows = static_cast<int>(runner::Definition().QuestionBank.size());
    for (int row = 0; row < rows; ++row) {
        const int q = chars(text(row, 0));
        QVERIFY2(q >= shortestQuestion && q <= longestQuestion, place(row, 0));
        questionMin = std::min(questionMin, q);
        questionMax = std::max(questionMax, q);
        for (int k = 1; k < 4; ++k) {
            const int a = chars(text(row, k));
            QVERIFY2(a >= shortestAnswer && a <= longestAnswer, place(row, k));
            answerMin = std::min(answerMin, a);
            answerMax = std::max(answerMax, a);
        }
    }
    QCOMPARE(questionMin, shortestQuestion);
    QCOMPARE(questionMax, longestQuestion);
    QCOMPARE(answerMin, shortestAnswer);
    QCOMPARE(answerMax, longestAnswer);
}

}  // namespace definition_facts

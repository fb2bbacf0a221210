// The compiled definition of one test program against the facts written down for it in
// facts/<program>.json: its screen texts, pictures, layout, blocks and section pictures,
// and the form every row of its bank was written in. Built once per program; an edit of a
// test folder that breaks one of its facts fails here, naming the program, row and text.
// tests/README.md describes the kinds of facts a facts file may hold.
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <utility>

#include "definition_facts.h"
#include "screen_controls.h"
#include "test_definition.h"

using namespace runner;
using namespace Qt::StringLiterals;
using namespace definition_facts;

Q_DECLARE_METATYPE(runner::Image)

class TstDefinitionFacts : public QObject {
    Q_OBJECT

    QJsonObject facts;
    // Faults of the facts file itself, found while reading it; cleanup() fails the test function.
    QStringList factErrors;

    // "<program>: " before every failure message, so that a ctest log names the program.
    static QByteArray program() { return QByteArrayLiteral(FACTS_PROGRAM) + ": "; }

    QByteArray at(int row, int field) const { return program() + place(row, field); }

    void factError(const QString& what) { factErrors.append(what); }

    // A set of rows: a row number, "first-last", or a list of these.
    QList<int> rows(const QJsonValue& v, const QString& where)
    {
        QList<int> out;
        const QJsonArray items = v.isArray() ? v.toArray() : QJsonArray{v};
        for (const QJsonValue& item : items) {
            if (item.isDouble()) {
                out.append(item.toInt());
                continue;
            }
            const QStringList bounds = item.toString().split(u'-');
            bool okFirst = false, okLast = false;
            const int first = bounds.value(0).toInt(&okFirst), last = bounds.value(1).toInt(&okLast);
            if (bounds.size() != 2 || !okFirst || !okLast || first > last) {
                factError(where + u": \"Rows\" takes a row, \"first-last\" or a list of these"_s);
                continue;
            }
            for (int row = first; row <= last; ++row)
                out.append(row);
        }
        if (out.isEmpty())
            factError(where + u": no rows"_s);
        for (int row : std::as_const(out))
            if (row < 0 || row >= bankRows()) {
                factError(where + u": row "_s + QString::number(row) + u" is not in the bank"_s);
                return {};
            }
        return out;
    }

    // One cell of a text table: a text of a row and what the table says of it.
    struct Cell {
        int row;
        int field;
        QJsonValue value;
    };

    // The cells of a text table, entry by entry: {"Rows": ..., "QuestionText": v, "Answers": v,
    // "Answer1": v, ...}; "Answers" stands for the three answers that the entry does not name apart.
    QList<Cell> cells(const QJsonArray& table, const QString& where)
    {
        static const QStringList names{u"QuestionText"_s, u"Answer1"_s, u"Answer2"_s, u"Answer3"_s};
        QList<Cell> out;
        for (qsizetype i = 0; i < table.size(); ++i) {
            const QJsonObject entry = table[i].toObject();
            const QString here = where + u", entry "_s + QString::number(i + 1);
            for (const QString& key : entry.keys())
                if (key != u"Rows" && key != u"Answers" && !names.contains(key))
                    factError(here + u": unknown key \""_s + key + u'"');
            for (int row : rows(entry.value(u"Rows"_s), here))
                for (int field = QuestionText; field <= Answer3; ++field) {
                    QJsonValue value = entry.value(names[field]);
                    if (value.isUndefined() && field != QuestionText)
                        value = entry.value(u"Answers"_s);
                    if (!value.isUndefined())
                        out.append({row, field, value});
                }
        }
        return out;
    }

    // A count of the facts file: a number, or a list of the numbers allowed.
    static QList<int> counts(const QJsonValue& v)
    {
        if (v.isDouble())
            return {v.toInt()};
        QList<int> out;
        for (const QJsonValue& n : v.toArray())
            out.append(n.toInt());
        return out;
    }

    static QString joined(const QList<int>& numbers, const QString& separator)
    {
        QStringList texts;
        for (int n : numbers)
            texts.append(QString::number(n));
        return texts.join(separator);
    }

    static int bankRows() { return static_cast<int>(Definition().QuestionBank.size()); }

    // Whether repeats of questions or of answer sets count the blanks around a text too: the
    // facts say so with "ComparedAsStored" for "Questions" or "Answers"; otherwise they do not.
    bool asStored(const QString& texts) const
    {
        return facts.value(u"ComparedAsStored"_s).toString() == texts;
    }

    QString answer(int row, int field) const
    {
        return asStored(u"Answers"_s) ? text(row, field) : text(row, field).trimmed();
    }

    QStringList answers(int row) const
    {
        QStringList set{answer(row, Answer1), answer(row, Answer2), answer(row, Answer3)};
        set.sort();
        return set;
    }

    // The question with its trailing blanks cut off, as its last sign is read.
    static QString questionEnd(int row)
    {
        QString q = text(row, QuestionText);
        q.chop(blanksAfter(q));
        return q;
    }


    QJsonObject object(const QString& key) const { return facts.value(key).toObject(); }

private slots:
    void initTestCase()
    {
        QFile file(QStringLiteral(FACTS_FILE));
        QVERIFY2(file.open(QIODevice::ReadOnly), program() + "cannot read " FACTS_FILE);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
        QVERIFY2(document.isObject(), program() + error.errorString().toUtf8() + " at offset " +
                                          QByteArray::number(error.offset) + " of " FACTS_FILE);
        facts = document.object();
        static const QStringList kinds{
            u"CourseTitle"_s,       u"TestTitle"_s,       u"TestTitleLength"_s,
            u"StartPicture"_s,      u"StartPictureTip"_s, u"ResultsCaption"_s,
            u"ResultsPicture"_s,    u"ResultsPictureTip"_s, u"QuestionScreenPicture"_s,
            u"ProgramTitle"_s,      u"GradeAt13"_s,       u"Layout"_s,
            u"BankRows"_s,          u"Blocks"_s,          u"SectionPictures"_s,
            u"LeadingBlanks"_s,     u"TrailingBlanks"_s,  u"TextsBeginWith"_s,
            u"QuotationMarks"_s,    u"QuestionLengths"_s, u"AnswerLengths"_s,
            u"DirectQuestions"_s,   u"QuestionsEndingWithADash"_s, u"SomeTextsKeepTwoBlanksBetweenWords"_s,
            u"SampleRows"_s,        u"ComparedAsStored"_s, u"SharedAnswers"_s,
            u"MostFrequentAnswer"_s, u"CorrectAnswersOfferedAsWrong"_s, u"EventOrderRows"_s,
            u"CopiedRows"_s,
        };
        for (const QString& key : facts.keys())
            QVERIFY2(kinds.contains(key), program() + "no kind of fact is called \"" + key.toUtf8() + '"');
        QCOMPARE(bankRows(), facts.value(u"BankRows"_s).toInt(-1));
    }

    void cleanup()
    {
        if (!factErrors.isEmpty()) {
            const QByteArray message = program() + "facts file: " + factErrors.join(u"; "_s).toUtf8();
            factErrors.clear();
            QFAIL(message.constData());
        }
    }

    void screenTexts_data()
    {
        QTest::addColumn<QString>("actual");
        QTest::addColumn<QJsonValue>("expected");
        const TestDefinition& d = Definition();
        const std::pair<const char*, Text> texts[] = {
            {"CourseTitle", d.CourseTitle},         {"TestTitle", d.TestTitle},
            {"StartPictureTip", d.StartPictureTip}, {"ResultsCaption", d.ResultsCaption},
            {"ResultsPictureTip", d.ResultsPictureTip},
        };
        for (const auto& [name, actual] : texts)
            QTest::newRow(program() + name) << str(actual) << facts.value(QLatin1StringView(name));
        if (facts.contains(u"ProgramTitle"_s))
            QTest::newRow(program() + "program title") << str(ProgramTitle()) << facts.value(u"ProgramTitle"_s);
        const QJsonArray sections = facts.value(u"SectionPictures"_s).toArray();
        for (qsizetype k = 0; k < sections.size(); ++k)
            QTest::addRow("%ssection picture %d, Tip", program().constData(), int(k + 1))
                << (std::size_t(k) < d.SectionPictures.size() ? str(d.SectionPictures[k].Tip) : u"(missing)"_s)
                << sections[k].toObject().value(u"Tip"_s);
    }

    void screenTexts()
    {
        QFETCH(QString, actual);
        QFETCH(QJsonValue, expected);
        QVERIFY2(expected.isString(), program() + "the facts give no such text");
        QCOMPARE(actual, expected.toString());
    }

    // Counted as a pupil sees it, the two characters of a line break included.
    void testTitleLength()
    {
        if (!facts.contains(u"TestTitleLength"_s))
            QSKIP("no such fact for this program");
        QCOMPARE(chars(str(Definition().TestTitle)), facts.value(u"TestTitleLength"_s).toInt());
    }

    void pictures_data()
    {
        QTest::addColumn<Image>("image");
        QTest::addColumn<QJsonObject>("expected");
        const TestDefinition& d = Definition();
        auto add = [](const QByteArray& name, const Image& image, const QJsonObject& expected) {
            const QString about = expected.value(u"About"_s).toString();
            QTest::newRow(program() + name + (about.isEmpty() ? "" : ": " + about.toUtf8())) << image << expected;
        };
        add("StartPicture", d.StartPicture, object(u"StartPicture"_s));
        add("ResultsPicture", d.ResultsPicture, object(u"ResultsPicture"_s));
        add("QuestionScreenPicture", d.QuestionScreenPicture, object(u"QuestionScreenPicture"_s));
        const QJsonArray sections = facts.value(u"SectionPictures"_s).toArray();
        for (std::size_t k = 0; k < d.SectionPictures.size() && k < std::size_t(sections.size()); ++k)
            add("section picture " + QByteArray::number(qulonglong(k + 1)), d.SectionPictures[k].Picture,
                sections[qsizetype(k)].toObject().value(u"Picture"_s).toObject());
    }

    void pictures()
    {
        QFETCH(Image, image);
        QFETCH(QJsonObject, expected);
        const QString format = expected.value(u"Format"_s).toString();
        QVERIFY2(format == u"JPEG" || format == u"GIF", program() + "\"Format\" is JPEG or GIF");
        QCOMPARE(image.width, expected.value(u"Width"_s).toInt());
        QCOMPARE(image.height, expected.value(u"Height"_s).toInt());
        QVERIFY2(image.format == (format == u"JPEG" ? ImageFormat::Jpeg : ImageFormat::Gif),
                 program() + "not of the format " + format.toUtf8());
        QVERIFY2(!image.data.empty(), program() + "no picture data");
    }

    void gradeAt13() { QCOMPARE(Definition().GradeAt13, facts.value(u"GradeAt13"_s).toInt(-1)); }

    // Every entry in order, each with its screen, control, property and value.
    void layout()
    {
        static const char* const properties[] = {"Left", "Top", "Width", "Height", "Font", "ForeColor", "Visible"};
        const QJsonArray expected = facts.value(u"Layout"_s).toArray();
        const auto entries = Definition().Layout;
        QVERIFY2(entries.size() == std::size_t(expected.size()),
                 program() + QByteArray::number(qsizetype(expected.size())) + " Layout entries expected, " +
                     QByteArray::number(qulonglong(entries.size())) + " found");
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const LayoutEntry& e = entries[i];
            const QJsonObject x = expected[qsizetype(i)].toObject();
            const QString found = str(screenName(e.screen)) + u' ' + str(e.control) + u' ' +
                                  QString::fromLatin1(properties[int(e.property)]);
            const QString wanted = x.value(u"Screen"_s).toString() + u' ' + x.value(u"Control"_s).toString() +
                                   u' ' + x.value(u"Property"_s).toString();
            const QByteArray where = program() + "Layout entry " + QByteArray::number(qulonglong(i + 1)) + " (" +
                                     wanted.toUtf8() + ")";
            QVERIFY2(found == wanted, where + ": " + found.toUtf8() + " found");
            const QJsonValue value = x.value(u"Value"_s);
            switch (e.property) {
            case LayoutProperty::Font: {
                const QJsonObject font = value.toObject();
                QVERIFY2(str(e.font.face) == font.value(u"Face"_s).toString(), where + ": face " + QByteArray(e.font.face.data(), qsizetype(e.font.face.size())));
                QVERIFY2(e.font.points == font.value(u"Size"_s).toDouble(),
                         where + ": " + QByteArray::number(e.font.points) + " points");
                QVERIFY2(e.font.bold == font.value(u"Bold"_s).toBool(), where + ": bold " + (e.font.bold ? "true" : "false"));
                break;
            }
            case LayoutProperty::ForeColor: {
                const QJsonArray rgb = value.toArray();
                QVERIFY2((e.color == Rgb{std::uint8_t(rgb[0].toInt()), std::uint8_t(rgb[1].toInt()),
                                         std::uint8_t(rgb[2].toInt())}) && rgb.size() == 3,
                         where + ": another colour");
                break;
            }
            case LayoutProperty::Visible:
                QVERIFY2(e.visible == value.toBool(), where);
                break;
            default:
                QVERIFY2(e.twips == value.toInt(), where + ": " + QByteArray::number(value.toInt()) +
                                                       " twips expected, " + QByteArray::number(e.twips) + " found");
            }
        }
    }

    void blocks()
    {
        const QJsonArray expected = facts.value(u"Blocks"_s).toArray();
        QCOMPARE(expected.size(), qsizetype(TasksPerRun));
        for (int b = 0; b < TasksPerRun; ++b) {
            const QuestionBlock& block = Definition().Blocks[std::size_t(b)];
            const QString found = QString::number(block.FirstIndex) + u'-' + QString::number(block.LastIndex);
            QVERIFY2(found == expected[b].toString(), program() + "block " + QByteArray::number(b + 1) + ": rows " +
                                                          expected[b].toString().toUtf8() + " expected, " +
                                                          found.toUtf8() + " found");
        }
    }

    // Each picture over its rows, a run of whole blocks, or wholly above the bank for a
    // picture that never shows.
    void sectionPictureRanges()
    {
        const QJsonArray expected = facts.value(u"SectionPictures"_s).toArray();
        const auto pictures = Definition().SectionPictures;
        QVERIFY2(pictures.size() == std::size_t(expected.size()),
                 program() + QByteArray::number(qsizetype(expected.size())) + " section pictures expected, " +
                     QByteArray::number(qulonglong(pictures.size())) + " found");
        for (std::size_t k = 0; k < pictures.size(); ++k) {
            const SectionPicture& p = pictures[k];
            const QString wanted = expected[qsizetype(k)].toObject().value(u"Rows"_s).toString();
            const QString found = QString::number(p.FirstIndex) + u'-' + QString::number(p.LastIndex);
            const QByteArray where = program() + "section picture " + QByteArray::number(qulonglong(k + 1));
            QVERIFY2(found == wanted, where + ": rows " + wanted.toUtf8() + " expected, " + found.toUtf8() + " found");
            const bool aboveTheBank = p.FirstIndex >= Definition().QuestionBank.size();
            QVERIFY2(aboveTheBank || (startsBlock(p.FirstIndex) && endsBlock(p.LastIndex)),
                     where + ": not over whole blocks");
        }
    }

    void leadingBlanks_data()
    {
        QTest::addColumn<int>("entry");
        const QJsonArray table = facts.value(u"LeadingBlanks"_s).toArray();
        for (qsizetype i = 0; i < table.size(); ++i) {
            const QJsonValue rowsValue = table[i].toObject().value(u"Rows"_s);
            const QString name = rowsValue.isDouble() ? u"row "_s + QString::number(rowsValue.toInt())
                                                      : u"rows "_s + rowsValue.toString();
            QTest::addRow("%s%s", program().constData(), qPrintable(name)) << int(i);
        }
    }

    void leadingBlanks()
    {
        QFETCH(int, entry);
        const QJsonArray table{facts.value(u"LeadingBlanks"_s).toArray().at(entry)};
        for (const Cell& c : cells(table, u"LeadingBlanks"_s)) {
            const QList<int> allowed = counts(c.value);
            const int found = blanksBefore(text(c.row, c.field));
            QVERIFY2(allowed.contains(found), at(c.row, c.field) + ": " + joined(allowed, u" or "_s).toUtf8() +
                                                  " blanks expected before the text, " +
                                                  QByteArray::number(found) + " found");
        }
    }

    // The texts that end with blanks, and how many; every other text ends without one.
    void trailingBlanks()
    {
        QMap<std::pair<int, int>, int> ending;
        for (const Cell& c : cells(facts.value(u"TrailingBlanks"_s).toArray(), u"TrailingBlanks"_s))
            ending.insert({c.row, c.field}, c.value.toInt());
        for (int row = 0; row < bankRows(); ++row)
            for (int field = QuestionText; field <= Answer3; ++field) {
                const int expected = ending.value({row, field}, 0), found = blanksAfter(text(row, field));
                QVERIFY2(found == expected, at(row, field) + ": " + QByteArray::number(expected) +
                                                " blanks expected at the end, " + QByteArray::number(found) +
                                                " found");
            }
    }

    void textsBeginWith()
    {
        if (!facts.contains(u"TextsBeginWith"_s))
            QSKIP("no such fact for this program");
        for (const Cell& c : cells(facts.value(u"TextsBeginWith"_s).toArray(), u"TextsBeginWith"_s))
            QVERIFY2(text(c.row, c.field).startsWith(c.value.toString()),
                     at(c.row, c.field) + ": begins otherwise than \"" + c.value.toString().toUtf8() + '"');
    }

    // Where the texts quote and how a quotation is marked; no bank text holds a double
    // quotation mark or a line break.
    void quotationMarks()
    {
        const QJsonObject q = object(u"QuotationMarks"_s);
        const QString mark = q.value(u"Mark"_s).toString();
        const bool apostrophes = mark == u"''";
        QVERIFY2(apostrophes || mark == u"\u2018\u2018\u2026\u2019\u2019",
                 program() + "QuotationMarks: \"Mark\" is \"''\" or \"\u2018\u2018\u2026\u2019\u2019\"");
        // Typographic marks: two left ones open, any two close.
        static const QRegularExpression quotation(u"\u2018\u2018[^\u2018\u2019]+[\u2018\u2019]{2}"_s);
        const auto holdsMark = [apostrophes](const QString& s) {
            return apostrophes ? s.contains(u"''"_s) : s.contains(u'\u2018') || s.contains(u'\u2019');
        };

        QSet<std::pair<int, int>> texts;
        for (const Cell& c : cells(q.value(u"Texts"_s).toArray(), u"QuotationMarks, Texts"_s))
            texts.insert({c.row, c.field});
        const QList<int> quotingRows =
            q.contains(u"Rows"_s) ? rows(q.value(u"Rows"_s), u"QuotationMarks, Rows"_s) : QList<int>{};
        const QList<int> openedByQuestion =
            q.contains(u"OpenedByTheQuestionClosedByEachAnswer"_s)
                ? rows(q.value(u"OpenedByTheQuestionClosedByEachAnswer"_s), u"QuotationMarks"_s)
                : QList<int>{};
        const bool closedWithin = q.value(u"ClosedWithinEachText"_s).toBool();
        const int where = int(q.contains(u"Texts"_s)) + int(q.contains(u"Rows"_s)) +
                          int(q.contains(u"TextsWithMarks"_s));
        QVERIFY2(where == 1, program() + "QuotationMarks: one of \"Texts\", \"Rows\" and \"TextsWithMarks\"");

        int marked = 0;
        for (int row = 0; row < bankRows(); ++row) {
            bool rowQuotes = false;
            for (int field = QuestionText; field <= Answer3; ++field) {
                const QString s = text(row, field);
                const QByteArray here = at(row, field);
                const bool quotes = holdsMark(s);
                rowQuotes = rowQuotes || quotes;
                marked += quotes;
                if (q.contains(u"Texts"_s))
                    QVERIFY2(quotes == texts.contains({row, field}),
                             here + (quotes ? ": a quotation mark not expected" : ": a quotation mark expected"));
                if (apostrophes) {
                    const qsizetype pairs = s.count(u"''"_s);
                    if (openedByQuestion.contains(row)) {
                        QVERIFY2(pairs == 1, here + ": one quotation mark expected, " + QByteArray::number(pairs) +
                                                 " found");
                        QVERIFY2(field == QuestionText ? !s.trimmed().endsWith(u"''"_s) : s.endsWith(u"''"_s),
                                 here + (field == QuestionText ? ": the question must leave its quotation open"
                                                               : ": the answer must close the question's quotation"));
                    } else if (closedWithin) {
                        QVERIFY2(pairs % 2 == 0, here + ": a quotation opened and not closed");
                    }
                    QVERIFY2(!QString(s).remove(u"''"_s).contains(u'\''), here + ": a lone apostrophe");
                } else {
                    const QString outside = QString(s).remove(quotation);
                    QVERIFY2(!outside.contains(u'\u2018') && !outside.contains(u'\u2019'),
                             here + ": a mark outside a pair");
                    QVERIFY2(!s.contains(u'\''), here + ": an apostrophe");
                }
                QVERIFY2(!s.contains(u'"'), here + ": a double quotation mark");
                QVERIFY2(!s.contains(u'\r') && !s.contains(u'\n'), here + ": a line break");
            }
            if (q.contains(u"Rows"_s))
                QVERIFY2(rowQuotes == quotingRows.contains(row),
                         program() + "row " + QByteArray::number(row) +
                             (rowQuotes ? ": a quotation mark not expected" : ": a quotation mark expected"));
        }
        if (q.contains(u"TextsWithMarks"_s))
            QVERIFY2(marked == q.value(u"TextsWithMarks"_s).toInt(),
                     program() + q.value(u"TextsWithMarks"_s).toVariant().toByteArray() +
                         " texts with quotation marks expected, " + QByteArray::number(marked) + " found");
    }

    void lengths_data()
    {
        QTest::addColumn<int>("firstField");
        QTest::addColumn<int>("lastField");
        QTest::addColumn<QJsonObject>("range");
        QTest::newRow(program() + "questions") << int(QuestionText) << int(QuestionText) << object(u"QuestionLengths"_s);
        QTest::newRow(program() + "answers") << int(Answer1) << int(Answer3) << object(u"AnswerLengths"_s);
    }

    // Characters, blanks included; every text lies in the range and both ends are reached.
    void lengths()
    {
        QFETCH(int, firstField);
        QFETCH(int, lastField);
        QFETCH(QJsonObject, range);
        const int shortest = range.value(u"Shortest"_s).toInt(-1), longest = range.value(u"Longest"_s).toInt(-1);
        int low = 100000, high = 0;
        for (int row = 0; row < bankRows(); ++row)
            for (int field = firstField; field <= lastField; ++field) {
                const int n = chars(text(row, field));
                QVERIFY2(n >= shortest && n <= longest,
                         at(row, field) + ": " + QByteArray::number(shortest) + " to " + QByteArray::number(longest) +
                             " characters expected, " + QByteArray::number(n) + " found");
                low = std::min(low, n);
                high = std::max(high, n);
            }
        QCOMPARE(low, shortest);
        QCOMPARE(high, longest);
    }

    // A direct question ends with the question mark; which rows ask directly, or how many.
    void directQuestions()
    {
        if (!facts.contains(u"DirectQuestions"_s))
            QSKIP("no such fact for this program");
        const QJsonObject q = object(u"DirectQuestions"_s);
        const bool listed = q.contains(u"Rows"_s);
        const QList<int> direct = listed ? rows(q.value(u"Rows"_s), u"DirectQuestions"_s) : QList<int>{};
        const bool othersHoldNone = q.value(u"OthersHoldNoQuestionMark"_s).toBool();
        const bool onlyAtTheEnd = q.value(u"QuestionMarkOnlyAtTheEnd"_s).toBool();
        int asking = 0;
        for (int row = 0; row < bankRows(); ++row) {
            const QString end = questionEnd(row);
            const bool asks = end.endsWith(u'?');
            asking += asks;
            if (listed)
                QVERIFY2(asks == direct.contains(row),
                         at(row, QuestionText) + (asks ? ": a direct question not expected" : ": ends without \"?\""));
            if (!asks && othersHoldNone)
                QVERIFY2(!end.contains(u'?'), at(row, QuestionText) + ": a question mark inside the sentence");
            if (asks && onlyAtTheEnd)
                QVERIFY2(!end.chopped(1).contains(u'?'), at(row, QuestionText) + ": a second question mark");
        }
        if (q.contains(u"Count"_s))
            QVERIFY2(asking == q.value(u"Count"_s).toInt(), program() + q.value(u"Count"_s).toVariant().toByteArray() +
                                                                 " direct questions expected, " +
                                                                 QByteArray::number(asking) + " found");
        if (q.contains(u"AtLeast"_s) || q.contains(u"AtMost"_s))
            QVERIFY2(asking >= q.value(u"AtLeast"_s).toInt(0) && asking <= q.value(u"AtMost"_s).toInt(MaxBankRows),
                     program() + QByteArray::number(asking) + " direct questions found, out of the range");
    }

    void questionsEndingWithADash()
    {
        if (!facts.contains(u"QuestionsEndingWithADash"_s))
            QSKIP("no such fact for this program");
        int dashes = 0;
        for (int row = 0; row < bankRows(); ++row)
            dashes += questionEnd(row).endsWith(u'-');
        QCOMPARE(dashes, facts.value(u"QuestionsEndingWithADash"_s).toInt());
    }

    // Nothing may close up the two blanks that some texts keep between words.
    void twoBlanksBetweenWords()
    {
        if (!facts.value(u"SomeTextsKeepTwoBlanksBetweenWords"_s).toBool())
            QSKIP("no such fact for this program");
        int texts = 0;
        for (int row = 0; row < bankRows(); ++row)
            for (int field = QuestionText; field <= Answer3; ++field)
                texts += text(row, field).trimmed().contains(u"  "_s);
        QVERIFY2(texts > 0, program() + "no text keeps two blanks between words");
    }

    void sampleRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QJsonObject>("texts");
        for (const QJsonValue& v : facts.value(u"SampleRows"_s).toArray()) {
            const QJsonObject sample = v.toObject();
            const int row = sample.value(u"Row"_s).toInt(-1);
            const QString about = sample.value(u"About"_s).toString();
            QTest::addRow("%srow %d%s", program().constData(), row,
                          about.isEmpty() ? "" : qPrintable(u": "_s + about))
                << row << sample;
        }
    }

    void sampleRows()
    {
        static const char* const names[] = {"QuestionText", "Answer1", "Answer2", "Answer3"};
        QFETCH(int, row);
        QFETCH(QJsonObject, texts);
        QVERIFY2(row >= 0 && row < bankRows(), program() + "no such row");
        for (int field = QuestionText; field <= Answer3; ++field)
            QCOMPARE(text(row, field), texts.value(QLatin1StringView(names[field])).toString());
    }

    // No empty text, three different answers in a row, no question twice.
    void rowsComplete()
    {
        QSet<QString> questions;
        for (int row = 0; row < bankRows(); ++row) {
            for (int field = QuestionText; field <= Answer3; ++field)
                QVERIFY2(!text(row, field).trimmed().isEmpty(), at(row, field) + ": empty");
            const QStringList set = answers(row);
            QVERIFY2(set[0] != set[1] && set[1] != set[2], at(row, Answer1) + ": two equal answers in the row");
            const QString question =
                asStored(u"Questions"_s) ? text(row, QuestionText) : text(row, QuestionText).trimmed();
            QVERIFY2(!questions.contains(question), at(row, QuestionText) + ": asked twice");
            questions.insert(question);
        }
    }

    void sharedAnswers_data()
    {
        QTest::addColumn<QJsonObject>("group");
        for (const QJsonValue& v : facts.value(u"SharedAnswers"_s).toArray()) {
            const QString about = v.toObject().value(u"About"_s).toString();
            QTest::newRow(program() + "rows " +
                          joined(rows(v.toObject().value(u"Rows"_s), u"SharedAnswers"_s), u", "_s).toUtf8() +
                          (about.isEmpty() ? "" : ": " + about.toUtf8()))
                << v.toObject();
        }
        if (!facts.contains(u"SharedAnswers"_s))
            QTest::newRow(program() + "no rows share their answers") << QJsonObject();
    }

    // The rows of a group offer one set of answers, with as many different correct answers as
    // the facts say; a group may lie inside one block, or swap its wrong answers.
    void sharedAnswers()
    {
        QFETCH(QJsonObject, group);
        if (group.isEmpty())
            return;
        const QList<int> members = rows(group.value(u"Rows"_s), u"SharedAnswers"_s);
        QVERIFY2(members.size() >= 2, program() + "a group of one row");
        const int first = members.front();
        QSet<QString> correct;
        for (int row : members) {
            QVERIFY2(answers(row) == answers(first),
                     program() + "row " + QByteArray::number(row) + " offers other answers than row " +
                         QByteArray::number(first));
            correct.insert(answer(row, Answer1));
            if (group.value(u"InOneBlock"_s).toBool())
                QVERIFY2(blockOf(row) == blockOf(first), program() + "row " + QByteArray::number(row) +
                                                             " lies in another block than row " +
                                                             QByteArray::number(first));
        }
        if (group.contains(u"DistinctCorrectAnswers"_s))
            QVERIFY2(correct.size() == group.value(u"DistinctCorrectAnswers"_s).toInt(),
                     program() + QByteArray::number(group.value(u"DistinctCorrectAnswers"_s).toInt()) +
                         " different correct answers expected, " + QByteArray::number(correct.size()) + " found");
        if (group.value(u"WrongAnswersSwapped"_s).toBool()) {
            QVERIFY2(members.size() == 2, program() + "WrongAnswersSwapped takes two rows");
            const int second = members.back();
            QVERIFY2(answer(first, Answer2) == answer(second, Answer3) &&
                         answer(first, Answer3) == answer(second, Answer2),
                     program() + "rows " + QByteArray::number(first) + " and " + QByteArray::number(second) +
                         " do not swap their wrong answers");
        }
    }

    // No two rows share their answers but those of a group of SharedAnswers.
    void noOtherSharedAnswers()
    {
        QList<QList<int>> groups;
        for (const QJsonValue& v : facts.value(u"SharedAnswers"_s).toArray()) {
            QList<int> members = rows(v.toObject().value(u"Rows"_s), u"SharedAnswers"_s);
            std::sort(members.begin(), members.end());
            groups.append(members);
        }
        QHash<QStringList, QList<int>> rowsBySet;
        for (int row = 0; row < bankRows(); ++row)
            rowsBySet[answers(row)].append(row);
        for (const QList<int>& sharing : std::as_const(rowsBySet))
            if (sharing.size() > 1)
                QVERIFY2(groups.contains(sharing),
                         program() + "rows " + joined(sharing, u", "_s).toUtf8() + " offer the same answers");
    }

    void mostFrequentAnswer()
    {
        if (!facts.contains(u"MostFrequentAnswer"_s))
            QSKIP("no such fact for this program");
        const QJsonObject most = object(u"MostFrequentAnswer"_s);
        // Single answers may recur from row to row; counted as stored.
        QHash<QString, int> rowsWithAnswer;
        for (int row = 0; row < bankRows(); ++row)
            for (int field = Answer1; field <= Answer3; ++field)
                ++rowsWithAnswer[text(row, field)];
        const QList<int> times = rowsWithAnswer.values();
        QCOMPARE(*std::max_element(times.begin(), times.end()), most.value(u"Occurrences"_s).toInt());
        QCOMPARE(int(std::count(times.begin(), times.end(), most.value(u"Occurrences"_s).toInt())),
                 most.value(u"Answers"_s).toInt());
    }

    void correctAnswersOfferedAsWrong()
    {
        if (!facts.contains(u"CorrectAnswersOfferedAsWrong"_s))
            QSKIP("no such fact for this program");
        for (const QJsonValue& v : facts.value(u"CorrectAnswersOfferedAsWrong"_s).toArray()) {
            const int row = v.toObject().value(u"Row"_s).toInt(-1), in = v.toObject().value(u"WrongIn"_s).toInt(-1);
            QVERIFY2(row >= 0 && row < bankRows() && in >= 0 && in < bankRows(), program() + "no such row");
            const QString correct = answer(row, Answer1);
            QVERIFY2(answer(in, Answer2) == correct || answer(in, Answer3) == correct,
                     at(row, Answer1) + ": not a wrong answer of row " + QByteArray::number(in));
        }
    }

    // Rows that ask for the order of three numbered events: every answer is an order of 1, 2
    // and 3 written with commas, and each correct order is a wrong one of another of these rows.
    void eventOrderRows()
    {
        if (!facts.contains(u"EventOrderRows"_s))
            QSKIP("no such fact for this program");
        static const QStringList orders{u"1, 2, 3"_s, u"1, 3, 2"_s, u"2, 1, 3"_s,
                                        u"2, 3, 1"_s, u"3, 1, 2"_s, u"3, 2, 1"_s};
        const QList<int> ordering = rows(facts.value(u"EventOrderRows"_s), u"EventOrderRows"_s);
        for (int row : ordering) {
            const QString q = text(row, QuestionText);
            QVERIFY2(q.contains(u"1)"_s) && q.contains(u"2)"_s) && q.contains(u"3)"_s),
                     at(row, QuestionText) + ": events 1), 2) and 3) expected");
            for (int field = Answer1; field <= Answer3; ++field)
                QVERIFY2(orders.contains(text(row, field).trimmed()), at(row, field) + ": not an order of 1, 2, 3");
            bool recurs = false;
            for (int other : ordering)
                if (other != row)
                    recurs = recurs || text(other, Answer2) == text(row, Answer1) ||
                             text(other, Answer3) == text(row, Answer1);
            QVERIFY2(recurs, at(row, Answer1) + ": no other of these rows offers it as a wrong answer");
        }
    }
    // Rows that this program copies from another test's bank stay word for word what that
    // bank holds, so that a fix to one is a fix to both. The other bank is read from its
    // test folder, as the build reads it.
    void copiedRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("fromRow");
        if (!facts.contains(u"CopiedRows"_s))
            QSKIP("no such fact for this program");
        for (const QJsonValue& v : facts.value(u"CopiedRows"_s).toArray()) {
            const QJsonObject copy = v.toObject();
            const int row = copy.value(u"Row"_s).toInt(-1), fromRow = copy.value(u"FromRow"_s).toInt(-1);
            const QString from = copy.value(u"From"_s).toString();
            QTest::addRow("%srow %d from %s row %d", program().constData(), row, qPrintable(from), fromRow)
                << row << from << fromRow;
        }
    }

    void copiedRows()
    {
        static const char* const names[] = {"QuestionText", "Answer1", "Answer2", "Answer3"};
        QFETCH(int, row);
        QFETCH(QString, from);
        QFETCH(int, fromRow);
        QVERIFY2(row >= 0 && row < bankRows(), program() + "no such row");
        static QHash<QString, QJsonArray> banks;
        if (!banks.contains(from))
            for (const char* course : {"national", "medieval"}) {
                QFile file(QStringLiteral(TESTS_DIR "/") + QLatin1StringView(course) + u'/' + from + u"/bank.json"_s);
                if (file.open(QIODevice::ReadOnly))
                    banks.insert(from, QJsonDocument::fromJson(file.readAll()).array());
            }
        const QJsonArray bank = banks.value(from);
        QVERIFY2(fromRow >= 0 && fromRow < bank.size(),
                 program() + "no row " + QByteArray::number(fromRow) + " in the bank of " + from.toUtf8());
        const QJsonObject source = bank[fromRow].toObject();
        for (int field = QuestionText; field <= Answer3; ++field) {
            const QString expected = source.value(QLatin1StringView(names[field])).toString();
            QVERIFY2(text(row, field) == expected, at(row, field) + ": differs from " + from.toUtf8() + " row " +
                                                       QByteArray::number(fromRow) + ", which reads \"" +
                                                       expected.toUtf8() + "\"");
        }
    }
};

QTEST_APPLESS_MAIN(TstDefinitionFacts)
#include "tst_definition_facts.moc"

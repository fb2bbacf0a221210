// The four screens of this program as the pupil finds them when each is created, one row
// per control: kind, place and size, font, colours, text, tooltip, whether it shows, what
// it is drawn over, and its place in the focus order. The rows hold the common layout;
// the program's own layout entries are laid over them before they meet the real screens,
// so each departure of this program is checked on its widgets, not only in its data.
// Then the countdown as it shows: which time is on top at each step, "Время вышло!" over
// it at the end, and "00-45" and "00-30" blinking on the screen's 500 ms timer.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "credit.h"
#include "form1.h"
#include "form2.h"
#include "form3.h"
#include "form4.h"
#include "palette.h"
#include "run_logic.h"
#include "test_definition.h"
#include "time_label_table.h"

using namespace runner;
using screen_session::TimeLabelTable;

namespace {

enum class Kind {
    Window,
    CommandButton,
    Label,
    Image,        // a picture at its own size
    PictureBox,   // a section picture, clipped by its box
    TextBox,      // single line, editable
    LockedBox,    // single line, read-only, no border
    QuestionBox,  // multi-line, read-only, no border, vertical scroll bar always shown
    OptionButton,
    Timer,
};

struct Font {
    QString face;  // empty: the toolkit's own font
    double points = 0;
    bool bold = false;
};

struct Row {
    QString name{};
    Kind kind{};
    QRect twips{};                // left, top, width, height; a window's client size
    std::optional<Font> font{};   // none: not checked (the screen names none and nothing shows)
    QString fore{};               // "#rrggbb", "default" or "highlight" (selection); empty: not checked
    QString back{};               // "#rrggbb", "transparent", "default", "light" (3-D highlight), "palette"
    QString text{};               // a window's caption
    QString tip{};
    bool visible = true;          // at creation
    Qt::Alignment align = {};     // horizontal; none: not checked
    QStringList over{};           // overlapping controls that it is drawn over
    int focus = 0;                // place in the focus order from 1; 0 outside it
    const Image* picture = nullptr;
    int interval = 0;             // a timer's, in ms
    bool inSlot = false;          // an option button: its Top is one of the three answer slots
};

const Font Bold12{"MS Sans Serif", 12, true};
const Font Bold975{"MS Sans Serif", 9.75, true};
const Font Plain975{"MS Sans Serif", 9.75, false};
const Font ToolkitFont{};
const QString Maroon = "#800000";
const QString PupilLine = "6Б  Иванов  Пётр";

QString qs(Text t) { return QString::fromUtf8(t.data(), qsizetype(t.size())); }

QSize twipsSize(const Image& image) { return {image.width * 15, image.height * 15}; }

int toPx(int twips) { return int(std::lround(twips / 15.0)); }
QRect toPx(QRect twips) { return {toPx(twips.x()), toPx(twips.y()), toPx(twips.width()), toPx(twips.height())}; }

// The installed free face that stands for each classic face, with the same metrics.
QString freeFace(const QString& face) { return face == "Times New Roman" ? "Liberation Serif" : "Liberation Sans"; }

std::vector<Row> form1Table(const TestDefinition& d)
{
    const QString rules = "Для выполнения теста предоставляется 8 минут, после чего тест прекращается и показывается "
                          "достигнутый результат. Следите за  индикатором времени.\r\n"
                          "Для выбора правильного или наиболее полного ответа используйте левую кнопку мыши.";
    return {
        {.name = "Form1", .kind = Kind::Window, .twips = {0, 0, 7860, 6075}, .back = "#ffffff", .text = qs(d.CourseTitle)},
        {.name = "Command2", .kind = Kind::CommandButton, .twips = {2160, 5520, 3255, 360}, .font = Bold12,
         .fore = "default", .back = "default", .text = "Начать тестирование",
         .tip = "Авторизация и начало тестирования", .over = {"Label4"}, .focus = 1},
        {.name = "Timer1", .kind = Kind::Timer, .interval = 250},
        {.name = "Image1", .kind = Kind::Image, .twips = {QPoint(4440, 1920), twipsSize(d.StartPicture)},
         .tip = qs(d.StartPictureTip), .picture = &d.StartPicture},
        {.name = "Label3", .kind = Kind::Label, .twips = {240, 1680, 4095, 3615}, .font = Bold12, .fore = Maroon,
         .back = "transparent", .text = rules, .tip = "Условия выполнения", .align = Qt::AlignLeft},
        {.name = "Label1", .kind = Kind::Label, .twips = {120, 120, 7575, 1095}, .font = Bold12, .fore = Maroon,
         .back = "transparent", .text = qs(d.TestTitle), .tip = "Тема", .align = Qt::AlignHCenter},
        {.name = "Label2", .kind = Kind::Label, .twips = {4560, 1320, 2685, 300}, .font = Bold12, .fore = "#c04000",
         .back = "transparent", .text = "15 заданий - 8 минут", .tip = "Выделенное время", .align = Qt::AlignHCenter},
        {.name = "Label4", .kind = Kind::Label, .twips = {2145, 5490, 3285, 435}, .back = "palette"},
    };
}

std::vector<Row> form4Table()
{
    auto box = [](const char* name, int top, int focus) {
        return Row{.name = name, .kind = Kind::TextBox, .twips = {1680, top, 2895, 360}, .font = Plain975,
                   .fore = "default", .back = "default", .focus = focus};
    };
    auto label = [](const char* name, int top, const char* text) {
        return Row{.name = name, .kind = Kind::Label, .twips = {120, top, 1215, 300}, .font = Bold12,
                   .fore = "default", .back = "transparent", .text = text};
    };
    return {
        {.name = "Form4", .kind = Kind::Window, .twips = {0, 0, 5085, 2850}, .back = "default", .text = "Авторизация"},
        {.name = "Command1", .kind = Kind::CommandButton, .twips = {720, 2280, 3495, 375}, .font = Bold12,
         .fore = "default", .back = "default", .text = "Начать тестирование", .tip = "Заполните все 3 окна",
         .focus = 4},
        box("Text3", 1680, 3),
        box("Text2", 960, 2),
        box("Text1", 360, 1),
        label("Label3", 1680, "Класс:"),
        label("Label2", 960, "Имя:"),
        label("Label1", 360, "Фамилия:"),
    };
}

std::vector<Row> form3Table(const TestDefinition& d)
{
    auto label = [](const char* name, QRect place, const QString& text, Qt::Alignment align = Qt::AlignLeft) {
        return Row{.name = name, .kind = Kind::Label, .twips = place, .font = Bold12, .fore = Maroon,
                   .back = "transparent", .text = text, .align = align};
    };
    Row pupil = label("Label7", {2280, 120, 5235, 480}, PupilLine);
    pupil.font = Bold975;
    return {
        {.name = "Form3", .kind = Kind::Window, .twips = {0, 0, 7800, 4605}, .back = "#ffffff",
         .text = qs(d.ResultsCaption)},
        {.name = "Command1", .kind = Kind::CommandButton, .twips = {480, 3960, 3015, 375}, .font = Bold975,
         .fore = "default", .back = "default", .text = "О тесте", .tip = QString::fromUtf8(CreditTip), .focus = 2},
        {.name = "Command2", .kind = Kind::CommandButton, .twips = {4080, 3975, 3255, 375}, .font = Bold12,
         .fore = "default", .back = "default", .text = "Выход", .tip = "Покажите результат учителю",
         .over = {"Label11"}, .focus = 1},
        {.name = "Timer1", .kind = Kind::Timer, .interval = 250},
        {.name = "Image1", .kind = Kind::Image, .twips = {QPoint(3840, 600), twipsSize(d.ResultsPicture)},
         .tip = qs(d.ResultsPictureTip), .picture = &d.ResultsPicture},
        {.name = "Label11", .kind = Kind::Label, .twips = {4080, 3960, 3285, 435}, .back = "palette"},
        label("Label5", {450, 2760, 1155, 300}, "ОЦЕНКА", Qt::AlignHCenter),
        label("Label4", {120, 2040, 2700, 300}, "Правильных ответов"),
        label("Label3", {120, 1440, 1875, 300}, "Всего ответов"),
        label("Label2", {120, 720, 2010, 300}, "Всего вопросов"),
        label("Label1", {120, 120, 1680, 300}, "Тестируемый"),
        label("Label6", {2400, 720, 315, 300}, "15"),
        pupil,
        // Empty until the run ends, then sized to their numbers.
        label("Label8", {2280, 1440, 0, 300}, ""),
        label("Label9", {3120, 2040, 0, 300}, ""),
        label("Label10", {2280, 2760, 0, 300}, ""),
    };
}

// `question` is the bank row shown at creation; `picture` the section picture shown with it.
std::vector<Row> form2Table(const TestDefinition& d, const Question& question, int picture)
{
    std::vector<Row> rows{
        {.name = "Form2", .kind = Kind::Window, .twips = {0, 0, 10905, 7170}, .back = "#ffffff", .text = PupilLine}};
    const int pictures = int(d.SectionPictures.size());
    for (int k = pictures; k >= 1; --k) {
        QStringList below;
        for (int j = k - 1; j >= 1; --j)
            below << QStringLiteral("Picture%1").arg(j);
        const SectionPicture& entry = d.SectionPictures[k - 1];
        rows.push_back({.name = QStringLiteral("Picture%1").arg(k), .kind = Kind::PictureBox,
                        .twips = {0, 0, 1935, 2415}, .tip = qs(entry.Tip), .visible = k == picture, .over = below,
                        .focus = 8 + k, .picture = &entry.Picture});
    }
    QStringList timeLabels;
    for (const auto& [name, caption] : TimeLabelTable)
        timeLabels << name;
    auto option = [&](const char* name, int height, Text answer, int focus) {
        return Row{.name = name, .kind = Kind::OptionButton, .twips = {120, 0, 10700, height}, .font = Bold12,
                   .fore = Maroon, .back = "#ffffff", .text = qs(answer), .focus = focus, .inSlot = true};
    };
    Row option1 = option("Option1", 1215, question.Answer1, 4);
    option1.over = {"Label33"};  // in the lowest slot it reaches into the praise label
    rows.insert(rows.end(), {
        {.name = "Command2", .kind = Kind::CommandButton, .twips = {4560, 6600, 3015, 375}, .font = Bold12,
         .fore = "default", .back = "default", .text = "Записать ответ",
         .tip = "Прежде чем щелкнуть, проверьте ответ!", .focus = 8},
        {.name = "Text4", .kind = Kind::LockedBox, .twips = {7680, 6600, 3000, 300}, .font = Bold12,
         .fore = "#ff0000", .back = "#ffffff", .text = "Время вышло!", .visible = false, .align = Qt::AlignHCenter,
         .over = QStringList{"Text3"} + timeLabels, .focus = 6},
        {.name = "Text3", .kind = Kind::LockedBox, .twips = {7920, 6600, 1200, 300}, .font = Bold12,
         .fore = "highlight", .back = "light", .text = "Время", .tip = "Остаток времени", .align = Qt::AlignRight,
         .focus = 7},
        {.name = "Timer1", .kind = Kind::Timer, .interval = 500},
        {.name = "Text2", .kind = Kind::TextBox, .twips = {600, 6480, 615, 285}, .font = ToolkitFont,
         .fore = "default", .back = "default", .text = PupilLine, .visible = false, .over = {"Label33"}, .focus = 5},
        option1,
        option("Option2", 1100, question.Answer2, 3),
        option("Option3", 1100, question.Answer3, 2),
        {.name = "Text1", .kind = Kind::QuestionBox, .twips = {2040, 120, 8775, 2175},
         .font = Font{"Times New Roman", 14.25, false}, .fore = Maroon, .back = "#ffffff",
         .text = qs(question.QuestionText), .tip = "Вопрос", .focus = 1},
        {.name = "Label33", .kind = Kind::Label, .twips = {0, 6480, 4455, 375}, .font = Font{"Arial", 12, true},
         .fore = "#00c000", .back = "#ffffff", .visible = false, .align = Qt::AlignHCenter},
    });
    for (int i = 0; i < int(TimeLabelTable.size()); ++i) {
        const auto& [name, caption] = TimeLabelTable[i];
        const bool lastMinute = i >= 28;
        rows.push_back({.name = name, .kind = Kind::Label, .twips = {9240, 6600, 960, 300}, .font = Bold12,
                        .fore = lastMinute ? "#ff0000" : "#0000c0", .back = "light", .text = caption,
                        .align = Qt::AlignHCenter, .over = timeLabels.mid(i + 1)});
    }
    return rows;
}

// The program's layout entries for `screen`, laid over the common rows.
void applyLayout(const TestDefinition& d, Screen screen, std::vector<Row>& rows)
{
    for (const LayoutEntry& e : d.Layout) {
        if (e.screen != screen)
            continue;
        auto row = std::find_if(rows.begin(), rows.end(), [&](const Row& r) { return r.name == qs(e.control); });
        if (row == rows.end())
            qFatal("layout entry for %s, which the table lacks", qPrintable(qs(e.control)));
        switch (e.property) {
        case LayoutProperty::Left: row->twips.moveLeft(e.twips); break;
        case LayoutProperty::Top: row->twips.moveTop(e.twips); break;
        case LayoutProperty::Width: row->twips.setWidth(e.twips); break;
        case LayoutProperty::Height: row->twips.setHeight(e.twips); break;
        case LayoutProperty::Font: row->font = Font{qs(e.font.face), e.font.points, e.font.bold}; break;
        case LayoutProperty::ForeColor: row->fore = QColor(e.color.r, e.color.g, e.color.b).name(); break;
        case LayoutProperty::Visible: row->visible = e.visible; break;
        }
    }
}

class ManualClock final : public Clock {
public:
    double t = 1000;
    double now() override { return t; }
};

// Lets the countdown's time pass at once, noting what shows at two spots before each wait.
class StepPump final : public EventPump {
public:
    explicit StepPump(ManualClock& clock) : clock_(clock) {}
    std::function<void()> beforeWait;
    void serveUntil(double dueTime) override
    {
        if (beforeWait)
            beforeWait();
        clock_.t = std::max(clock_.t, dueTime);
    }

private:
    ManualClock& clock_;
};

class ScriptedRandom final : public RandomSource {
public:
    std::deque<double> script;
    double uniform() override
    {
        if (script.empty())
            return 0.5;
        const double r = script.front();
        script.pop_front();
        return r;
    }
    void reseedFromClock() override {}
};

QPalette::ColorRole textRole(Kind kind)
{
    switch (kind) {
    case Kind::CommandButton: return QPalette::ButtonText;
    case Kind::TextBox:
    case Kind::LockedBox:
    case Kind::QuestionBox: return QPalette::Text;
    default: return QPalette::WindowText;
    }
}

QColor resolve(const QString& colour, QPalette::ColorRole role)
{
    if (colour == "default")
        return QApplication::palette().color(role);
    if (colour == "highlight")
        return QApplication::palette().color(QPalette::Highlight);
    if (colour == "light")
        return QApplication::palette().color(QPalette::Light);
    return QColor(colour);
}

bool inPalette(const QColor& c)
{
    return std::any_of(Palette.begin(), Palette.end(), [&](Rgb p) { return QColor(p.r, p.g, p.b) == c; });
}

// The direct child of `screen` that is drawn at `point`.
QWidget* drawnAt(QWidget* screen, QPoint point)
{
    QWidget* w = screen->childAt(point);
    while (w && w->parentWidget() != screen)
        w = w->parentWidget();
    return w;
}

int stackIndex(QWidget* w)
{
    int i = 0;
    for (QObject* o : w->parentWidget()->children()) {
        if (o == w)
            return i;
        i += o->isWidgetType();
    }
    return -1;
}

QString shownText(QWidget* w)
{
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->objectName() + ' ' + label->text();
    if (auto* box = qobject_cast<QLineEdit*>(w))
        return box->objectName() + ' ' + box->text();
    return w ? w->objectName() : QString("nothing");
}

}  // namespace

Q_DECLARE_METATYPE(Row)

class TestScreenTables : public QObject {
    Q_OBJECT

    ManualClock clock_;
    StepPump pump_{clock_};
    ClockSeededRandom random_;
    std::unique_ptr<Form1> form1_;
    std::unique_ptr<Form4> form4_;
    std::unique_ptr<Form3> form3_;
    std::unique_ptr<Form2> form2_;
    std::map<QString, std::vector<Row>> tables_;

    void rows(const QString& screen)
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Row>("row");
        for (const Row& row : tables_[screen])
            QTest::addRow("%s", qPrintable(row.name)) << screen << row;
    }

    QWidget* screen(const QString& name) const
    {
        if (name == "Form1")
            return form1_.get();
        if (name == "Form2")
            return form2_.get();
        if (name == "Form3")
            return form3_.get();
        return form4_.get();
    }

    void checkControl()
    {
        QFETCH(QString, screen);
        QFETCH(Row, row);
        QWidget* form = this->screen(screen);
        if (row.kind == Kind::Timer) {
            auto* timer = form->findChild<QTimer*>(row.name, Qt::FindDirectChildrenOnly);
            QVERIFY(timer);
            QCOMPARE(timer->interval(), row.interval);
            QVERIFY(timer->isActive());  // from the screen's creation on
            return;
        }
        QWidget* w = row.kind == Kind::Window ? form : form->findChild<QWidget*>(row.name, Qt::FindDirectChildrenOnly);
        QVERIFY2(w, "no such control");

        // Kind, with what the kind implies.
        switch (row.kind) {
        case Kind::Window: break;
        case Kind::CommandButton: QVERIFY(qobject_cast<QPushButton*>(w)); break;
        case Kind::Label: QVERIFY(qobject_cast<QLabel*>(w)); break;
        case Kind::Image:
        case Kind::PictureBox: QVERIFY(qobject_cast<QLabel*>(w)); break;
        case Kind::TextBox:
            QVERIFY(qobject_cast<QLineEdit*>(w));
            QVERIFY(!qobject_cast<QLineEdit*>(w)->isReadOnly());
            break;
        case Kind::LockedBox:
            QVERIFY(qobject_cast<QLineEdit*>(w));
            QVERIFY(qobject_cast<QLineEdit*>(w)->isReadOnly());
            QVERIFY(!qobject_cast<QLineEdit*>(w)->hasFrame());
            break;
        case Kind::QuestionBox: {
            auto* box = qobject_cast<QPlainTextEdit*>(w);
            QVERIFY(box);
            QVERIFY(box->isReadOnly());
            QCOMPARE(box->frameShape(), QFrame::NoFrame);
            QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
            break;
        }
        case Kind::OptionButton: QVERIFY(qobject_cast<QRadioButton*>(w)); break;
        case Kind::Timer: break;
        }

        // Place and size.
        const QRect place = toPx(row.twips);
        if (row.kind == Kind::Window) {
            QCOMPARE(w->size(), place.size());
            QCOMPARE(w->minimumSize(), w->maximumSize());
        } else if (row.inSlot) {
            QCOMPARE(w->x(), place.x());
            QCOMPARE(w->size(), place.size());
            const int slot = int(std::find(SlotTops.begin(), SlotTops.end(), w->y() * 15) - SlotTops.begin());
            QVERIFY2(slot < 3, "not in an answer slot");
            QCOMPARE(w->toolTip(), qs(SlotTips[slot]));
        } else {
            QCOMPARE(w->geometry(), place);
        }

        // Font, by what it resolves to.
        if (row.font) {
            const QFontInfo info(w->font());
            if (row.font->face.isEmpty()) {
                QCOMPARE(info.family(), QFontInfo(QApplication::font()).family());
                QCOMPARE(info.pixelSize(), QFontInfo(QApplication::font()).pixelSize());
            } else {
                QCOMPARE(info.family(), freeFace(row.font->face));
                QCOMPARE(info.pixelSize(), int(std::lround(row.font->points * 96 / 72)));
                QCOMPARE(info.bold(), row.font->bold);
            }
        }

        // Colours.
        const QPalette& palette = w->palette();
        if (!row.fore.isEmpty())
            QCOMPARE(palette.color(textRole(row.kind)), resolve(row.fore, textRole(row.kind)));
        if (row.back == "transparent") {
            QVERIFY(!w->autoFillBackground());
        } else if (row.back == "palette") {
            QVERIFY(w->autoFillBackground());
            QVERIFY2(inPalette(palette.color(w->backgroundRole())), "not a colour of the palette");
        } else if (!row.back.isEmpty()) {
            const bool box = row.kind == Kind::TextBox || row.kind == Kind::LockedBox || row.kind == Kind::QuestionBox;
            const QPalette::ColorRole role = box ? QPalette::Base : w->backgroundRole();
            QCOMPARE(palette.color(role), resolve(row.back, role));
            const bool own = row.kind == Kind::Label || row.kind == Kind::Window || row.kind == Kind::OptionButton;
            if (own && row.back != "default")
                QVERIFY(w->autoFillBackground());
        }

        // Contents.
        if (row.picture) {
            const QImage expected = QImage::fromData(row.picture->data.data(), int(row.picture->data.size()))
                                        .convertToFormat(QImage::Format_RGB32);
            QCOMPARE(expected.size(), QSize(row.picture->width, row.picture->height));
            QCOMPARE(qobject_cast<QLabel*>(w)->pixmap().toImage().convertToFormat(QImage::Format_RGB32), expected);
        } else if (row.kind == Kind::Window) {
            QCOMPARE(w->windowTitle(), row.text);
        } else if (auto* label = qobject_cast<QLabel*>(w)) {
            QCOMPARE(label->text(), row.text);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            QCOMPARE(button->text(), row.text);
        } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
            QCOMPARE(line->text(), row.text);
        } else if (auto* text = qobject_cast<QPlainTextEdit*>(w)) {
            QCOMPARE(text->toPlainText(), row.text);
        }
        if (row.align) {
            Qt::Alignment align;
            if (auto* label = qobject_cast<QLabel*>(w))
                align = label->alignment();
            else if (auto* line = qobject_cast<QLineEdit*>(w))
                align = line->alignment();
            QCOMPARE(align & Qt::AlignHorizontal_Mask, row.align);
        }
        if (row.kind == Kind::Window)
            return;
        if (!row.inSlot)
            QCOMPARE(w->toolTip(), row.tip);
        QCOMPARE(!w->isHidden(), row.visible);

        // Stacking: every control stored after this one lies beneath it, and where one
        // it overlaps shows too, this one is what shows there.
        const std::vector<Row>& table = tables_[screen];
        const auto self = std::find_if(table.begin(), table.end(), [&](const Row& r) { return r.name == row.name; });
        for (auto later = self + 1; later != table.end(); ++later) {
            if (later->kind == Kind::Timer)
                continue;
            QWidget* other = form->findChild<QWidget*>(later->name, Qt::FindDirectChildrenOnly);
            QVERIFY2(stackIndex(w) > stackIndex(other), qPrintable("drawn beneath " + later->name));
        }
        for (const QString& name : row.over) {
            QWidget* other = form->findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
            QVERIFY(other);
            const QRect overlap = w->geometry() & other->geometry();
            if (!overlap.isEmpty() && !w->isHidden() && !other->isHidden())
                QVERIFY2(drawnAt(form, overlap.center()) != other, qPrintable(name + " shows over it"));
        }

        // Focus order: the order in which the focus chain meets the controls that take
        // the focus, starting with the one that holds it when the screen is shown. The
        // toolkit keeps controls that never take the focus (picture boxes) out of the
        // chain; they may stand only after every control that does.
        if (row.focus) {
            auto focusable = [&](const Row& r) {
                QWidget* c = form->findChild<QWidget*>(r.name, Qt::FindDirectChildrenOnly);
                return c && c->focusPolicy() != Qt::NoFocus;
            };
            std::vector<const Row*> takers;
            for (const Row& r : table)
                if (r.focus && focusable(r))
                    takers.push_back(&r);
            std::sort(takers.begin(), takers.end(), [](const Row* a, const Row* b) { return a->focus < b->focus; });
            if (!focusable(row)) {
                QVERIFY2(takers.empty() || takers.back()->focus < row.focus, "a control before it takes no focus");
                return;
            }
            QStringList expected, order;
            for (const Row* r : takers)
                expected << r->name;
            for (QWidget* next = form->nextInFocusChain(); next != form; next = next->nextInFocusChain())
                if (next->parentWidget() == form && expected.contains(next->objectName()))
                    order << next->objectName();
            QVERIFY(form->focusWidget());
            const qsizetype first = order.indexOf(form->focusWidget()->objectName());
            QVERIFY2(first >= 0, qPrintable(form->focusWidget()->objectName() + " holds the focus"));
            order = order.mid(first) + order.mid(0, first);
            QCOMPARE(order.indexOf(row.name), expected.indexOf(row.name));
        }
    }

private slots:
    void initTestCase()
    {
        const TestDefinition& d = Definition();
        form1_ = std::make_unique<Form1>(d, random_);
        form4_ = std::make_unique<Form4>(d);
        form3_ = std::make_unique<Form3>(d, random_);
        form3_->setPupilLine(PupilLine);
        form2_ = std::make_unique<Form2>(d, random_, clock_, pump_, *form3_, [] {});
        form2_->setWindowTitle(PupilLine);  // as the registration does
        form2_->setPupilLine(PupilLine);
        // Tables are checked as created; showing gives each screen its first focus.
        for (ScreenWindow* w : std::initializer_list<ScreenWindow*>{form1_.get(), form4_.get(), form2_.get(),
                                                                    form3_.get()})
            w->showScreen();

        const int index = form2_->run().CurrentIndex;
        tables_["Form1"] = form1Table(d);
        tables_["Form2"] = form2Table(d, d.QuestionBank[index], SectionPictureFor(d, index));
        tables_["Form3"] = form3Table(d);
        tables_["Form4"] = form4Table();
        applyLayout(d, Screen::Form1, tables_["Form1"]);
        applyLayout(d, Screen::Form2, tables_["Form2"]);
        applyLayout(d, Screen::Form3, tables_["Form3"]);
        applyLayout(d, Screen::Form4, tables_["Form4"]);
    }

    void cleanupTestCase()
    {
        form2_.reset();
        form3_.reset();
    }

    void startScreen_data() { rows("Form1"); }
    void startScreen() { checkControl(); }
    void registrationScreen_data() { rows("Form4"); }
    void registrationScreen() { checkControl(); }
    void questionScreen_data() { rows("Form2"); }
    void questionScreen() { checkControl(); }
    void resultsScreen_data() { rows("Form3"); }
    void resultsScreen() { checkControl(); }

    // Before each wait of the countdown: what shows at the time spot and where "Время"
    // stands. Each step shows the next time of the stack, and the pause after the last
    // shows "Время вышло!" over both.
    void timeShownAtEachStep()
    {
        const TestDefinition& d = Definition();
        ManualClock clock;
        StepPump pump(clock);
        Form3 results(d, random_);
        int resultsShown = 0;
        Form2 q(d, random_, clock, pump, results, [&] { ++resultsShown; });
        q.showScreen();
        const QPoint timeSpot = q.findChild<QLabel*>("Label32")->geometry().center();
        const QPoint wordSpot = q.findChild<QLineEdit*>("Text3")->geometry().center();
        QStringList atTime, atWord;
        pump.beforeWait = [&] {
            atTime << shownText(drawnAt(&q, timeSpot));
            atWord << shownText(drawnAt(&q, wordSpot));
        };
        q.runCountdown();

        QStringList expectedTime, expectedWord;
        for (const auto& [name, caption] : TimeLabelTable) {
            expectedTime << QString(name) + ' ' + caption;
            expectedWord << "Text3 Время";
        }
        expectedTime << "Text4 Время вышло!";
        expectedWord << "Text4 Время вышло!";
        QCOMPARE(atTime, expectedTime);
        QCOMPARE(atWord, expectedWord);
        QCOMPARE(resultsShown, 1);
    }

    // On each tick of the 500 ms timer "00-30" (Label1) and then "00-45" (Label2) take a
    // palette colour of their own draw; every other time label keeps its colour.
    void lastLabelsBlink()
    {
        const TestDefinition& d = Definition();
        ScriptedRandom random;
        Form3 results(d, random);
        Form2 q(d, random, clock_, pump_, results, [] {});
        auto* timer = q.findChild<QTimer*>("Timer1");
        QCOMPARE(timer->interval(), 500);
        QVERIFY(timer->isActive());
        auto colour = [&](const char* name) { return q.findChild<QLabel*>(name)->palette().color(QPalette::WindowText); };
        std::map<QString, QColor> before;
        for (const auto& [name, caption] : TimeLabelTable)
            before[name] = colour(name);

        // r x 15 rounded: 0.2 -> 3, 0.6 -> 9, 0.45 -> 7, 0.95 -> 14.
        const std::pair<double, double> ticks[] = {{0.2, 0.6}, {0.45, 0.95}};
        for (const auto& [first, second] : ticks) {
            random.script = {first, second};
            QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
            QVERIFY(random.script.empty());
            const Rgb one = Palette[std::size_t(std::lround(first * 15))];
            const Rgb two = Palette[std::size_t(std::lround(second * 15))];
            QCOMPARE(colour("Label1"), QColor(one.r, one.g, one.b));
            QCOMPARE(colour("Label2"), QColor(two.r, two.g, two.b));
            for (const auto& [name, caption] : TimeLabelTable)
                if (QString(name) != "Label1" && QString(name) != "Label2")
                    QCOMPARE(colour(name), before[name]);
        }
    }
};

QTEST_MAIN(TestScreenTables)
#include "tst_screen_tables.moc"
